// The HUD and every panel of the real main scene drawn in the window at 540x960: each panel, once
// open, changes the pixels of its own rectangle against the same frame with the panel faded out,
// shows the village nowhere through its frame, and every label it shows is drawn at least 14
// pixels high.

#include "engine/Engine.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/ui/BuildingPanels.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/UICampFirePanel.h"
#include "game/ui/UIFurnitureItem.h"

#include "Screenshot.h"
#include "tests/buildings/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

// The canvas is 1080x1920, so the scale is 540 / 1080 = 0.5 and a window pixel spans two canvas
// pixels each way.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// In window pixels; at the scale of 0.5 a capital must be at least 28 canvas pixels high.
constexpr float MIN_TEXT_PIXELS = 14.0f;
// The panels' frame (tools/uigen/make_hud.py).
const Pixel FRAME_COLOUR{0x1E, 0x2A, 0x38};

// Takes the first building of the list, makes it shown and open, and sends the event that opens
// its panel. With `sold` it is raised before the event, so the panel opens on a bought building,
// with furniture instead of the buy tab.
template <class Building, class Event>
void OpenFirst(const std::vector<engine::Handle<Building>>& buildings, bool sold) {
    Building& building = testsupport::ShownAndOpen(testsupport::FirstOf(buildings));
    if (sold) building.RaiseByDevelopmentKey();
    EventService::Dispatch(Event(&building));
}

// What remains of one run of the scene: all of it is copied or loaded out before the scene stops,
// so two shots can be compared after their scenes are gone.
struct Shot {
    std::unique_ptr<Screenshot> picture;
    engine::Box2 panel;                    // the panel's frame in canvas pixels
    std::vector<float> labelPixelHeights;  // capital height of each shown label, in window pixels
};

// The real main scene, started afresh on a fresh folder for each shot.
class PanelRenderTest : public testsupport::MainSceneFixture {
protected:
    // Empty on purpose: `Take` calls the base setup itself for each shot, so no scene must be
    // running before the first one.
    void SetUp() override {}

    // Starts the main scene, opens a panel (`open` returns its group), optionally fades it out
    // again at once, and draws three frames.
    Shot Take(const std::function<engine::UiGroup*(LevelComponent&, InterfaceManager&)>& open, bool fadeOut,
              const std::string& keepAs = {}) {
        MainSceneFixture::SetUp();
        Shot shot;
        Run(0.1);  // twelve frames in all, the start's included
        InterfaceManager& manager = *InterfaceManager::Registered();
        // Every shot gets the same amount before its panel opens, so the two shots of a pair show
        // the same numbers.
        GameManager::Registered()->GetPlayer()->IncreaseWood(250);
        // An empty `open` is allowed: the scene is then drawn as it stands, with no box, no labels
        // and no fade.
        engine::UiGroup* group =
            open ? open(*GameManager::Registered()->GetLevelComponent(), manager) : nullptr;
        // A tenth of a second for the opened panel to settle before its box and labels are read.
        // Shown and hidden shots take the same steps, so the village behind them is at the same
        // moment.
        for (int i = 0; i < 6; ++i) game->Step(1.0f / 60.0f);
        if (group) {
            // A panel's group holds its frame; the HUD's group is on the canvas itself.
            const auto& children = group->GetTransform().Children();
            // Tells the two kinds of group apart by the name of the object that holds them.
            const bool panel = group->GetGameObject().GetName() == "canvasGroup" && !children.empty();
            if (panel) {
                // The first child of the group is taken as the frame, and labels are looked for
                // only beneath it.
                engine::GameObject& frame = children.front()->GetGameObject();
                shot.panel = frame.GetComponent<engine::UiRect>()->ScreenBox();
                MeasureLabels(frame, shot.labelPixelHeights);
            } else {
                engine::GameObject& hud = group->GetGameObject();
                // The top 300 canvas pixels, as y runs upward here: 1620 to 1920 becomes window
                // rows 0 to 150.
                shot.panel = engine::Box2{{0.0f, 1620.0f}, {1080.0f, 1920.0f}};
                // The panels hang under this same object, so only children named as counters or
                // texts are measured, and no panel's label slips into the HUD's list.
                for (engine::Transform* child : hud.GetTransform().Children())
                    if (child->GetGameObject().GetName().ends_with("Counter") ||
                        child->GetGameObject().GetName().ends_with("Text"))
                        MeasureLabels(child->GetGameObject(), shot.labelPixelHeights);
            }
            // Last, after the steps and the measuring: the hidden shot has gone through everything
            // the shown one has and differs only in this alpha.
            if (fadeOut) group->SetAlpha(0.0f);
        }
        const std::string path = (folder / "shot.png").string();
        // An EXPECT and not an ASSERT, since an ASSERT returns without a value and this method
        // returns a `Shot`. A picture that failed to load is caught by the tests' own `Loaded()`
        // checks.
        EXPECT_EQ(DrawThreeFrames(*game, path, WIDTH, HEIGHT), 0);
        shot.picture = std::make_unique<Screenshot>(path);
        // SNOWHOLD_KEEP_SHOTS=<folder> keeps each panel's picture there (the README's comes so).
        if (const char* keep = std::getenv("SNOWHOLD_KEEP_SHOTS"); keep && !keepAs.empty())
            fs::copy_file(path, fs::path(keep) / (keepAs + ".png"), fs::copy_options::overwrite_existing);
        // The next `Take` sets up a scene of its own, so this one must be ended here.
        Stop();
        return shot;
    }

