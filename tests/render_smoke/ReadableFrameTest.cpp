// The HUD's counters, the buildings' "LV n" signs and the wood count of the 40-wood step measured
// on a frame of the real main scene drawn at 540x960: how tall their digits stand in window
// pixels and how they contrast with what is right behind them, read off the picture itself. The
// counters stand on chips that nothing shows through; a sign shows whole, on its board.

#include "engine/Engine.h"
#include "engine/camera/MainCamera.h"
#include "engine/input/ObjectPath.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/world/PlayerComponent.h"

#include "Screenshot.h"
#include "tests/buildings/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(const Pixel& p) {
    return 0.2126 * Linear(p.r) + 0.7152 * Linear(p.g) + 0.0722 * Linear(p.b);
}
double Contrast(const Pixel& a, const Pixel& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A window rectangle, top row first, x1 and y1 past its end.
struct Area {
    int x0, y0, x1, y1;
    bool Inside() const { return x0 >= 0 && y0 >= 0 && x1 <= WIDTH && y1 <= HEIGHT && x0 < x1 && y0 < y1; }
    Area Clipped() const {
        return {std::max(x0, 0), std::max(y0, 0), std::min(x1, WIDTH), std::min(y1, HEIGHT)};
    }
};

// What a piece of text looks like in the picture: the colour behind it (the commonest in its
// area), how tall its ink stands, and how its ink contrasts with that colour.
struct Reading {
    Pixel behind{0, 0, 0};
    double behindShare = 0.0;  // of the area's pixels, within a few steps of `behind`
    int inkHeight = 0;
    double contrast = 1.0;
};

Reading Read(const Screenshot& shot, const Area& area) {
    Reading r;
    std::vector<std::pair<int, Pixel>> counts;
    int all = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; x += 1, ++all) {
            const Pixel p = shot.At(x, y);
            auto it = std::find_if(counts.begin(), counts.end(),
                                   [&](const auto& c) { return c.second.Near(p, 2); });
            if (it == counts.end())
                counts.emplace_back(1, p);
            else
                ++it->first;
        }
    if (counts.empty()) return r;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.first < b.first; });
    r.behind = most->second;
    r.behindShare = static_cast<double>(shot.Count(area.x0, area.y0, area.x1, area.y1, r.behind, 4)) / all;
    // Ink: pixels that stand out from the background by at least half the strongest contrast.
    std::vector<double> contrasts;
    double strongest = 1.0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            strongest = std::max(strongest, Contrast(shot.At(x, y), r.behind));
    int top = area.y1, bottom = area.y0 - 1;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const double c = Contrast(shot.At(x, y), r.behind);
            if (c < 1.0 + (strongest - 1.0) * 0.5) continue;
            contrasts.push_back(c);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (contrasts.empty()) return r;
    r.inkHeight = bottom - top + 1;
    // The ink's own colour, not its anti-aliased edge: the median of the ink's contrasts.
    std::nth_element(contrasts.begin(), contrasts.begin() + contrasts.size() / 2, contrasts.end());
    r.contrast = contrasts[contrasts.size() / 2];
    return r;
}

// A canvas box of the 1080x1920 reference as a window area.
Area FromCanvas(const engine::Box2& box) {
    const float s = static_cast<float>(WIDTH) / 1080.0f;
    return {static_cast<int>(std::floor(box.min.x * s)), static_cast<int>(std::floor(HEIGHT - box.max.y * s)),
            static_cast<int>(std::ceil(box.max.x * s)), static_cast<int>(std::ceil(HEIGHT - box.min.y * s))};
}

// The real main scene on a fresh folder of its own, as the program starts it.
using ReadableFrameTest = testsupport::MainSceneFixture;

