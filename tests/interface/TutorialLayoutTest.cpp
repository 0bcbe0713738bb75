// Where the tutorial's banner, hands and hints sit against what the player must see: the banner
// leaves the HUD, every panel and the building or pile each step points at in the clear; hands
// are big enough to catch the eye and move; hints and the HUD's buttons never show over a panel
// they do not belong to; and the welcome-back panel, while it is up, is all a press can reach.

#include "tests/buildings/MainSceneFixture.h"
#include "tests/interface/Presses.h"

#include "engine/camera/MainCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ObjectPath.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/CameraManager.h"
#include "game/world/PlayerComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using testsupport::Must;

namespace {

using engine::Box2;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

const char* const BANNER = "TutorialCanvas/CanvasGroup";
// A plain name stands for the panel's "/canvasGroup" child; an entry with a slash is already the
// full path of its group.
const char* const PANELS[] = {"UICampFirePanel",
                              "UIIronFactoryPanel",
                              "UICoalMinePanel",
                              "UIDiningHallPanel",
                              "UIHospitalPanel",
                              "UIRefugePanel",
                              "UIWaterTankPanel",
                              "UIWoodFactoryPanel",
                              "UIWorkerManagePanel",
                              "UITaskSystemPanel",
                              "InterfaceManager/resourceCanvasGroup"};

bool Overlap(const Box2& a, const Box2& b) {
    // Strict on every side, so boxes that share just an edge do not overlap: x 0 to 10 against x
    // 10 to 20 fails 10 < 10.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Box2& b) {
    std::ostringstream out;
    out << "(" << b.min.x << "," << b.min.y << ")-(" << b.max.x << "," << b.max.y << ")";
    return out.str();
}

// Measures the interface in canvas coordinates: BoxOf for one element, Drawn for all that shows in
// a subtree, ScreenBoundsOf for objects of the world seen through the camera. The tests set group
// alphas and active flags themselves rather than playing through the tutorial.
class TutorialLayoutTest : public testsupport::MainSceneFixture {
protected:
    GameObject& Object(const std::string& path) const {
        return Must(engine::PickByPath(game->GetScene(), path));
    }
    Box2 BoxOf(const std::string& path) const {
        return Must(engine::FindUi<engine::UiRect>(Object(path))).ScreenBox();
    }
    static void Show(GameObject& group, bool shown) {
        engine::UiGroup& g = Must(group.GetComponent<engine::UiGroup>());
        g.SetAlpha(shown ? 1.0f : 0.0f);
        // Interactable is left as it was, since these tests look at what is drawn and what a ray
        // hits.
        g.SetBlocksRays(shown);
    }
    // Every element drawn at or below `root`: its screen box and its path.
    static void Drawn(GameObject& root, std::vector<std::pair<Box2, std::string>>& out,
                      const std::string& path = {}) {
        // An inactive object ends the walk for everything below it. An element at zero alpha is
        // just left out, and its children are still visited and judged by their own group state.
        if (!root.ActiveInHierarchy()) return;
        const std::string here = path.empty() ? root.GetName() : path + "/" + root.GetName();
        // Objects with a rect but neither image nor label draw nothing themselves; they add to the
        // path but not to the list.
        const bool graphic = engine::FindUi<engine::Image>(root) || engine::FindUi<engine::Label>(root);
        if (engine::UiRect* rect = engine::FindUi<engine::UiRect>(root);
            rect && graphic && engine::GroupStateOf(root).alpha > 0.0f)
            out.emplace_back(rect->ScreenBox(), here);
        for (engine::Transform* child : root.GetTransform().Children())
            Drawn(child->GetGameObject(), out, here);
    }
    // The canvas rectangle that the objects at and below `root` cover, as the main camera sees them:
    // every part's unit box (the shapes' own size) through its transform.
    static Box2 ScreenBoundsOf(GameObject& root, const engine::MainCamera& camera) {
        // Starts inside out, so the first corner sets both ends. If no corner lies in front of the
        // camera it stays that way, and Overlap is false against any ordinary box.
        Box2 box{Vec2(1e9f), Vec2(-1e9f)};
        // Held in a std::function captured by reference, so that the lambda can call itself for
        // the children.
        const std::function<void(GameObject&)> add = [&](GameObject& object) {
            if (!object.ActiveInHierarchy()) return;
            const engine::Mat4 m = object.GetTransform().LocalToWorldMatrix();
            // The three low bits of the number pick the side on x, y and z: corner 5, binary 101,
            // is (0.5, -0.5, 0.5).
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                 (corner & 4) ? 0.5f : -0.5f);
                const Vec3 screen = camera.WorldToScreenPoint(Vec3(m * engine::Vec4(local, 1.0f)));
                // A point behind the camera has no meaningful place on the screen and would
                // stretch the box wrongly.
                if (screen.z <= 0.0f) continue;
                box.min = glm::min(box.min, Vec2(screen));
                box.max = glm::max(box.max, Vec2(screen));
            }
            for (engine::Transform* child : object.GetTransform().Children()) add(child->GetGameObject());
        };
        add(root);
        return box;
    }
};

