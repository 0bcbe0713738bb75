// Worker management in the real main scene: the rows shown from the sold flags and the purchases,
// the plus and minus rules with their tutorial steps, the head counts and the header that waits
// for the next purchase, and the building panels' worker tab.

#include "UiFixture.h"

#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/VillagerModels.h"
#include "game/ui/UIManageItem.h"
#include "game/ui/UIWorkerManagePanel.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/VillagerHooks.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

constexpr const char* PANEL = "UIWorkerManagePanel";
constexpr const char* WOOD_PANEL = "UIWoodFactoryPanel";

// Adds lookups for the panel's rows, a lumberjack ready to take workers, and counters in place of
// the tutorial's calls.
class WorkerPanelTest : public UiFixture {
protected:
    UIWorkerManagePanel& Panel() const { return Must(Manager().GetWorkerPanel()); }
    // The rows are found by object name, which here is the building kind's name, such as
    // WoodFactory. The test stops if the object carries no UIManageItem.
    UIManageItem& Row(const std::string& name) const {
        return Must(Widget(PANEL, name).GetComponent<UIManageItem>());
    }
    // A row's name stands where a panel's name usually does, so the search starts at the row. The
    // rows share widget names such as workerCountText, and a search from the panel couldn't tell
    // them apart.
    engine::GameObject& RowWidget(const std::string& row, const std::string& name) const {
        return Widget(row, name);
    }
    // A sold lumberjack at `level` with no workers, its row shown as the purchase shows it.
    WoodFactoryComponent& SoldLumberjack(int level) {
        // Raises the building level by level, then empties it and dispatches the purchase event
        // that makes its row appear. The loop ends only because every call raises the level.
        WoodFactoryComponent& lumberjack = Lumberjack();
        while (lumberjack.GetLevel() < level) lumberjack.BuyAndUpgradeRefuge();
        // Ten is more than the four worker slots, so the count ends at zero however many workers
        // the building had.
        lumberjack.DecreaseWorker(10);
        EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(lumberjack.GetId(), false));
        Run(0.05);
        return lumberjack;
    }
    int Workers(const BuildComponent& building) const { return *building.Record().CurrentWorkerCount; }
    // Counts the icons numbered 0 to 3, one for each of the four slots in a row. The prefix picks
    // the set of icons, so all four must exist under it.
    int ShownIcons(const std::string& row, const std::string& prefix) const {
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            if (RowWidget(row, prefix + std::to_string(i)).ActiveSelf()) ++shown;
        return shown;
    }
    // Counts the tutorial calls the panel makes.
    void CountTutorialCalls() {
        // Clears the counters first, because a test may call this once for each of its cases. The
        // hooks are replaced, so the tutorial's own reactions don't run, and they hold this
        // fixture's address, so they must not be called after it is gone.
        increaseHints = tours = diningHallSteps = 0;
        Interface().showManageItemIncreaseButton = [this] { ++increaseHints; };
        Interface().showWoodWorkerAndWoodStackArea = [this] { ++tours; };
        Interface().buildDiningHallText = [this](engine::Behaviour&) { ++diningHallSteps; };
    }
    nlohmann::json PlayerFile() const {
        // Reads the file from disk and not the player in memory, so a value found here has really
        // been saved.
        std::ifstream in(folder / "player_data.json");
        return nlohmann::json::parse(in);
    }
    int increaseHints = 0;
    int tours = 0;
    int diningHallSteps = 0;
};

}  // namespace

// Opens and closes the panel in a village where nothing is sold. With no buildings at work, the
// rows are hidden, the sick count is a dash instead of a zero, and the header reads zero of zero.
TEST_F(WorkerPanelTest, TheEmployeeButtonShowsThePanelAndAFreshVillageShowsNoRow) {
    EXPECT_EQ(Alpha(PANEL), 0.0f);
    Manager().OpenWorkerManagePanel();
    Run(0.05);
    EXPECT_EQ(Alpha(PANEL), 1.0f);
    EXPECT_TRUE(ThePlayer().ClickWorkerPanelButton);
    for (const auto& row : Panel().GetManageItems())
        EXPECT_FALSE(Must(row.Get()).GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(PANEL, "hastaCount"), "-") << "no hospital yet";
    EXPECT_EQ(Text(PANEL, "headerPanelText"), "0/0");
    Panel().ClosePanel();
    Run(0.05);
    EXPECT_EQ(Alpha(PANEL), 0.0f);
}

