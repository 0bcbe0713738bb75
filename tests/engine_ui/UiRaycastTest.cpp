/*
 * Checks which element a ray at a screen point hits, and that the draw list stacks elements the
 * same way. The tests build canvases and elements through the fixture, change their order or
 * switches, and ask again. Raycasts report the topmost element first, while the draw list runs
 * from back to front. Sort order ranks canvases, sibling order ranks elements inside one, and
 * groups further up the tree affect alpha and ray blocking.
 */
#include "UiFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

using namespace engine;

namespace {

const Layout FULL{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
// Centred on CENTRE, this covers x from 440 to 640 and y from 860 to 1060.
const Layout MIDDLE{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}};
const Vec2 CENTRE{540, 960};

class UiRaycastTest : public UiFixture {
protected:
    // The skip argument names a layer to leave out. A raycast that found nothing gives a hit that
    // tests false.
    std::string HitName(Vec2 point, std::string_view skip = {}) {
        const UiHit hit = ui.Raycast(point, skip);
        return hit ? hit.object->GetName() : "none";
    }
    // Made before the test body runs, so it is older than the canvases a test adds.
    GameObject* canvas = MakeCanvas("Hud");
};

TEST_F(UiRaycastTest, TheLaterSiblingIsOnTopAndTheJoystickLayerIsSkipped) {
    GameObject* joystickArea = MakeElement("JoystickArea", canvas, FULL);
    joystickArea->SetLayer("Joystick");
    EXPECT_EQ(HitName(CENTRE), "JoystickArea");
    EXPECT_EQ(HitName(CENTRE, "Joystick"), "none");

    MakeElement("Back", canvas, MIDDLE);
    GameObject* front = MakeElement("Front", canvas, MIDDLE);
    // Anchored and pivoted at Front's minimum corner, it spans 440 to 490 by 860 to 910, which
    // holds (445, 865) but not CENTRE.
    MakeElement("Child", front, Layout{{0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 0}});
    EXPECT_EQ(HitName(CENTRE, "Joystick"), "Front");
    EXPECT_EQ(HitName({445, 865}, "Joystick"), "Child") << "a child draws over its parent";
    EXPECT_EQ(HitName({100, 100}, "Joystick"), "none");
    EXPECT_EQ(HitName({100, 100}), "JoystickArea");

    // The siblings were JoystickArea, Back, Front; moving Front to 1 pushes Back to 2, on top.
    front->GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(HitName(CENTRE, "Joystick"), "Back");

    // No layer is skipped here, so the joystick area behind the two panels is the third hit.
    const std::vector<UiHit> all = ui.RaycastAll(CENTRE);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object->GetName(), "Back");
    EXPECT_EQ(all[2].object->GetName(), "JoystickArea");
}

TEST_F(UiRaycastTest, AHigherSortOrderCanvasIsOnTopWhateverItsAge) {
    GameObject* popups = MakeCanvas("Popups", 5);
    MakeElement("Popup", popups, MIDDLE);
    MakeElement("Hud element", canvas, MIDDLE);
    EXPECT_EQ(HitName(CENTRE), "Popup");
    Canvas* popupsCanvas = popups->GetComponent<Canvas>();
    ASSERT_NE(popupsCanvas, nullptr);
    // Now below Hud's 0, so the other canvas wins.
    popupsCanvas->SetSortOrder(-1);
    EXPECT_EQ(HitName(CENTRE), "Hud element");
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitName(CENTRE), "Popup") << "a switched-off canvas shows and catches nothing";
}