TEST_F(TutorialLayoutTest, TheBannerClearsTheHudAndEveryPanelInEachOfItsTabs) {
    Object(BANNER).GetComponent<engine::UiGroup>()->SetAlpha(1.0f);
    Run(0.05);
    const Box2 banner = BoxOf(BANNER);
    // Everything below compares against this box, so the test stops here if the banner has no
    // area.
    ASSERT_GT(banner.Size().x * banner.Size().y, 0.0f);
    // The HUD with every panel closed: counters, the largest resource, the clock and its buttons.
    std::vector<std::pair<Box2, std::string>> hud;
    Drawn(Object("InterfaceManager"), hud);
    // Guards against a pass by default: with the HUD hidden, the loop below would have little or
    // nothing to compare.
    EXPECT_GE(hud.size(), 15u);
    for (const auto& [box, path] : hud)
        EXPECT_FALSE(Overlap(box, banner))
            << path << " " << Describe(box) << " under the banner " << Describe(banner);

    for (const char* panel : PANELS) {
        SCOPED_TRACE(panel);
        // "UIRefugePanel" becomes "UIRefugePanel/canvasGroup", while
        // "InterfaceManager/resourceCanvasGroup" is used as it stands.
        const std::string groupPath = std::string(panel).find('/') == std::string::npos
                                          ? std::string(panel) + "/canvasGroup"
                                          : std::string(panel);
        GameObject& group = Object(groupPath);
        Show(group, true);
        // Each tab in its turn, every row and hidden part of it shown.
        engine::Transform* frame = group.GetTransform().Find("Frame");
        // The null entry adds a round with every tab off, which shows the frame's own parts, and
        // is the single round of a panel without tabs.
        std::vector<GameObject*> tabs{nullptr};
        for (engine::Transform* child : Must(frame).Children())
            if (child->GetGameObject().GetName().find("Container") != std::string::npos)
                tabs.push_back(&child->GetGameObject());
        for (GameObject* tab : tabs) {
            std::vector<std::pair<GameObject*, bool>> changed;
            // The state is noted before it is changed. In the null round no entry equals `tab`, so
            // all tabs go off.
            for (GameObject* other : tabs)
                if (other) changed.emplace_back(other, other->ActiveSelf()), other->SetActive(other == tab);
            // The search includes inactive parts and turns on each one itself, not just its
            // parents. Containers are left alone, or a second tab would show together with this
            // one.
            for (engine::UiRect* rect :
                 (tab ? tab : &frame->GetGameObject())->GetComponentsInChildren<engine::UiRect>(true)) {
                GameObject& part = rect->GetGameObject();
                if (!part.ActiveSelf() && part.GetName().find("Container") == std::string::npos)
                    changed.emplace_back(&part, false), part.SetActive(true);
            }
            Run(0.05);
            std::vector<std::pair<Box2, std::string>> drawn;
            Drawn(group, drawn);
            // A panel that failed to open would draw nothing and so pass the overlap check
            // unnoticed.
            EXPECT_FALSE(drawn.empty());
            for (const auto& [box, path] : drawn)
                EXPECT_FALSE(Overlap(box, banner)) << path << " " << Describe(box) << " under the banner";
            // Restored in reverse before the next tab, so that parts shown for this one do not
            // carry over.
            for (auto it = changed.rbegin(); it != changed.rend(); ++it) it->first->SetActive(it->second);
        }
        Show(group, false);
        Run(0.05);
    }
}

