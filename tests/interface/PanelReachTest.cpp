// Every button of an open panel takes the press aimed at it: nothing of the HUD or of another
// panel lies over it. (The task list's HUD button once covered a worker row's plus.)

#include "tests/buildings/MainSceneFixture.h"
#include "tests/interface/Presses.h"

#include "engine/input/InputSystem.h"
#include "engine/input/ObjectPath.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Must;

namespace {

// Opens panels by setting their groups directly, without the game's own way of opening them, then
// asks through ButtonAt which button a press at a given point would reach.
class PanelReachTest : public testsupport::MainSceneFixture {
protected:
    // The panels' tabs: the containers their tab buttons switch between.
    static bool IsTab(const engine::GameObject& object) {
        const std::string& name = object.GetName();
        // Matches the word anywhere in the name, so a new tab must carry it to be shown in its
        // turn, and a row must not.
        return name.find("Container") != std::string::npos;
    }
    static void Show(engine::GameObject& group, bool shown) {
        engine::UiGroup& g = Must(group.GetComponent<engine::UiGroup>());
        // The three go together: a closed panel must be unseen and also let rays through, or it
        // could take the presses meant for the next panel in the loop.
        g.SetAlpha(shown ? 1.0f : 0.0f);
        g.SetInteractable(shown);
        g.SetBlocksRays(shown);
    }
};

TEST_F(PanelReachTest, EveryShownButtonOfAnOpenPanelTakesItsPress) {
    const char* panels[] = {"UICampFirePanel",   "UIIronFactoryPanel", "UICoalMinePanel",
                            "UIDiningHallPanel", "UIHospitalPanel",    "UIRefugePanel",
                            "UIWaterTankPanel",  "UIWoodFactoryPanel", "UIWorkerManagePanel",
                            "UITaskSystemPanel", "UIWelcomeAgainPanel"};
    const engine::Scene& scene = game->GetScene();
    for (const char* panel : panels) {
        SCOPED_TRACE(panel);
        engine::GameObject& group = Must(engine::PickByPath(scene, std::string(panel) + "/canvasGroup"));
        Show(group, true);
        int checked = 0;
        // Each tab in its turn, with every row of it shown: whatever the panel shows, nothing covers it.
        engine::Transform* frame = group.GetTransform().Find("Frame");
        std::vector<engine::GameObject*> tabs;
        for (engine::Transform* child : Must(frame).Children())
            if (IsTab(child->GetGameObject())) tabs.push_back(&child->GetGameObject());
        // A panel without tabs still gets one round; the null entry stands for the whole frame.
        if (tabs.empty()) tabs.push_back(nullptr);
        for (engine::GameObject* tab : tabs) {
            SCOPED_TRACE(tab ? tab->GetName() : std::string("no tabs"));
            // Each object switched, with its state before, so that the round can be undone.
            std::vector<std::pair<engine::GameObject*, bool>> changed;
            for (engine::GameObject* other : tabs)
                if (other) changed.emplace_back(other, other->ActiveSelf()), other->SetActive(other == tab);
            // Inactive buttons are searched too. From each one the walk goes up to the frame and
            // turns on the hidden rows on the way, but not the button itself, nor a container,
            // which would bring another tab back over this one.
            for (engine::Button* button :
                 (tab ? tab : &frame->GetGameObject())->GetComponentsInChildren<engine::Button>(true))
                for (engine::Transform* t = button->GetTransform().GetParent(); t && t != frame;
                     t = t->GetParent())
                    if (!t->GetGameObject().ActiveSelf() && &t->GetGameObject() != tab &&
                        !IsTab(t->GetGameObject()))
                        changed.emplace_back(&t->GetGameObject(), false), t->GetGameObject().SetActive(true);
            Run(0.05);
            // Searches the whole group, so buttons outside the frame are checked again with every
            // tab.
            for (engine::Button* button : group.GetComponentsInChildren<engine::Button>()) {
                const engine::Vec2 centre =
                    Must(engine::FindUi<engine::UiRect>(button->GetGameObject())).ScreenBox().Center();
                // ButtonAt climbs from the element hit to the nearest button, so a press on a
                // button's own label or icon counts as that button. A plain image lying over it
                // gives null or the button that image belongs to, and the check fails.
                const engine::Button* reached = testsupport::ButtonAt(*game, centre);
                EXPECT_EQ(reached, button)
                    << button->GetGameObject().GetName() << " is covered by "
                    << (reached ? reached->GetGameObject().GetName() : std::string("nothing"));
                ++checked;
            }
            // Undone last change first, so the next tab starts from the panel as it was found.
            for (auto it = changed.rbegin(); it != changed.rend(); ++it) it->first->SetActive(it->second);
        }
        // Without this a panel where no button was found would pass with nothing checked.
        EXPECT_GT(checked, 0);
        Show(group, false);
        Run(0.05);
    }
}

TEST_F(PanelReachTest, TheTutorialsHandsPointAtTheButtonsTheyAskFor) {
    struct Case {
        const char* hand;
        const char* button;
    };
    const Case cases[] = {
        {"TutorialCanvas/WorkerPanelHand", "InterfaceManager/employeeButton"},
        {"TutorialCanvas/WorkerManageItemDecreaseButton", "UIWorkerManagePanel/WoodFactory/decreaseButton"},
        {"TutorialCanvas/WorkerManageItemIncreaseButton", "UIWorkerManagePanel/WoodFactory/increaseButton"},
        {"TutorialCanvas/coalMineTutorialHand", "InterfaceManager/resourceButton"},
    };
    const engine::Scene& scene = game->GetScene();
    Show(Must(engine::PickByPath(scene, "UIWorkerManagePanel/canvasGroup")), true);
    Must(engine::PickByPath(scene, "UIWorkerManagePanel/WoodFactory")).SetActive(true);
    // All hands are on together, along with the worker panel and its row, so every box is measured
    // in one and the same layout.
    for (const Case& c : cases) Must(engine::PickByPath(scene, c.hand)).SetActive(true);
    Run(0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const engine::Box2 hand =
            Must(engine::FindUi<engine::UiRect>(Must(engine::PickByPath(scene, c.hand)))).ScreenBox();
        const engine::Box2 button =
            Must(engine::FindUi<engine::UiRect>(Must(engine::PickByPath(scene, c.button)))).ScreenBox();
        // Beside or above it, close enough that nothing else lies between.
        const engine::Vec2 gap =
            glm::max(glm::max(hand.min - button.max, button.min - hand.max), engine::Vec2(0.0f));
        // On each axis the gap is the free space between the boxes, or 0 where they overlap. A
        // hand at x 100 to 150 and a button at x 180 to 260, level with each other, give (30, 0),
        // so 30, which passes. Overlapping boxes give 0 and pass as well.
        EXPECT_LT(glm::length(gap), 80.0f) << c.button;
        // And not over another button of the HUD that it could be read as pointing at.
        const engine::Button* under = testsupport::ButtonAt(*game, hand.Center());
        // Nothing under the hand is fine, and so is the button it asks for. The message reads
        // `under` without a check, which holds because it is built only on failure, and failure
        // needs a button there.
        EXPECT_TRUE(!under || &under->GetGameObject() == engine::PickByPath(scene, c.button))
            << "over " << under->GetGameObject().GetName();
    }
}

}  // namespace
