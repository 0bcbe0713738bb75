// Workers on the shipped village: requests that cost a villager only when a worker can be placed,
// removals from the last occupied slot, the start re-creating the saved workers, the workbenches'
// one worker, hiding during a countdown, and the snow worker's patrol and payments.

#include "MainSceneFixture.h"
#include "tests/buildings/EventCounter.h"

#include "engine/anim/AnimationController.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/MeshComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/WorkerComponent.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::Must;

namespace {

class WorkerTest : public testsupport::MainSceneFixture {
protected:
    // Looks the mine up and opens it again on each call, so it also serves after a restart. A
    // reference kept from before Stop() is dangling and must be replaced by a new call.
    CoalMineComponent& StoneMine() const {
        return testsupport::ShownAndOpen(testsupport::FirstOf(Level().GetAllCoalMineComponents()));
    }
    WaterTankComponent& WaterTank() const {
        return testsupport::ShownAndOpen(testsupport::FirstOf(Level().GetAllWaterTankComponents()));
    }
    // Buys one level at a time and does nothing at or above the target. Each purchase has to raise
    // the level at once, since no frame runs inside the loop and it would otherwise not end. The
    // few frames afterwards let new workers start.
    void RaiseTo(BuildComponent& building, int level) {
        while (building.GetLevel() < level) building.BuyAndUpgradeRefuge();
        Run(0.05);
    }
    // Villagers as the villagers' start leaves them: objects in the manager's list, records in
    // the player's.
    void AddVillagers(int count) {
        GameManager& manager = Must(GameManager::Registered());
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = game->GetScene().CreateObject("Villager" + std::to_string(nextId));
            HumanComponent* human = object->AddComponent<HumanComponent>();
            auto record = std::make_shared<HumanModel>();
            record->ID = nextId++;
            // The component and the player's list share one record, and the manager gets a handle
            // to the same component. A request can then be checked on both sides: the object that
            // leaves and the record that goes with it.
            human->UpdateHumanModel(record);
            ThePlayer().ActiveHumanModels.push_back(record);
            manager.GetHumanComponents().push_back(engine::HandleOf(*human));
        }
    }
    // The list may keep handles to villagers already destroyed. Those read as none and are
    // skipped, so the result is the number still in the scene, not the length of the list.
    int Villagers() const {
        int live = 0;
        for (const auto& human : Must(GameManager::Registered()).GetHumanComponents())
            if (!human.IsNone()) ++live;
        return live;
    }
    // Indexes come out in ascending order, so comparing with {0, 1, 2} checks which slots are
    // taken and not just how many.
    static std::vector<int> OccupiedSlots(const BuildComponent& building) {
        std::vector<int> out;
        const auto& slots = building.GetAllWorkSlots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (!Must(slots[i].Get()).isSlotEmpty()) out.push_back(static_cast<int>(i));
        return out;
    }
    // A missing file or field throws here, because a JSON null does not convert to int; the test
    // then fails instead of reading a 0.
    int SavedWorkers(const std::string& file) const { return File(file)["CurrentWorkerCount"].get<int>(); }
    // Gives each villager of a test its own number, used for both the object's name and the
    // record's ID: the first is Villager1000 with ID 1000.
    int nextId = 1000;
};

}  // namespace