    // Walks the tree depth first and adds a height for each label with text. An inactive object
    // ends its branch, as nothing beneath it is drawn, and an empty label has nothing to measure.
    static void MeasureLabels(engine::GameObject& object, std::vector<float>& heights) {
        if (!object.ActiveInHierarchy()) return;
        if (const engine::Label* label = object.GetComponent<engine::Label>();
            label && !label->GetText().empty())
            heights.push_back(CapitalHeight(label->GetFontSize()) * (static_cast<float>(WIDTH) / 1080.0f));
        for (engine::Transform* child : object.GetTransform().Children())
            MeasureLabels(child->GetGameObject(), heights);
    }

    // The ink height of a capital at a font size, in canvas pixels.
    static float CapitalHeight(float size) {
        // Built at the first call and shared by all later ones, since this runs once for every
        // label.
        static const engine::render::FontAtlas font;
        engine::TextStyle style;
        style.size = size;
        std::vector<engine::render::PlacedGlyph> glyphs;
        // Lays out a single "H" with the renderer's own layout code, so the height is that of the
        // drawn glyph and not the nominal font size. The 1000x1000 box leaves it ample room.
        engine::render::LayOutText(engine::ParseRichText("H", style), engine::TextAlign::LEFT,
                                   engine::TextVAlign::TOP, engine::Box2{{0, 0}, {1000, 1000}}, font, glyphs);
        // Without a glyph the height is 0, which fails the minimum instead of passing unseen.
        return glyphs.empty() ? 0.0f : glyphs.front().max.y - glyphs.front().min.y;
    }

    // The share of the pixels inside `box` (canvas pixels) within a step or two of `colour`.
    static double Share(const Screenshot& shot, const engine::Box2& box, const Pixel& colour) {
        const float scale = static_cast<float>(WIDTH) / 1080.0f;
        // Clamped to the window, so a box that reaches over the edge never reads pixels outside
        // the picture.
        const int x0 = std::max(0, static_cast<int>(box.min.x * scale));
        const int x1 = std::min(WIDTH, static_cast<int>(box.max.x * scale));
        // Canvas y runs up and picture rows run down, so the box's top edge gives the first row. A
        // box from y 400 to 1500 covers rows 960 - 750 = 210 to 960 - 200 = 760.
        const int y0 = std::max(0, HEIGHT - static_cast<int>(box.max.y * scale));
        const int y1 = std::min(HEIGHT, HEIGHT - static_cast<int>(box.min.y * scale));
        // At least 1, so a box without area does not divide by zero.
        const int all = std::max(1, (x1 - x0) * (y1 - y0));
        return static_cast<double>(shot.Count(x0, y0, x1, y1, colour, 2)) / all;
    }