// A row can appear in two ways, and both are tested: by the purchase event during play, while the
// building isn't yet sold, and at a start from the sold flag in the save.
TEST_F(WorkerPanelTest, ARowShowsAtItsBuildingsFirstPurchaseAndAtStartOnceSold) {
    DiningHallComponent& hall = Must(Level().GetAllDiningComponents().at(0).Get());
    EventService::Dispatch(BuyAndUpgradeDiningHallEvent(hall.GetId(), false));
    EXPECT_TRUE(Row("DiningHall").GetGameObject().ActiveSelf()) << "shown when the purchase starts";
    EXPECT_TRUE(Row("DiningHall").IsOpen());
    EXPECT_FALSE(Row("Hospital").GetGameObject().ActiveSelf()) << "only its own kind";

    // A second start: the row of a sold building is there at once, an unsold one's is not.
    *hall.Record().IsSold = true;
    // The flag must be on disk before the restart, since the new start reads it from there. After
    // that the rows are looked up again, because the old references belong to the previous start.
    hall.SaveData();
    Restart();
    EXPECT_TRUE(Row("DiningHall").GetGameObject().ActiveSelf());
    EXPECT_FALSE(Row("WoodFactory").GetGameObject().ActiveSelf());
}

// Each case starts from a sold level 2 lumberjack without workers and may then take away one
// condition. A plus that is accepted adds one worker and ends the tutorial step; a refused one
// must change neither.
TEST_F(WorkerPanelTest, PlusAddsAWorkerOnlyToASoldBuildingBelowItsCapacity) {
    struct Case {
        const char* name;
        std::function<void(WoodFactoryComponent&)> setUp;
        bool added;
    };
    const std::vector<Case> cases = {
        {"sold, room left", [](WoodFactoryComponent&) {}, true},
        {"not sold", [](WoodFactoryComponent& b) { *b.Record().IsSold = false; }, false},
        {"at its capacity",
         [](WoodFactoryComponent& b) {
             while (*b.Record().CurrentWorkerCount < b.GetCurrentMaksWorkerCapacity()) b.IncreaseWorker(1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Called again for every case, so the counters start at zero and a call from the case
        // before can't be counted.
        CountTutorialCalls();
        WoodFactoryComponent& lumberjack = SoldLumberjack(2);
        ASSERT_GE(lumberjack.GetCurrentMaksWorkerCapacity(), 1);
        c.setUp(lumberjack);
        // Read after the case's change, because the capacity case fills the building first and the
        // count must then stay at that full number.
        const int before = Workers(lumberjack);
        Row("WoodFactory").IncreaseWorkerInAnyBuild();
        EXPECT_EQ(Workers(lumberjack), before + (c.added ? 1 : 0));
        EXPECT_EQ(ThePlayer().ClickWorkerItemDecreaseAndIncreaseButton, c.added)
            << "a refusal is no tutorial step";
        EXPECT_EQ(tours, c.added ? 1 : 0);
        EXPECT_EQ(diningHallSteps, c.added ? 1 : 0);
        if (c.added) {
            // The 4 is the number of slots in the row, not the building's present capacity, which
            // may be lower.
            EXPECT_EQ(Text("WoodFactory", "workerCountText"), "1/4");
            EXPECT_EQ(ShownIcons("WoodFactory", "workerGreenImage"), 1);
            EXPECT_EQ(PlayerFile()["ClickWorkerItemDecreaseAndIncreaseButton"], true);
            // A second plus adds a worker as before, but the flag is already set, so the
            // tutorial's call is not made again.
            Row("WoodFactory").IncreaseWorkerInAnyBuild();
            EXPECT_EQ(Workers(lumberjack), before + 2);
            EXPECT_EQ(tours, 1) << "the step ends once";
        }
    }
}

// Presses minus twice with one plus between them. The first minus finds no worker and still moves
// the hint; the plus sets the player's flag, so the second minus removes a worker and leaves the
// hint count at 1.
TEST_F(WorkerPanelTest, MinusRemovesAWorkerAndMovesTheHintToPlusUntilTheFirstPlus) {
    CountTutorialCalls();
    WoodFactoryComponent& lumberjack = SoldLumberjack(2);
    Row("WoodFactory").DecreaseWorkerInAnyBuild();
    EXPECT_EQ(Workers(lumberjack), 0) << "nothing to remove";
    EXPECT_EQ(increaseHints, 1) << "the hint moves all the same";

    Row("WoodFactory").IncreaseWorkerInAnyBuild();
    ASSERT_EQ(Workers(lumberjack), 1);
    Row("WoodFactory").DecreaseWorkerInAnyBuild();
    EXPECT_EQ(Workers(lumberjack), 0);
    EXPECT_EQ(Text("WoodFactory", "workerCountText"), "0/4");
    EXPECT_EQ(ShownIcons("WoodFactory", "workerGreenImage"), 0);
    EXPECT_EQ(increaseHints, 1) << "the flag is set now";
}

// The panel has counts that follow each press and a header that is written only at a purchase. The
// test changes the workers between two header updates and compares both.
TEST_F(WorkerPanelTest, PlusAndMinusCountAtOnceWhileTheHeaderWaitsForAPurchase) {
    WoodFactoryComponent& lumberjack = SoldLumberjack(2);
    // Two workers are added below, so the building must have room for both, or the second plus
    // would be refused.
    ASSERT_GE(lumberjack.GetCurrentMaksWorkerCapacity(), 2);
    ThePlayer().TotalWorkerCount += 3;  // resting workers elsewhere
    Panel().UpdateHeaderWorker();
    // Kept as text so that the check below compares with what the header showed before the
    // presses, whatever that was.
    const std::string header = Text(PANEL, "headerPanelText");
    Row("WoodFactory").IncreaseWorkerInAnyBuild();
    Row("WoodFactory").IncreaseWorkerInAnyBuild();
    EXPECT_EQ(Text(PANEL, "calisanCount"), "2");
    // A plus raises the total along with the working count: 3 + 2 = 5 in all, of which 2 work, so
    // 3 are left over. A press must therefore not change this number.
    EXPECT_EQ(Text(PANEL, "dinleniyorCount"), "3");
    EXPECT_EQ(Text(PANEL, "headerPanelText"), header) << "stale until the next purchase";
    EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(lumberjack.GetId(), false));
    // The event makes the header catch up: 2 at work out of the total of 5.
    EXPECT_EQ(Text(PANEL, "headerPanelText"), "2/5");
    Row("WoodFactory").DecreaseWorkerInAnyBuild();
    EXPECT_EQ(Text(PANEL, "calisanCount"), "1");
    // The minus lowers both counts, to 1 and 4, and the difference is again 3.
    EXPECT_EQ(Text(PANEL, "dinleniyorCount"), "3");
}

// Puts three villagers into the scene by hand, the first and third of them sick, and gives the
// player a wrong stored count of 7. The panel must count the villagers themselves and correct the
// stored number.
TEST_F(WorkerPanelTest, TheSickCountIsTheLiveSickVillagersOnceTheHospitalIsOpen) {
    GameManager& manager = Must(GameManager::Registered());
    const std::vector<bool> sick = {true, false, true};
    for (size_t i = 0; i < sick.size(); ++i) {
        engine::GameObject* object = game->GetScene().CreateObject("Villager" + std::to_string(i));
        HumanComponent* human = object->AddComponent<HumanComponent>();
        auto record = std::make_shared<HumanModel>();
        record->ID = 500 + static_cast<int>(i);
        record->IsSick = sick[i];
        human->UpdateHumanModel(record);
        // The count goes over the manager's list, so a villager that is only in the scene would
        // not be found.
        manager.GetHumanComponents().push_back(engine::HandleOf(*human));
    }
    ThePlayer().TotalHastaCount = 7;  // out of step
    Panel().ShowHastaCount();
    // Two villagers are sick already, but the count stays a dash until the hospital is open.
    EXPECT_EQ(Text(PANEL, "hastaCount"), "-");
    ThePlayer().IsHospitalOpen = true;
    VillagerHooks().showHastaCount();  // as a villager's bunk starts
    EXPECT_EQ(Text(PANEL, "hastaCount"), "2");
    EXPECT_EQ(ThePlayer().TotalHastaCount, 2);
    // Destroys the first villager, one of the two sick ones, so the count has to fall from 2 to 1.
    // A healthy one would leave it unchanged and prove nothing.
    game->GetScene().Destroy(&Must(manager.GetHumanComponents().front().Get()).GetGameObject());
    // Lets a frame pass, so that the destruction is done before the count is made again.
    Run(0.02);
    Panel().ShowHastaCount();
    EXPECT_EQ(Text(PANEL, "hastaCount"), "1") << "a villager gone is no longer counted";
}

// Follows the tab from before its first opening, through an opening with one worker, to a minus
// pressed in the other panel. The slots are then checked one by one against the worker count and
// the capacity.
TEST_F(WorkerPanelTest, TheWorkerTabShowsLockedSlotsFromTheCapacityAndAWorkerPerTakenSlot) {
    WoodFactoryComponent& lumberjack = SoldLumberjack(2);
    const int capacity = lumberjack.GetCurrentMaksWorkerCapacity();
    ASSERT_GE(capacity, 1);
    // A capacity from 1 to 3 gives at least one usable slot and one locked slot. With 4, no slot
    // would be locked and half of the test would check nothing.
    ASSERT_LT(capacity, 4);
    // A plus before the panel was ever opened leaves the tab alone.
    Row("WoodFactory").IncreaseWorkerInAnyBuild();
    // One worker is already in the building, yet the tab still reads zero: it has no current
    // building before its first opening.
    EXPECT_EQ(Text(WOOD_PANEL, "workerCount"), "0/4");

    EventService::Dispatch(OpenWoodFactoryPanelEvent(&lumberjack));
    LumberjackPanel().OpenWorkerContainer();
    EXPECT_TRUE(Widget(WOOD_PANEL, "workerContainer").ActiveSelf());
    EXPECT_FALSE(Widget(WOOD_PANEL, "upgradeFurnitureContainer").ActiveSelf());
    EXPECT_FALSE(Widget(WOOD_PANEL, "upgradeBuildContainer").ActiveSelf());
    EXPECT_EQ(Text(WOOD_PANEL, "workerCount"), "1/4");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        // A slot has three states. Below the worker count it shows a worker, from the capacity on
        // it shows the lock, and between the two it shows neither. With 1 worker and a capacity of
        // 2, slot 0 has the worker, slot 1 is free, and slots 2 and 3 are locked.
        EXPECT_EQ(Widget(WOOD_PANEL, "workerOpenImage" + n).ActiveSelf(), i < 1);
        EXPECT_EQ(Widget(WOOD_PANEL, "workerCloseImage" + n).ActiveSelf(), i >= capacity);
    }
    // The rows' buttons refresh the tab of a panel that has its building.
    Row("WoodFactory").DecreaseWorkerInAnyBuild();
    EXPECT_EQ(Text(WOOD_PANEL, "workerCount"), "0/4");
    EXPECT_FALSE(Widget(WOOD_PANEL, "workerOpenImage0").ActiveSelf());
}

// Each working kind names the first building of that kind in the registry; the hut and the
// campfire have no workers and name none.
TEST_F(WorkerPanelTest, EachRowWorksOnTheFirstBuildingOfItsOwnKind) {
    // Pairs a kind with the very object expected for it; a null pointer stands for a kind without
    // workers.
    struct Case {
        EFurnitureType type;
        BuildComponent* first;
    };
    const Case cases[] = {
        {EFurnitureType::DINING_HALL, Level().GetAllDiningComponents().at(0).Get()},
        {EFurnitureType::HOSPITAL, Level().GetAllHospitalComponents().at(0).Get()},
        {EFurnitureType::IRON_FACTORY, Level().GetAllIronFactoryComponents().at(0).Get()},
        {EFurnitureType::WATER_TANK, Level().GetAllWaterTankComponents().at(0).Get()},
        {EFurnitureType::WOOD_FACTORY, Level().GetAllWoodFactoryComponents().at(0).Get()},
        {EFurnitureType::COAL_MINE, Level().GetAllCoalMineComponents().at(0).Get()},
        {EFurnitureType::REFUGE, nullptr},
        {EFurnitureType::CAMP_FIRE, nullptr},
        {EFurnitureType::NONE, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstWorkingBuilding(c.type), c.first) << static_cast<int>(c.type);
    // The six rows of the panel, each bound to its kind's.
    int rows = 0;
    for (const auto& handle : Panel().GetManageItems()) {
        UIManageItem& row = Must(handle.Get());
        // Refreshes the row first, so that it has looked up its building before that is compared.
        row.UpdateWorkers();
        EXPECT_EQ(row.GetBuilding(), FirstWorkingBuilding(row.GetFurnitureType()))
            << row.GetGameObject().GetName();
        // Checked separately, because for a row of a kind without workers both sides of the
        // comparison above would be null and would still agree.
        EXPECT_NE(row.GetBuilding(), nullptr) << row.GetGameObject().GetName();
        ++rows;
    }
    // Guards the loop: with an empty list none of its checks would run and the test would pass
    // without having looked at a row.
    EXPECT_EQ(rows, 6);
}