TEST_F(WorkerTest, ARequestTakesOneVillagerOnlyWhenAWorkerCanBePlaced) {
    CoalMineComponent& mine = StoneMine();
    ASSERT_EQ(mine.GetAllWorkSlots().size(), 4u);
    RaiseTo(mine, 3);  // capacity 1 + 1 + 0 + 1
    ASSERT_EQ(mine.GetCurrentMaksWorkerCapacity(), 3);
    EXPECT_EQ(mine.GetCoalMineModel().CurrentWorkerCount, 1) << "the workbench brought one";
    AddVillagers(5);

    // One worker is there already, so of the three asked for only two fit under the capacity of 3.
    // The villagers still drop by one, from 5 to 4.
    mine.IncreaseWorker(3);
    EXPECT_EQ(mine.GetCoalMineModel().CurrentWorkerCount, 3) << "up to the capacity";
    EXPECT_EQ(Villagers(), 4) << "one villager per request, whatever the count";
    EXPECT_EQ(ThePlayer().ActiveHumanModels.size(), 4u);
    EXPECT_EQ(File("player_data")["ActiveHumanModels"]["$values"].size(), 4u);

    mine.IncreaseWorker(1);
    EXPECT_EQ(mine.GetCoalMineModel().CurrentWorkerCount, 3);
    EXPECT_EQ(Villagers(), 4) << "no villager leaves for a worker the capacity has no room for";

    RaiseTo(mine, 5);  // capacity 4
    // The capacity is now 4 with three workers placed, so one of the three requested is added and
    // one villager goes, from 4 to 3.
    mine.IncreaseWorker(3);
    EXPECT_EQ(mine.GetCoalMineModel().CurrentWorkerCount, 4);
    EXPECT_EQ(OccupiedSlots(mine), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Villagers(), 3);
    EXPECT_EQ(SavedWorkers("coal_mine_data0"), 4);
    EXPECT_EQ(File("player_data")["TotalWorkerCount"], 4);

    // Here the four slots are the limit: whatever capacity level 6 gives, a fifth worker has
    // nowhere to stand, so no villager may be taken.
    RaiseTo(mine, 6);
    mine.IncreaseWorker(1);
    EXPECT_EQ(mine.GetCoalMineModel().CurrentWorkerCount, 4) << "every slot is taken";
    EXPECT_EQ(Villagers(), 3);
}

TEST_F(WorkerTest, ARemovalEmptiesTheLastOccupiedSlotAndTheNextWorkerTakesTheFirstFree) {
    CoalMineComponent& mine = StoneMine();
    RaiseTo(mine, 3);
    mine.IncreaseWorker(2);
    ASSERT_EQ(OccupiedSlots(mine), (std::vector<int>{0, 1, 2}));
    // The worker of the middle slot is gone (destroyed by other means): its slot counts as free.
    WorkerComponent& middle = Must(Must(mine.GetAllWorkSlots()[1].Get()).GetWorkerComponent());
    // Destroyed directly, without DecreaseWorker, so the building's saved count still says 3
    // although two workers are left.
    game->GetScene().Destroy(&middle.GetGameObject());
    Run(0.05);

    // The handle is copied before the removal, as the slot may drop its own. The copy then tells
    // whether the worker itself has left the scene.
    const engine::Handle<WorkerComponent> last = Must(mine.GetAllWorkSlots()[2].Get()).workerComponent;
    mine.DecreaseWorker(1);
    EXPECT_TRUE(last.IsNone()) << "the removed worker leaves the scene";
    EXPECT_EQ(OccupiedSlots(mine), (std::vector<int>{0}));
    // The count goes from 3 to 2 while one worker is left on slot 0, since the destroyed one was
    // not taken off it. The next request fills slot 1, after which count, slots and active list
    // all agree on 2.
    EXPECT_EQ(mine.GetCoalMineModel().CurrentWorkerCount, 2);
    mine.IncreaseWorker(1);
    EXPECT_EQ(OccupiedSlots(mine), (std::vector<int>{0, 1}));
    EXPECT_EQ(mine.GetActiveWorkerComponents().size(), 2u);
}

TEST_F(WorkerTest, AStartPutsTheSavedWorkersOnTheFirstSlotsAndBringsDownACountTheyCannotHold) {
    CoalMineComponent& mine = StoneMine();
    RaiseTo(mine, 3);
    mine.IncreaseWorker(2);
    // Workers on B and C only.
    WorkerComponent& first = Must(Must(mine.GetAllWorkSlots()[0].Get()).GetWorkerComponent());
    game->GetScene().Destroy(&first.GetGameObject());
    // Destroying the worker did not lower the count, so it is set by hand. The save that follows
    // is needed because Stop() writes nothing.
    mine.GetCoalMineModel().CurrentWorkerCount = 2;
    mine.SaveData();
    Stop();
    Start();
    // Only the number of workers survives a restart, not their slots: two that stood on slots 1
    // and 2 come back on 0 and 1.
    EXPECT_EQ(OccupiedSlots(StoneMine()), (std::vector<int>{0, 1}));
    EXPECT_EQ(StoneMine().GetCoalMineModel().CurrentWorkerCount, 2);

    // Nine is more than both the capacity of 3 and the four slots. The player's total is raised to
    // match, so the start has to bring down two saved figures, each in its own file.
    StoneMine().GetCoalMineModel().CurrentWorkerCount = 9;
    StoneMine().SaveData();
    ThePlayer().TotalWorkerCount = 9;
    ThePlayer().SaveData();
    Stop();
    Start();
    EXPECT_EQ(OccupiedSlots(StoneMine()), (std::vector<int>{0, 1, 2})) << "the capacity of level 3";
    EXPECT_EQ(SavedWorkers("coal_mine_data0"), 3);
    EXPECT_EQ(File("player_data")["TotalWorkerCount"], 3);
}