TEST_F(ReadableFrameTest, HudCountersSignsAndTheWoodCountRead) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    {
        Run(0.1);
        GameManager& manager = *GameManager::Registered();
        manager.GetPlayer()->IncreaseWood(250);
        // The campfire and the first hut bought, so their signs stand; the character between
        // them, a little south, so both are in view.
        LevelComponent& level = *manager.GetLevelComponent();
        level.GetCampFireComponent()->RaiseByDevelopmentKey();
        RefugeComponent& hut = *level.GetAllRefugeComponents().at(0).Get();
        hut.GetGameObject().SetActive(true);
        hut.RaiseByDevelopmentKey();
        manager.GetPlayerComponent()->GetGameObject().GetTransform().SetPosition({-2.0f, 0.0f, -3.0f});
        // Long enough for the camera to come to rest (the campfire's rise may start a tour), so the
        // few real-time frames the window then draws, slow ones in a sanitizer build, move nothing.
        Run(15.0);
        // The 40-wood step's count, on the banner as the step shows it.
        const engine::Scene& scene = game->GetScene();
        engine::GameObject& banner = *engine::PickByPath(scene, "TutorialCanvas/CanvasGroup");
        banner.GetComponent<engine::UiGroup>()->SetAlpha(1.0f);
        engine::GameObject* woodCount = engine::PickByPath(scene, "TutorialCanvas/WoodText");
        ASSERT_NE(woodCount, nullptr);
        woodCount->GetComponent<engine::Label>()->SetText("2/40");

        const std::string path = (folder / "frame.png").string();
        ASSERT_EQ(DrawThreeFrames(*game, path, WIDTH, HEIGHT), 0);
        const Screenshot shot(path);
        ASSERT_TRUE(shot.Loaded());
        if (const char* keep = std::getenv("SNOWHOLD_KEEP_SHOTS"))
            fs::copy_file(path, fs::path(keep) / "readable-frame.png", fs::copy_options::overwrite_existing);

        // The counters: each label's box, on its chip.
        const char* const counters[] = {"diamondCounter/diamondText",   "woodCounter/woodText",
                                        "ironCounter/ironText",         "waterCounter/waterText",
                                        "coalMineCounter/coalMineText", "resourceButton/resourceCount",
                                        "InterfaceManager/saatText",    "InterfaceManager/dereceText"};
        for (const char* counter : counters) {
            SCOPED_TRACE(counter);
            engine::GameObject* label = engine::PickByPath(scene, counter);
            ASSERT_NE(label, nullptr);
            const Area area = FromCanvas(engine::FindUi<engine::UiRect>(*label)->ScreenBox()).Clipped();
            const Reading r = Read(shot, area);
            EXPECT_GE(r.inkHeight, 16) << "digits";
            EXPECT_GE(r.contrast, 4.5) << "against " << r.behind.r << " " << r.behind.g << " " << r.behind.b;
            // Nothing of the village shows through: all that is not ink is the chip's own colour.
            EXPECT_GE(r.behindShare, 0.6);
            EXPECT_TRUE(r.behind.Near({0x1B, 0x2A, 0x41}, 3))
                << "the chip reads " << r.behind.r << " " << r.behind.g << " " << r.behind.b;
        }
        {
            SCOPED_TRACE("the 40-wood count");
            const Reading r =
                Read(shot, FromCanvas(engine::FindUi<engine::UiRect>(*woodCount)->ScreenBox()).Clipped());
            EXPECT_GE(r.inkHeight, 16);
            EXPECT_GE(r.contrast, 3.0);
        }

        // The signs in view: whole on the screen, on their boards, and legible.
        const engine::MainCamera& camera = *CameraManager::Registered()->GetCamera();
        int signs = 0;
        for (engine::GameObject* sign : engine::FindByPath(scene, "Sign/Level")) {
            if (!sign->ActiveInHierarchy()) continue;
            SCOPED_TRACE(sign->GetTransform().GetParent()->GetParent()->GetGameObject().GetName());
            Area area{WIDTH, HEIGHT, 0, 0};
            for (const engine::Vec3& corner : engine::FindUi<engine::UiRect>(*sign)->WorldCorners()) {
                const engine::Vec3 p = camera.WorldToScreenPoint(corner);
                area.x0 = std::min(area.x0, static_cast<int>(std::floor(p.x)));
                area.x1 = std::max(area.x1, static_cast<int>(std::ceil(p.x)));
                area.y0 = std::min(area.y0, static_cast<int>(std::floor(HEIGHT - p.y)));
                area.y1 = std::max(area.y1, static_cast<int>(std::ceil(HEIGHT - p.y)));
            }
            if (area.x1 <= 0 || area.x0 >= WIDTH || area.y1 <= 0 || area.y0 >= HEIGHT) continue;
            ++signs;
            EXPECT_TRUE(area.Inside()) << "cut off by the screen's edge";
            // The board's middle third, where the text stands.
            const int third = (area.x1 - area.x0) / 6;
            const Reading r = Read(shot, Area{area.x0 + third, area.y0, area.x1 - third, area.y1}.Clipped());
            EXPECT_GE(r.behindShare, 0.4) << "the board is covered";
            EXPECT_GE(r.inkHeight, 14);
            EXPECT_GE(r.contrast, 3.0) << "against " << r.behind.r << " " << r.behind.g << " " << r.behind.b;
        }
        EXPECT_GE(signs, 2) << "the campfire's and the hut's";
    }
}

}  // namespace