    // The share of the pixels inside `box` (canvas pixels) that differ between two shots.
    static double Changed(const Screenshot& a, const Screenshot& b, const engine::Box2& box) {
        const float scale = static_cast<float>(WIDTH) / 1080.0f;
        const int x0 = std::max(0, static_cast<int>(box.min.x * scale));
        const int x1 = std::min(WIDTH, static_cast<int>(box.max.x * scale));
        const int y0 = std::max(0, HEIGHT - static_cast<int>(box.max.y * scale));
        const int y1 = std::min(HEIGHT, HEIGHT - static_cast<int>(box.min.y * scale));
        int changed = 0;
        int all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) changed += a.At(x, y).Near(b.At(x, y), 6) ? 0 : 1;
        // An empty area counts as unchanged, so a panel without a rectangle fails the thresholds
        // below.
        return all > 0 ? static_cast<double>(changed) / all : 0.0;
    }
};

// Builds the `open` step for a building's panel from the level's list getter and a function that
// picks the panel's group. It holds no building or panel, because each `Take` runs it against a
// new scene.
template <class Building, class Event>
std::function<engine::UiGroup*(LevelComponent&, InterfaceManager&)> Opening(
    const std::vector<engine::Handle<Building>>& (LevelComponent::*list)() const, bool sold,
    engine::UiGroup* (*group)(InterfaceManager&)) {
    // Captured by value, as the returned function outlives this call.
    return [list, sold, group](LevelComponent& level, InterfaceManager& manager) {
        OpenFirst<Building, Event>((level.*list)(), sold);
        return group(manager);
    };
}

}  // namespace