TEST_F(WorkerTest, AWorkbenchBringsItsWorkerOnItsFirstOpeningOnly) {
    CoalMineComponent& mine = StoneMine();
    AddVillagers(3);
    RaiseTo(mine, 1);
    EXPECT_EQ(mine.GetCoalMineModel().CurrentWorkerCount, 1);
    EXPECT_EQ(Villagers(), 2);
    // The villagers' own start is not this test's: their records go before the restart.
    ThePlayer().ActiveHumanModels.clear();
    ThePlayer().SaveData();
    Stop();
    Start();
    EXPECT_EQ(StoneMine().GetCoalMineModel().CurrentWorkerCount, 1) << "a restart requests none";
    // Having no villagers left would not hide a wrong request: workers are placed without any, as
    // the removal test above does. A count of 1 therefore means that none was asked for.
    RaiseTo(StoneMine(), 4);
    EXPECT_EQ(StoneMine().GetCoalMineModel().CurrentWorkerCount, 1)
        << "the second variant's workbench came with the level-4 pass, without a worker";
    Stop();
    Start();
    RaiseTo(StoneMine(), 5);
    EXPECT_EQ(StoneMine().GetCoalMineModel().CurrentWorkerCount, 1) << "nor after a restart";
}

TEST_F(WorkerTest, WorkersHideWhileTheirBuildingCountsDownAndComeBackAtTheLevelUp) {
    CoalMineComponent& mine = StoneMine();
    RaiseTo(mine, 1);
    WorkerComponent& worker = Must(mine.GetActiveWorkerComponents().at(0).Get());
    EXPECT_TRUE(worker.GetGameObject().ActiveSelf());
    // Cuts the wait for the next level to 2 s before the upgrade event starts the countdown.
    SetRemaining(mine, 2.0f);
    EventService::Dispatch(BuyAndUpgradeCoalMineEvent(0, false));
    EXPECT_FALSE(worker.GetGameObject().ActiveSelf());
    Stop();  // killed mid-countdown: the resumed countdown keeps them hidden
    Start();
    // The earlier reference died with the old engine, so the worker is fetched again from the new
    // scene. StoneMine() opens the building but leaves its workers as the resumed countdown set
    // them.
    WorkerComponent& again = Must(StoneMine().GetActiveWorkerComponents().at(0).Get());
    EXPECT_FALSE(again.GetGameObject().ActiveSelf());
    // Four seconds outlast the 2 s countdown even if no time passed before the stop was saved, so
    // the level-up and the workers' return both fall inside this run.
    Run(4.0);
    EXPECT_EQ(StoneMine().GetLevel(), 2);
    EXPECT_TRUE(again.GetGameObject().ActiveSelf());
}

