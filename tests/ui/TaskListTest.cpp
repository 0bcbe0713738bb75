// The task list in the real main scene: the rows the start makes from the buildings' real levels,
// their prizes, the re-tests after a level-up with the HUD icon, collecting, and the camera peek
// that outlives the row it was asked from.

#include "UiFixture.h"

#include "engine/camera/VirtualCamera.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/core/CameraManager.h"
#include "game/ui/TaskComponent.h"
#include "game/ui/UITaskSystemPanel.h"

#include <string>
#include <vector>

using namespace TRUV;

namespace {

constexpr const char* TASKS = "UITaskSystemPanel";
// The icon's state is told by its sprite, and these are the two values Sprite gives for it: the
// first while a done row waits to be collected, the second while none does.
constexpr const char* OPEN_ICON = "#F2C94C";
constexpr const char* CLOSED_ICON = "#7F8C8D";

// Adds lookups that start from a building or a row, since the rows are made while the game runs
// and are found through the panel's active list rather than by a fixed name.
class TaskListTest : public UiFixture {
protected:
    UITaskSystemPanel& Tasks() const { return Must(Manager().GetTaskSystemPanel()); }
    // Returns a list so that a test can tell no row from one or several. A handle whose row is
    // gone gives null and is skipped. The pointers are plain, so they must be fetched again after
    // a restart.
    std::vector<TaskComponent*> RowsOf(const BuildComponent& building) const {
        std::vector<TaskComponent*> rows;
        for (const auto& row : Tasks().GetAllActiveTaskComponents())
            if (TaskComponent* r = row.Get(); r && r->GetBuildComponent() == &building) rows.push_back(r);
        return rows;
    }
    // Looks only at the row's direct children. A name that isn't there gives a text no label is
    // expected to hold, so the comparison fails with a readable value.
    static std::string RowText(const TaskComponent& row, const std::string& name) {
        for (engine::Transform* child : row.GetGameObject().GetTransform().Children())
            if (child->GetGameObject().GetName() == name)
                return Must(child->GetGameObject().GetComponent<engine::Label>()).GetText();
        return "<none>";
    }
    // A child that isn't there counts as not shown, the same as one that is switched off.
    static bool RowShows(const TaskComponent& row, const std::string& name) {
        for (engine::Transform* child : row.GetGameObject().GetTransform().Children())
            if (child->GetGameObject().GetName() == name) return child->GetGameObject().ActiveSelf();
        return false;
    }
    DiningHallComponent& DiningHall() const {
        return testsupport::ShownAndOpen(testsupport::FirstOf(Level().GetAllDiningComponents()));
    }
    // Campfire at 2, lumberjack and dining hall at 1, saved; then a new start.
    void LaggingVillage() {
        // The restart is what matters: rows are made at the start from the saved levels, so the
        // raises have to be saved before it. References taken earlier belong to the old start,
        // which is why the tests look up buildings and rows only after this call.
        CampFire().RaiseByDevelopmentKey();
        CampFire().RaiseByDevelopmentKey();
        Lumberjack().RaiseByDevelopmentKey();
        DiningHall().RaiseByDevelopmentKey();
        Run(0.05);
        Restart();
    }
};

}  // namespace

// Follows the single row of a new game from the start to its collection. The prize is paid and the
// row leaves the active list, which brings up the hint the next time the panel opens.
TEST_F(TaskListTest, ANewGameStartsWithOneCampfireRowCollectableAtOnce) {
    const auto& rows = Tasks().GetAllActiveTaskComponents();
    ASSERT_EQ(rows.size(), 1u);
    TaskComponent& row = Must(rows.front().Get());
    EXPECT_EQ(row.GetBuildComponent(), &CampFire());
    EXPECT_EQ(RowText(row, "taskText"), "Upgrade Camp Fire to 1");
    EXPECT_EQ(RowText(row, "prizeText"), "10");
    EXPECT_TRUE(RowShows(row, "taskCompleteButton"));
    EXPECT_FALSE(RowShows(row, "showButton"));

    const float diamonds = ThePlayer().Diamond;
    row.Complete();
    Run(0.05);
    EXPECT_EQ(ThePlayer().Diamond, diamonds + 10);
    EXPECT_TRUE(Tasks().GetAllActiveTaskComponents().empty());
    Tasks().OpenPanel();
    EXPECT_TRUE(Widget(TASKS, "upgradeCampFireText").ActiveSelf()) << "no row left: the hint";
}