TEST_F(UiRaycastTest, WhatLetsARayThrough) {
    GameObject* under = MakeElement("Under", canvas, MIDDLE);
    GameObject* panel = MakeElement("Panel", canvas, FULL, false);
    GameObject* cover = MakeElement("Cover", panel, MIDDLE);
    auto* group = panel->AddComponent<UiGroup>();

    struct Case {
        const char* what;
        float alpha;
        bool blocks;
        bool ignoreParents;
        const char* expected;
    };
    const Case cases[] = {
        {"a visible blocking group", 1.0f, true, false, "Cover"},
        {"a transparent group still blocks while it blocks rays", 0.0f, true, false, "Cover"},
        {"a transparent group that stops blocking lets the ray through", 0.0f, false, false, "Under"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group->SetAlpha(c.alpha);
        group->SetBlocksRays(c.blocks);
        EXPECT_EQ(HitName(CENTRE), c.expected);
    }

    // The parent group's ray blocking holds below, unless a group cuts the chain.
    auto* own = cover->AddComponent<UiGroup>();
    // The last case left the panel's group not blocking, and the new group's own blocking does not
    // override that.
    EXPECT_EQ(HitName(CENTRE), "Under");
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitName(CENTRE), "Cover");
    own->SetIgnoreParentGroups(false);

    // Blocking is restored first, so the graphic's own switch is the only cause of the next
    // result; the switches below are set back for the same reason.
    group->SetBlocksRays(true);
    cover->GetComponent<Image>()->SetRayTarget(false);
    EXPECT_EQ(HitName(CENTRE), "Under") << "a graphic that is no ray target";
    cover->GetComponent<Image>()->SetRayTarget(true);
    cover->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitName(CENTRE), "Under") << "a switched-off graphic";
    cover->GetComponent<Image>()->SetEnabled(true);
    panel->SetActive(false);
    EXPECT_EQ(HitName(CENTRE), "Under") << "an inactive panel";
    under->SetActive(false);
    EXPECT_EQ(HitName(CENTRE), "none");
}

TEST_F(UiRaycastTest, GroupsCombineDownTheTree) {
    GameObject* panel = MakeElement("Panel", canvas, FULL, false);
    GameObject* row = MakeElement("Row", panel, MIDDLE, false);
    GameObject* icon = MakeElement("Icon", row, MIDDLE);
    panel->AddComponent<UiGroup>()->SetAlpha(0.5f);
    auto* rowGroup = row->AddComponent<UiGroup>();
    rowGroup->SetAlpha(0.5f);
    rowGroup->SetInteractable(false);
    // Alphas multiply down the tree, 0.5 * 0.5 = 0.25. One group that is not interactable is
    // enough to turn the icon off, and blocking stays true because neither group cleared it.
    const GroupState state = GroupStateOf(*icon);
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
    EXPECT_FALSE(state.interactable);
    EXPECT_TRUE(state.blocksRays);

    rowGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(GroupStateOf(*icon).alpha, 0.5f) << "a switched-off group counts as absent";

    const std::vector<UiDrawItem> items = ui.BuildDrawList();
    // Panel and Row were made without an image, so Icon is the only thing drawn.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].color.w, 0.5f) << "the draw list carries the groups' alpha";
}

TEST_F(UiRaycastTest, TheDrawListFollowsTheOrderOfTheRaycast) {
    GameObject* popups = MakeCanvas("Popups", 1);
    MakeElement("Top", popups, MIDDLE);
    MakeElement("Back", canvas, MIDDLE);
    GameObject* text = MakeElement("Text", canvas, MIDDLE, false);
    text->AddComponent<Label>()->SetText("12");
    GameObject* sign = MakeCanvas("Sign", 9, true);
    MakeElement("SignBoard", sign, MIDDLE);

    std::vector<std::string> order;
    for (const UiDrawItem& item : ui.BuildDrawList()) {
        // An item without an image is read as a label; the cast gives both branches a common type.
        const Component* c = item.image ? static_cast<const Component*>(item.image) : item.label;
        order.push_back(c->GetGameObject().GetName() + (item.worldSpace ? " (world)" : ""));
    }
    // The world-space canvas is drawn first in spite of its sort order, so Sign's 9 does not lift
    // it above Popups' 1.
    EXPECT_EQ(order, (std::vector<std::string>{"SignBoard (world)", "Back", "Text", "Top"}));
}

}  // namespace