TEST_F(WorkerTest, TheSnowWorkerWalksItsSlotsAndPaysOnePortionAtATime) {
    WaterTankComponent& tank = WaterTank();
    RaiseTo(tank, 1);
    WorkerComponent& worker = Must(tank.GetActiveWorkerComponents().at(0).Get());
    const auto& slots = tank.GetAllWorkSlots();
    ASSERT_EQ(slots.size(), 4u);
    // Returns the slot's position by value, to be compared exactly with the agent's destination.
    // The agent is held still, so where it is heading is checked and not where it stands.
    auto at = [&](size_t i) { return Must(slots[i].Get()).GetTransform().GetPosition(); };
    engine::NavAgent& agent = Must(worker.GetAgent());
    // Held where it stands, so that only the test's calls reach the snow payment; the patrol's
    // timing does not wait for arrivals.
    agent.SetStopped(true);
    const float melt = tank.GetWaterTankModel().MeltSnowSpeed[1];

    // The pass started at the first frame: slot 1, then each next slot after MeltSnowSpeed, then home.
    EXPECT_EQ(agent.GetDestination(), at(1));
    // The extra 0.05 s puts this check just after the change of slot. The later runs add whole
    // intervals of melt, so they keep the same margin without adding it again.
    Run(melt + 0.05);
    EXPECT_EQ(agent.GetDestination(), at(2));
    Run(melt);
    EXPECT_EQ(agent.GetDestination(), at(3));
    EXPECT_FALSE(worker.isDone);
    // The last leg: the destination is slot 0 again, and isDone marks the pass as over although
    // the held agent has not moved.
    Run(melt);
    EXPECT_EQ(agent.GetDestination(), at(0));
    EXPECT_TRUE(worker.isDone);
    Run(WorkerComponent::SNOW_RETURN_SECONDS);
    EXPECT_FALSE(Must(worker.GetAnimator()).GetBool("isWalk")) << "it rests";
    Run(WorkerComponent::SNOW_REST_SECONDS);
    EXPECT_EQ(agent.GetDestination(), at(1)) << "the next pass";

    // Created after the patrol checks, so it counts only the pieces raised from here on.
    testsupport::EventCounter<CreateWaterEvent> pieces;
    const float water = ThePlayer().WaterCount;
    // Ten calls 0.15 s apart cover 1.5 s, all within the 2 s of the payment the first call began.
    // The piece is raised at the start, the water is added at the end, and the 0.5 s run below
    // completes the 2 s.
    for (int i = 0; i < 10; ++i) {
        worker.EarnSnow();
        Run(0.15);
    }
    EXPECT_EQ(pieces.Count(), 1) << "one payment at a time, each 2 s long";
    EXPECT_EQ(ThePlayer().WaterCount, water) << "paid at the end of its 2 s";
    Run(0.5);
    EXPECT_FLOAT_EQ(ThePlayer().WaterCount - water,
                    static_cast<float>(tank.GetWaterTankModel().EarnWaterCountPerLevel[1]));
    worker.EarnSnow();
    EXPECT_EQ(pieces.Count(), 2) << "the next call starts the next one";
}

TEST_F(WorkerTest, AWoodWorkerChopsIntoThePileUntilItIsFullAndNotDuringAnUpgrade) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    RaiseTo(lumberjack, 1);
    WorkerComponent& worker = Must(lumberjack.GetActiveWorkerComponents().at(0).Get());
    engine::Animator& animator = Must(worker.GetAnimator());
    Run(3.0);
    EXPECT_TRUE(animator.GetBool("isWorkerWoodCutting"));
    // Taken after the worker has chopped by itself for 3 s. No frame runs between here and the
    // check during the upgrade, so only the direct EarnWood call could change the count.
    const int chopped = lumberjack.GetWoodFactoryModel().CurrentWoodCount;
    EXPECT_GT(chopped, 0) << "its strikes fill the pile";

    // The flag is set directly instead of starting an upgrade, which would hide the worker and
    // bring in a countdown.
    lumberjack.GetWoodFactoryModel().IsUpgradeStateActive = true;
    worker.EarnWood();
    EXPECT_EQ(lumberjack.GetWoodFactoryModel().CurrentWoodCount, chopped)
        << "nothing while the lumberjack upgrades";
    lumberjack.GetWoodFactoryModel().IsUpgradeStateActive = false;

    // Ten calls are enough to fill a pile of ten whatever it held before. The frames that follow
    // let the worker see the full pile and drop its chopping animation.
    for (int i = 0; i < 10; ++i) worker.EarnWood();
    Run(0.1);
    EXPECT_TRUE(lumberjack.AllPiecesOpen());
    EXPECT_FALSE(animator.GetBool("isWorkerWoodCutting")) << "a full pile stops the chopping";
}