TEST_F(TutorialLayoutTest, TheBannerClearsWhatEachStepPointsAtFromWhereThePlayerStands) {
    TRUV::LevelComponent& level = Level();
    // The return type is spelled out because a lambda would otherwise return the object by value;
    // the same goes for the targets below.
    const auto first = [](const auto& list) -> GameObject& { return Must(list.at(0).Get()).GetGameObject(); };
    struct Case {
        const char* step;
        Vec3 standing;  // where the character is when the step's banner shows
        // A function rather than a reference, so each target is looked up when its case runs.
        std::function<GameObject&()> target;
    };
    const std::vector<Case> cases = {
        {"Collect the Woods",
         {0, 0, -8},
         [&]() -> GameObject& { return Must(level.GetWoodStackArea()).GetGameObject(); }},
        {"Build the Campfire", {0, 0, -5}, [&]() -> GameObject& { return CampFire().GetGameObject(); }},
        {"Build the Lumberjack",
         {0, 0, -1.9f},
         [&]() -> GameObject& { return Lumberjack().GetGameObject(); }},
        {"Collect 40 woods",
         {-16, 0, -3.2f},
         [&]() -> GameObject& { return Must(Lumberjack().GetAllWorkSlots().at(2).Get()).GetGameObject(); }},
        {"Build the Hut",
         {-6, 0, -6.8f},
         [&]() -> GameObject& { return first(level.GetAllRefugeComponents()); }},
        {"Build the Dining Hall",
         {-9, 0, 4.8f},
         [&]() -> GameObject& { return first(level.GetAllDiningComponents()); }},
        {"the dining hall's wood pile",
         {0, 0, -1.9f},
         [&]() -> GameObject& { return Must(level.GetDiningHallWoodStackArea()).GetGameObject(); }},
        {"Go to the Snow Area",
         {-18, 0, -20.2f},
         [&]() -> GameObject& {
             return Must(Must(level.GetAllWaterTankComponents().at(0).Get()).GetSnowArea());
         }},
        {"Dig to collect stones",
         {17, 0, -15.2f},
         [&]() -> GameObject& {
             return Must(Must(level.GetAllCoalMineComponents().at(0).Get())
                             .GetWorkSlotsForPlayer()
                             .at(0)
                             .Get())
                 .GetGameObject();
         }},
    };
    Object(BANNER).GetComponent<engine::UiGroup>()->SetAlpha(1.0f);
    const Box2 banner = BoxOf(BANNER);
    GameObject& player = Must(Must(TRUV::GameManager::Registered()).GetPlayerComponent()).GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        GameObject& target = c.target();
        // A target not yet built may be inactive, or sit under something inactive, and
        // ScreenBoundsOf skips such objects. These switches are not undone, so what one case shows
        // stays on for the later ones.
        for (engine::Transform* t = &target.GetTransform(); t; t = t->GetParent())
            t->GetGameObject().SetActive(true);
        player.GetTransform().SetPosition(c.standing);
        // The view is taken through the game's own camera, so the game runs on after the jump
        // before anything is measured.
        Run(2.0);
        // Checks that the character is still where the step puts it, or the view would be from
        // somewhere else. Height is ignored: a drift of 0.3 by 0.2 is about 0.36 and passes, 0.4
        // by 0.4 is about 0.57 and stops the test.
        ASSERT_LT(glm::length(Vec2(player.GetTransform().GetPosition().x - c.standing.x,
                                   player.GetTransform().GetPosition().z - c.standing.z)),
                  0.5f);
        // Some lie beyond the screen's edge where the step starts (the guide line leads there).
        const Box2 seen = ScreenBoundsOf(target, Must(Must(TRUV::CameraManager::Registered()).GetCamera()));
        // A target wholly off the screen has a box away from the banner and passes; the test asks
        // that it is not covered, not that it is in view.
        EXPECT_FALSE(Overlap(seen, banner)) << Describe(seen) << " under the banner " << Describe(banner);
    }
}