TEST_F(PanelRenderTest, EveryPanelDrawsOverItsRectangleWithReadableText) {
    struct Case {
        const char* name;
        std::function<engine::UiGroup*(LevelComponent&, InterfaceManager&)> open;
    };
    const std::vector<Case> cases = {
        {"campfire",
         [](LevelComponent& level, InterfaceManager& manager) {
             // The level has a single campfire component, so there is no list to pick from and the
             // event is sent directly.
             EventService::Dispatch(OpenCampFirePanelEvent(level.GetCampFireComponent()));
             return manager.GetCampFirePanel()->GetCanvasGroup();
         }},
        {"lumberjack (buy tab)",
         Opening<WoodFactoryComponent, OpenWoodFactoryPanelEvent>(
             &LevelComponent::GetAllWoodFactoryComponents, false,
             [](InterfaceManager& m) { return m.GetWoodFactoryPanel()->GetCanvasGroup(); })},
        {"iron mine (furniture tab)",
         Opening<IronFactoryComponent, OpenIronFactoryPanelEvent>(
             &LevelComponent::GetAllIronFactoryComponents, true,
             [](InterfaceManager& m) { return m.GetIronFactoryPanel()->GetCanvasGroup(); })},
        {"stone mine", Opening<CoalMineComponent, OpenCoalMinePanelEvent>(
                           &LevelComponent::GetAllCoalMineComponents, true,
                           [](InterfaceManager& m) { return m.GetCoalMinePanel()->GetCanvasGroup(); })},
        {"dining hall", Opening<DiningHallComponent, OpenDiningHallPanelEvent>(
                            &LevelComponent::GetAllDiningComponents, true,
                            [](InterfaceManager& m) { return m.GetDiningHallPanel()->GetCanvasGroup(); })},
        {"hospital", Opening<HospitalComponent, OpenHospitalPanelEvent>(
                         &LevelComponent::GetAllHospitalComponents, true,
                         [](InterfaceManager& m) { return m.GetHospitalPanel()->GetCanvasGroup(); })},
        {"hut", Opening<RefugeComponent, OpenRefugePanelEvent>(
                    &LevelComponent::GetAllRefugeComponents, true,
                    [](InterfaceManager& m) { return m.GetRefugePanel()->GetCanvasGroup(); })},
        {"water tank", Opening<WaterTankComponent, OpenWaterTankPanelEvent>(
                           &LevelComponent::GetAllWaterTankComponents, true,
                           [](InterfaceManager& m) { return m.GetWaterTankPanel()->GetCanvasGroup(); })},
        {"dining hall, a furniture row selected",
         [](LevelComponent& level, InterfaceManager& manager) {
             OpenFirst<DiningHallComponent, OpenDiningHallPanelEvent>(level.GetAllDiningComponents(), true);
             UIDiningHallPanel& panel = *manager.GetDiningHallPanel();
             // The event has already opened the panel, so its rows exist and the first can be
             // selected, which adds the selected row's display to what is drawn and measured.
             panel.ChangeSelectedFurnitureItem(panel.GetAllFurnitureItems().at(0).Get());
             return panel.GetCanvasGroup();
         }},
    };
    // Adds a group to the interface's root object, so that one alpha fades the whole HUD. Each
    // shot has a new scene and so gets its own group.
    const auto hudGroup = [](LevelComponent&, InterfaceManager& manager) {
        return manager.GetGameObject().AddComponent<engine::UiGroup>();
    };
    const Shot hud = Take(hudGroup, false);
    const Shot noHud = Take(hudGroup, true);
    // Stops the test before any pixel is read from a picture that did not load.
    ASSERT_TRUE(hud.picture->Loaded() && noHud.picture->Loaded());
    ASSERT_EQ(hud.picture->Width(), WIDTH);
    ASSERT_EQ(hud.picture->Height(), HEIGHT);
    // A lower share than for the panels, as the counters cover only part of the strip and the
    // village shows between them.
    EXPECT_GT(Changed(*hud.picture, *noHud.picture, hud.panel), 0.2) << "the counters along the top";
    EXPECT_GE(hud.labelPixelHeights.size(), 7u) << "five counters, the clock and the temperature";
    for (float height : hud.labelPixelHeights) EXPECT_GE(height, MIN_TEXT_PIXELS) << "HUD";
    for (const Case& c : cases) {
        std::string file = c.name;
        // Makes a file name of the case's name: "lumberjack (buy tab)" becomes
        // "lumberjack__buy_tab_". The cast is needed because isalnum is undefined for negative
        // char values.
        for (char& ch : file)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        // A pair that differs only in the fade. The rectangle and the label heights used below
        // come from the shown shot.
        const Shot shown = Take(c.open, false, file);
        const Shot hidden = Take(c.open, true);
        ASSERT_TRUE(shown.picture->Loaded() && hidden.picture->Loaded()) << c.name;
        EXPECT_GT(shown.panel.Size().x * shown.panel.Size().y, 0.0f) << c.name;
        // More than half of the rectangle must differ, so a panel that opens but draws only its
        // texts or a thin border fails.
        EXPECT_GT(Changed(*shown.picture, *hidden.picture, shown.panel), 0.5) << c.name;
        // Opaque: where the frame holds nothing it shows its own colour, not the village through it.
        EXPECT_GT(Share(*shown.picture, shown.panel, FRAME_COLOUR), 0.25) << c.name;
        // Needed before the loop, which would pass without checking anything if no label had been
        // found.
        EXPECT_FALSE(shown.labelPixelHeights.empty()) << c.name;
        for (float height : shown.labelPixelHeights) EXPECT_GE(height, MIN_TEXT_PIXELS) << c.name;
    }
}