namespace {

// Strikes the animator's own clock has passed between two normalised times: the clip's event
// fires once a pass, at its place in the clip.
int StrikesBetween(const engine::Animator& animator, double from, double to) {
    const engine::AnimationController& controller = Must(animator.GetController());
    // Uses the state the animator is in now, so it must have stayed in that one state for the
    // whole interval. A state that is not found gives a bad index, and at() throws.
    const engine::ControllerState& state =
        controller.States().at(static_cast<size_t>(controller.FindState(animator.CurrentStateName())));
    const engine::AnimationClip& clip = controller.Clips().at(static_cast<size_t>(state.clip));
    EXPECT_EQ(clip.events.size(), 1u) << clip.name;
    // Without an event there is no place in the clip to measure from; the EXPECT above has already
    // failed the test, and 0 strikes lets it end normally.
    if (clip.events.empty()) return 0;
    const double at = clip.events.at(0).time / clip.length;
    // Counts the passes of the event's place after from and up to and including to. With at = 0.4,
    // from = 0.2 and to = 3.5 this is floor(3.1) - floor(-0.2) = 3 + 1 = 4, the strikes at 0.4,
    // 1.4, 2.4 and 3.4. The times must keep counting whole loops and not wrap at 1.
    return static_cast<int>(std::floor(to - at) - std::floor(from - at));
}

struct JobCase {
    const char* name;
    std::function<BuildComponent&(const LevelComponent&)> building;
    // Casts to its own kind of building without a check, so it may be given only what the same
    // entry's building function returns.
    std::function<int(const BuildComponent&)> pile;
    const char* state;
};

}  // namespace

// The job animation's own event is the only thing that produces: each pass of the clip adds one
// piece to its building's pile, never two. The lumberjack's worker stops once its tree falls, and
// its own test above follows it.
TEST_F(WorkerTest, EachStrikeOfAJobAnimationAddsOnePieceToItsPile) {
    const JobCase cases[] = {
        {"iron mine",
         [](const LevelComponent& l) -> BuildComponent& {
             return Must(l.GetAllIronFactoryComponents().at(0).Get());
         },
         [](const BuildComponent& b) {
             return static_cast<const IronFactoryComponent&>(b).GetIronFactoryModel().CurrentIronCount;
         },
         "Dig"},
        {"stone mine",
         [](const LevelComponent& l) -> BuildComponent& {
             return Must(l.GetAllCoalMineComponents().at(0).Get());
         },
         [](const BuildComponent& b) {
             return static_cast<const CoalMineComponent&>(b).GetCoalMineModel().CurrentCoalCount;
         },
         "Mine"},
    };
    for (const JobCase& c : cases) {
        // A new engine and an empty folder for each case, so every mine starts from level 0 with
        // no pieces. References from the case before are dead from here on.
        SetUp();
        BuildComponent& building = testsupport::ShownAndOpen(c.building(Level()));
        RaiseTo(building, 1);
        // One worker, so that every piece is its own.
        building.DecreaseWorker(static_cast<int>(building.GetActiveWorkerComponents().size()) - 1);
        Run(0.05);
        ASSERT_EQ(building.GetActiveWorkerComponents().size(), 1u) << c.name;
        const WorkerComponent& worker = Must(building.GetActiveWorkerComponents().at(0).Get());
        const engine::Animator& animator = Must(worker.GetAnimator());
        ASSERT_EQ(animator.CurrentStateName(), c.state) << c.name;
        const int before = c.pile(building);
        // Read together with the pile, with no frame between, so that strikes and pieces are
        // counted over the same stretch of time.
        const double from = animator.NormalizedTime();
        int largestStep = 0;
        // Short of a full pile of ten.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            // The growth is measured frame by frame, because a total alone could come out right if
            // one strike added two pieces and another added none.
            const int last = c.pile(building);
            game->Step(1.0f / 60.0f);
            largestStep = std::max(largestStep, c.pile(building) - last);
        }
        const int strikes = StrikesBetween(animator, from, animator.NormalizedTime());
        // Guards the comparison below: with no strikes at all, 0 pieces would match 0 strikes and
        // prove nothing.
        EXPECT_GE(strikes, 3) << c.name << ": too few passes to tell";
        EXPECT_EQ(c.pile(building) - before, strikes) << c.name;
        EXPECT_EQ(largestStep, 1) << c.name << ": one strike, one piece";
    }
}

namespace {

struct StartCase {
    const char* name;
    std::function<BuildComponent&(const LevelComponent&)> building;
    const char* animation;  // the one job bool that is on; none for the doctor
    const char* speedParameter;
    // Left empty where speedParameter is null; calling an empty std::function throws, so the test
    // looks at speedParameter first.
    std::function<float(const BuildComponent&)> speed;  // at level 1
    bool staysUnderBuilding;
    bool canvasFacesSlot;  // its pop-up canvas turns to the slot's CanvasYRotate
};

template <class T>
std::function<BuildComponent&(const LevelComponent&)> First(
    const std::vector<engine::Handle<T>>& (LevelComponent::*list)() const) {
    // Keeps only the pointer to the getter and applies it to the level given later, so one table
    // entry works on the new scene that SetUp() makes for each case.
    return [list](const LevelComponent& level) -> BuildComponent& {
        return testsupport::FirstOf((level.*list)());
    };
}

}  // namespace