TEST_F(TaskListTest, TheStartsRowsReadEveryBuildingsRealLevel) {
    LaggingVillage();
    // The casts give the two different components one common type, which the braced list needs.
    for (BuildComponent* building :
         {static_cast<BuildComponent*>(&Lumberjack()), static_cast<BuildComponent*>(&DiningHall())}) {
        SCOPED_TRACE(building->BuildName);
        const std::vector<TaskComponent*> rows = RowsOf(*building);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(RowText(*rows[0], "taskText"), "Upgrade " + building->BuildName + " to 2");
        // The prize goes with the target level: the new game's row to level 1 pays 10, and these
        // rows to level 2 pay 20.
        EXPECT_EQ(RowText(*rows[0], "prizeText"), "20") << "level 1, though it starts after the campfire";
        EXPECT_EQ(rows[0]->GetPrize(), 20);
        EXPECT_FALSE(rows[0]->IsDone());
        EXPECT_TRUE(RowShows(*rows[0], "showButton"));
        EXPECT_FALSE(RowShows(*rows[0], "taskCompleteButton"));
    }
    EXPECT_TRUE(RowsOf(CampFire()).empty()) << "buildings lag: no campfire row";
}

// Finishes the two rows one after the other and collects them in the same order. The completed
// list must grow by one at each level-up, and the icon must stay open until the last done row is
// collected.
TEST_F(TaskListTest, ALevelUpReTestsEveryRowAndTheIconTellsADoneRowWaits) {
    LaggingVillage();
    EXPECT_EQ(Sprite(TASKS, "taskIcon"), CLOSED_ICON);
    TaskComponent& lumberjackRow = Must(RowsOf(Lumberjack()).at(0));
    TaskComponent& hallRow = Must(RowsOf(DiningHall()).at(0));
    const float diamonds = ThePlayer().Diamond;
    // Collecting a row too early must pay nothing and must leave the row in place, because it is
    // finished and collected further down.
    lumberjackRow.Complete();
    EXPECT_EQ(ThePlayer().Diamond, diamonds) << "not done: nothing paid";

    Lumberjack().RaiseByDevelopmentKey();
    Run(0.05);
    EXPECT_TRUE(lumberjackRow.IsDone());
    EXPECT_FALSE(hallRow.IsDone());
    EXPECT_EQ(Sprite(TASKS, "taskIcon"), OPEN_ICON);
    EXPECT_EQ(Tasks().GetAllCompletedTaskComponents().size(), 1u);

    // A later row done at the next level-up is still found and listed once.
    DiningHall().RaiseByDevelopmentKey();
    Run(0.05);
    // Each level-up tests all the rows again, the lumberjack's done one included, so a count of 2
    // also shows that it was not added a second time.
    EXPECT_EQ(Tasks().GetAllCompletedTaskComponents().size(), 2u);

    lumberjackRow.Complete();
    Run(0.05);
    EXPECT_EQ(ThePlayer().Diamond, diamonds + 20);
    EXPECT_EQ(Sprite(TASKS, "taskIcon"), OPEN_ICON) << "the dining hall's row still waits";
    hallRow.Complete();
    Run(0.05);
    EXPECT_EQ(ThePlayer().Diamond, diamonds + 40);
    EXPECT_EQ(Sprite(TASKS, "taskIcon"), CLOSED_ICON);
}

// The cameras are told apart by priority: the one in use has 10 and the one put aside 0. The test
// starts a peek, collects its row while it runs and checks that the follow camera still comes
// back.
TEST_F(TaskListTest, APeekShowsTheBuildingOnceAndComesBackEvenWhenItsRowIsCollected) {
    LaggingVillage();
    engine::VirtualCamera& follow = Must(Must(CameraManager::Registered()).GetVirtualCamera());
    engine::VirtualCamera& lumberjackCamera = Must(Lumberjack().TourCamera.Get());
    engine::VirtualCamera& hallCamera = Must(DiningHall().TourCamera.Get());
    TaskComponent& lumberjackRow = Must(RowsOf(Lumberjack()).at(0));
    TaskComponent& hallRow = Must(RowsOf(DiningHall()).at(0));
    Tasks().OpenPanel();
    Run(0.05);

    // The priorities and IsShow change within the call, so they are checked at once; the list's
    // alpha is read only after some frames have run.
    lumberjackRow.Show();
    EXPECT_TRUE(Tasks().IsShow);
    EXPECT_EQ(lumberjackCamera.GetPriority(), 10);
    EXPECT_EQ(follow.GetPriority(), 0);
    Run(0.05);
    EXPECT_EQ(Alpha(TASKS), 0.0f) << "the peek closes the list";
    hallRow.Show();
    EXPECT_NE(hallCamera.GetPriority(), 10) << "a second peek while one runs is ignored";

    // The row the peek came from is collected halfway.
    Lumberjack().RaiseByDevelopmentKey();
    Run(0.05);
    lumberjackRow.Complete();
    // With the two short runs before it, this makes 1.7 seconds since the peek began. The cameras
    // are back by then, but IsShow holds until the further second has passed, at 2.7 seconds at
    // the latest.
    Run(1.6);
    EXPECT_EQ(follow.GetPriority(), 10);
    EXPECT_EQ(lumberjackCamera.GetPriority(), 0);
    EXPECT_TRUE(Tasks().IsShow) << "a second peek waits a second more";
    Run(1.0);
    EXPECT_FALSE(Tasks().IsShow);
}