TEST_F(TutorialLayoutTest, HandsAreBigAndMove) {
    std::vector<GameObject*> hands;
    for (const char* path :
         {"TutorialCanvas/WorkerPanelHand", "TutorialCanvas/WorkerManageItemDecreaseButton",
          "TutorialCanvas/WorkerManageItemIncreaseButton", "TutorialCanvas/coalMineTutorialHand",
          "TutorialCanvas/arrow", "UICampFirePanel/tutorialHand", "UIWoodFactoryPanel/tutorialHand",
          "UIRefugePanel/tutorialHand", "UIDiningHallPanel/tutorialHand", "UIDiningHallPanel/furnitureHand",
          "UIDiningHallPanel/upgradeFurnitureButtonHand", "UIDiningHallPanel/upgradeBuildButtonHand",
          "UIIronFactoryPanel/upgradeBuildHand"})
        hands.push_back(&Object(path));
    // Two of these hands belong to the worker panel and show only while it is open.
    Show(Object("UIWorkerManagePanel/canvasGroup"), true);
    for (GameObject* hand : hands) hand->SetActive(true);
    Run(0.05);
    std::vector<Box2> before;
    // Kept in the order of `hands`, as the loop below pairs the two lists by index.
    for (GameObject* hand : hands) before.push_back(Must(engine::FindUi<engine::UiRect>(*hand)).ScreenBox());
    // The time between the two looks matters: a hand whose movement repeats in exactly this span
    // would be back in its place and seem still.
    Run(0.35);
    for (size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(hands[i]->GetName());
        const Box2 after = Must(engine::FindUi<engine::UiRect>(*hands[i])).ScreenBox();
        // Canvas pixels are half a window pixel at 540x960.
        EXPECT_GE(after.Size().y * 0.5f, 48.0f);
        // Measured between centres, so a hand that only swells about its middle does not count as
        // moving.
        EXPECT_GT(glm::length(after.Center() - before[i].Center()), 5.0f) << "it moves";
    }
}

TEST_F(TutorialLayoutTest, TheWorkerHintsShowOnlyWithTheWorkerPanel) {
    // The plus hint stays on from a minus press until the first plus that adds a worker; a player
    // who closes the panel in between left it pointing down at the task button over later panels.
    GameObject& hint = Object("TutorialCanvas/WorkerManageItemIncreaseButton");
    GameObject& workers = Object("UIWorkerManagePanel/canvasGroup");
    // The hint object stays active through all three checks; what hides or shows it is the alpha
    // of the groups it is in.
    hint.SetActive(true);
    Run(0.05);
    EXPECT_EQ(engine::GroupStateOf(hint).alpha, 0.0f) << "with the worker panel closed";
    Show(Object("UIDiningHallPanel/canvasGroup"), true);
    Run(0.05);
    EXPECT_EQ(engine::GroupStateOf(hint).alpha, 0.0f) << "over another panel";
    // The dining hall panel is still open here, so the worker panel must bring the hint back even
    // with another one up.
    Show(workers, true);
    Run(0.05);
    EXPECT_EQ(engine::GroupStateOf(hint).alpha, 1.0f) << "with the worker panel open";
}