// Each kind's worker finds the job piece in its own building's current variant, turns on its own
// job's animation only, at its own record's speed; only the lumberjack's leaves the building, and
// only the mines' turn their pop-up canvas to the slot.
TEST_F(WorkerTest, EveryWorkerStartsItsOwnJobAtAPieceOfItsOwnBuilding) {
    const StartCase cases[] = {
        {"lumberjack", First(&LevelComponent::GetAllWoodFactoryComponents), "isWorkerWoodCutting",
         "woodSpeed",
         [](const BuildComponent& b) {
             return static_cast<const WoodFactoryComponent&>(b).GetWoodFactoryModel().ChoppingWoodSpeed.at(1);
         },
         false, false},
        {"iron mine", First(&LevelComponent::GetAllIronFactoryComponents), "isWorkerIronDigging", "ironSpeed",
         [](const BuildComponent& b) {
             return static_cast<const IronFactoryComponent&>(b).GetIronFactoryModel().IronDiggSpeed.at(1);
         },
         true, true},
        {"stone mine", First(&LevelComponent::GetAllCoalMineComponents), "isCoalMine", "coalSpeed",
         [](const BuildComponent& b) {
             return static_cast<const CoalMineComponent&>(b).GetCoalMineModel().ChoppingMineSpeed.at(1);
         },
         true, true},
        {"water tank", First(&LevelComponent::GetAllWaterTankComponents), "isWalk", nullptr, nullptr, true,
         false},
        {"dining hall", First(&LevelComponent::GetAllDiningComponents), "isDining", nullptr, nullptr, true,
         false},
        {"hospital", First(&LevelComponent::GetAllHospitalComponents), nullptr, nullptr, nullptr, true,
         false},
    };
    const char* const jobs[] = {"isWorkerWoodCutting", "isWorkerIronDigging", "isCoalMine", "isWalk",
                                "isDining"};
    for (const StartCase& c : cases) {
        SetUp();
        BuildComponent& building = testsupport::ShownAndOpen(c.building(Level()));
        // Set on every slot before the worker exists, since the turn is taken when it starts. A
        // canvas found at 37 degrees can then only have got the angle from its slot.
        for (const auto& slot : building.GetAllWorkSlots()) Must(slot.Get()).CanvasYRotate = 37.0f;
        RaiseTo(building, 1);
        ASSERT_FALSE(building.GetActiveWorkerComponents().empty()) << c.name;
        const WorkerComponent& worker = Must(building.GetActiveWorkerComponents().at(0).Get());
        const FurnitureComponent* piece = worker.FurnitureComponent.Get();
        // ASSERT, as the pointer is used on the next line and a null one must end the test here.
        ASSERT_NE(piece, nullptr) << c.name << ": no job piece";
        EXPECT_TRUE(piece->GetTransform().IsChildOf(Must(building.GetRelatedMeshComponent()).GetTransform()))
            << c.name << ": a piece of its current variant";
        const engine::Animator& animator = Must(worker.GetAnimator());
        // All five bools are checked, so a second job switched on by mistake is caught too. For
        // the hospital animation is null, the && stops before a string is compared with it, and
        // every bool must be off.
        for (const char* job : jobs)
            EXPECT_EQ(animator.GetBool(job), c.animation && std::string(job) == c.animation)
                << c.name << " " << job;
        if (c.speedParameter) {
            EXPECT_FLOAT_EQ(animator.GetFloat(c.speedParameter), c.speed(building)) << c.name;
        }
        EXPECT_EQ(worker.GetTransform().IsChildOf(building.GetTransform()), c.staysUnderBuilding) << c.name;
        const engine::Transform& canvas = Must(worker.GetTransform().Find("Canvas"));
        // Checked both ways: the mines' canvas must be within 0.01 degrees of 37, and that of the
        // other kinds must not be.
        EXPECT_EQ(std::abs(canvas.GetLocalEulerAngles().y - 37.0f) < 0.01f, c.canvasFacesSlot) << c.name;
    }
}