TEST_F(TutorialLayoutTest, AnOpenPanelCoversTheHudsButtons) {
    const char* const buttons[] = {"UITaskSystemPanel/taskButton", "InterfaceManager/employeeButton"};
    engine::UiSystem& ui = Must(game->GetSystem<engine::UiSystem>());
    for (const char* panel :
         {"UITaskSystemPanel", "UIWorkerManagePanel", "UIDiningHallPanel", "UICampFirePanel"}) {
        SCOPED_TRACE(panel);
        GameObject& group = Object(std::string(panel) + "/canvasGroup");
        Show(group, true);
        Run(0.05);
        // Items come in drawing order, so a later one lies over an earlier one where they meet.
        const std::vector<engine::UiDrawItem> items = ui.BuildDrawList();
        GameObject& frameObject = Must(group.GetTransform().Find("Frame")).GetGameObject();
        const Box2 frame = Must(engine::FindUi<engine::UiRect>(frameObject)).ScreenBox();
        for (const char* path : buttons) {
            SCOPED_TRACE(path);
            GameObject& button = Object(path);
            const Box2 box = BoxOf(path);
            // Under the frame whole: not an edge of it peeping out beside the panel.
            EXPECT_TRUE(box.min.x >= frame.min.x && box.max.x <= frame.max.x && box.min.y >= frame.min.y &&
                        box.max.y <= frame.max.y)
                << Describe(box) << " beside the frame " << Describe(frame);
            // Nothing of the button is drawn after the panel's frame, and a press on it meets the panel.
            size_t frameAt = items.size(), lastOfButton = 0;
            // Finds the frame's own place in the list and the last item of the button. A button
            // that draws nothing leaves 0, which still counts as below a frame drawn later.
            for (size_t i = 0; i < items.size(); ++i) {
                // An item carries either an image or a label. The cast gives both branches the
                // common base type, which the conditional needs.
                const engine::Graphic* graphic =
                    items[i].image ? static_cast<const engine::Graphic*>(items[i].image) : items[i].label;
                const GameObject& owner = graphic->GetGameObject();
                if (&owner == &frameObject) frameAt = i;
                // Climbs from the drawn element, so a label or icon inside the button counts as
                // part of it.
                for (const engine::Transform* t = &owner.GetTransform(); t; t = t->GetParent())
                    if (&t->GetGameObject() == &button) lastOfButton = i;
            }
            // With the button's items at 3 and 4 and the frame at 9, 4 < 9 holds; a label at 10
            // would be drawn over the panel.
            EXPECT_LT(lastOfButton, frameAt) << "drawn over the panel";
            // Any other answer will do, a button of the panel or none at all.
            EXPECT_NE(testsupport::ButtonAt(*game, box.Center()), button.GetComponent<engine::Button>())
                << "takes a press through it";
        }
        Show(group, false);
        Run(0.05);
    }
}

TEST_F(TutorialLayoutTest, TheWelcomeBackPanelTakesEveryPressAndNothingIsDrawnOverIt) {
    GameObject& welcome = Object("UIWelcomeAgainPanel/canvasGroup");
    // A hint and a hand of the tutorial on, as a step would leave them.
    Object("TutorialCanvas/WorkerPanelHand").SetActive(true);
    Object(BANNER).GetComponent<engine::UiGroup>()->SetAlpha(1.0f);
    Show(welcome, true);
    Run(0.05);
    // True for the panel's group itself and for everything below it, found by climbing the
    // parents.
    const auto inWelcome = [&](const GameObject& object) {
        for (const engine::Transform* t = &object.GetTransform(); t; t = t->GetParent())
            if (&t->GetGameObject() == &welcome) return true;
        return false;
    };
    // The HUD's buttons, and a point of the village off the panel's frame.
    for (const Vec2& point :
         {BoxOf("InterfaceManager/employeeButton").Center(), BoxOf("UITaskSystemPanel/taskButton").Center(),
          BoxOf("InterfaceManager/resourceButton").Center(), Vec2(540.0f, 120.0f)}) {
        const engine::UiHit hit = testsupport::PressAt(*game, point);
        // Stops the test on an empty hit, since the next line reads the object that was hit.
        ASSERT_TRUE(hit) << "a press at " << point.x << "," << point.y << " reaches the village";
        EXPECT_TRUE(inWelcome(*hit.object)) << hit.object->GetName() << " takes a press under the panel";
    }
    // Whatever is drawn after the panel's first element belongs to it.
    const std::vector<engine::UiDrawItem> items = Must(game->GetSystem<engine::UiSystem>()).BuildDrawList();
    // Turns true at the panel's first item and stays so; items before that may belong to anything,
    // those after it must be the panel's.
    bool inPanel = false;
    for (const engine::UiDrawItem& item : items) {
        const engine::Graphic* graphic =
            item.image ? static_cast<const engine::Graphic*>(item.image) : item.label;
        const bool mine = inWelcome(graphic->GetGameObject());
        if (mine) inPanel = true;
        EXPECT_TRUE(!inPanel || mine)
            << graphic->GetGameObject().GetName() << " drawn over the welcome-back panel";
    }
    // If the panel drew nothing, the loop above would have passed without testing anything.
    EXPECT_TRUE(inPanel);
    // Answered, the tutorial shows again.
    Show(welcome, false);
    Run(0.05);
    // The hand itself was not switched off in the meantime, so closing the panel must be enough to
    // make it visible.
    EXPECT_GT(engine::GroupStateOf(Object("TutorialCanvas/WorkerPanelHand")).alpha, 0.0f);
}

}  // namespace
