// The buildings in the real main scene, in process, driven through their buy-and-upgrade events
// as the panels will drive them: countdown labels and saves, construction, the rise, the
// diamond completion, and what a kill or a quit in the middle leaves for the next start.

#include "tests/buildings/EventCounter.h"
#include "tests/buildings/MainSceneFixture.h"

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Analytics.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/villagers/WorkerComponent.h"
#include "game/world/PlayerComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::Must;
namespace fs = std::filesystem;

namespace {
// Adds nothing to the fixture but gives the suite its name. Starting and stopping the game,
// running it for a time and reading the save files all come from the base.
class BuildingLifecycleTest : public testsupport::MainSceneFixture {};
}  // namespace

// Follows one timed purchase from the event to the new level, checking the label and the save file
// along the way.
TEST_F(BuildingLifecycleTest, ATimedPurchaseCountsDownSavingEachTickAndRisesElevenSecondsLater) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    SetRemaining(lumberjack, 10.0f);
    // The handlers run inside Dispatch: the label and the file are checked right after it, with no
    // game time passed.
    EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(0, false));
    EXPECT_EQ(lumberjack.LeftTimeText(), "00:00:10");
    // A tick shows the time left, then takes one second off and saves. That is why the label reads
    // 10 while the file already holds 9.
    EXPECT_FLOAT_EQ(File("wood_factory_data0")["UpgradeCompleteTimes"]["$values"][0].get<float>(), 9.0f);
    EXPECT_TRUE(File("wood_factory_data0")["IsUpgradeStateActive"].get<bool>());
    // Ten ticks take ten seconds and the site needs one more, so the rise is due at 11. Watching
    // stops at 10.9, just short of it, and the next 0.2 seconds carry the game past it.
    const std::vector<std::string> seen = WatchLabel(lumberjack, 10.9);
    const std::vector<std::string> expected = {"00:00:10", "00:00:09", "00:00:08", "00:00:07", "00:00:06",
                                               "00:00:05", "00:00:04", "00:00:03", "00:00:02", "00:00:01"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(lumberjack.GetLevel(), 0) << "the site completes one second after the last tick";
    Run(0.2);
    EXPECT_EQ(lumberjack.GetLevel(), 1);
    // The file is read again after the rise, since the new level, the sale and the cleared upgrade
    // flag must all reach the disk for the next start.
    const nlohmann::json saved = File("wood_factory_data0");
    EXPECT_EQ(saved["Level"], 1);
    EXPECT_TRUE(saved["IsSold"].get<bool>());
    EXPECT_FALSE(saved["IsUpgradeStateActive"].get<bool>());
}

TEST_F(BuildingLifecycleTest, ALongRemainingTimeShowsHoursMinutesAndSeconds) {
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, one distinct value for each
    // part of the label.
    SetRemaining(Lumberjack(), 3725.0f);
    EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(0, false));
    EXPECT_EQ(Lumberjack().LeftTimeText(), "01:02:05");
}

// The diamond completion replaces the 600 seconds left by its own short count. The label stops at
// 2 and the rise falls between 4.9 and 5.1 seconds.
TEST_F(BuildingLifecycleTest, ADiamondPurchaseShowsFiveToTwoAndRisesFiveSecondsLater) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    SetRemaining(lumberjack, 600.0f);
    lumberjack.DiamondActiveAfterBuyWithTime = true;
    EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(0, true));
    const std::vector<std::string> seen = WatchLabel(lumberjack, 4.9);
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00:05", "00:00:04", "00:00:03", "00:00:02"}));
    EXPECT_EQ(lumberjack.GetLevel(), 0);
    Run(0.2);
    EXPECT_EQ(lumberjack.GetLevel(), 1);
    // Six seconds are longer than a whole diamond count, so a second completion left running would
    // show here as level 2.
    Run(6.0);
    EXPECT_EQ(lumberjack.GetLevel(), 1) << "it rises once";
}

// The diamond labels are not shared by all kinds: the hut counts from 4 to 1, the campfire from 5
// to 1, and the lumberjack of the test above from 5 to 2.
TEST_F(BuildingLifecycleTest, TheHutAndTheCampfireCountTheirOwnWay) {
    RefugeComponent& hut = Must(Level().GetAllRefugeComponents().at(0).Get());
    EventService::Dispatch(BuyAndUpgradeRefugeEvent(0, true));
    EXPECT_EQ(WatchLabel(hut, 4.9),
              (std::vector<std::string>{"00:00:04", "00:00:03", "00:00:02", "00:00:01"}));
    CampFire().DiamondActiveAfterBuyWithTime = true;
    EventService::Dispatch(BuyAndUpgradeCampFireEvent(0, true));
    EXPECT_EQ(WatchLabel(CampFire(), 4.9),
              (std::vector<std::string>{"00:00:05", "00:00:04", "00:00:03", "00:00:02", "00:00:01"}));
    Run(0.2);
    EXPECT_EQ(CampFire().GetLevel(), 1);
}

// All huts hear the same event, and the id in it picks the one that reacts. The loop checks the
// others too, so a handler that ignores the id fails.
TEST_F(BuildingLifecycleTest, APurchaseNamingHutThreeStartsOnlyHutThree) {
    EventService::Dispatch(BuyAndUpgradeRefugeEvent(3, false));
    for (const auto& hut : Level().GetAllRefugeComponents()) {
        RefugeComponent& h = Must(hut.Get());
        EXPECT_EQ(h.GetRefugeModel().IsUpgradeStateActive, h.GetId() == 3) << h.BuildName;
    }
    // Each hut has a file of its own, numbered by its id, and a purchase writes only the buyer's.
    EXPECT_TRUE(fs::exists(folder / "refuge_data3.json"));
    EXPECT_FALSE(fs::exists(folder / "refuge_data2.json"));
}

// Each case buys, stops the game before the rise, starts it again on the same save folder and
// expects exactly one level.
TEST_F(BuildingLifecycleTest, AnUpgradeCutShortResumesAtTheNextStartAndRisesOnce) {
    struct Case {
        const char* name;
        float remaining;
        bool diamond;
        double runFor;      // before the kill
        double riseWithin;  // after the restart
    };
    // The times follow from the saved seconds. With 6 left, the ticks at 0, 1 and 2 seconds save
    // 5, 4 and 3; after the restart 3 ticks and the last second make 4, within 4.5. With 1 left,
    // the first tick saves 0, so only the last second remains, within 1.3. A diamond completion is
    // not counted again and rises almost at once.
    const Case cases[] = {
        {"killed mid-countdown", 6.0f, false, 2.5, 4.5},
        {"killed in the last second", 1.0f, false, 0.5, 1.3},
        {"killed during the diamond completion", 600.0f, true, 2.5, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The game is stopped before its folder is emptied, so it cannot write into the new one.
        // Without the emptying, the level reached in one case would be loaded by the next.
        Stop();
        fs::remove_all(folder);
        Start();
        // The campfire's first level keeps the lumberjack open at the restart.
        CampFire().GetCampFireModel().Level = 1;
        // The level was written straight into the record, so it must be saved by hand or the
        // restart would load the old one.
        CampFire().SaveData();
        SetRemaining(Lumberjack(), c.remaining);
        if (c.diamond) Lumberjack().DiamondActiveAfterBuyWithTime = true;
        EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(0, c.diamond));
        Run(c.runFor);
        // Makes sure the stop really comes before the rise; otherwise the restart would have
        // nothing to resume. A failure here ends the whole test, not just this case.
        ASSERT_EQ(Lumberjack().GetLevel(), 0);
        Stop();
        Start();
        Run(c.riseWithin);
        EXPECT_EQ(Lumberjack().GetLevel(), 1);
        // Leaves time for a second rise, which would show as level 2 in the file.
        Run(3.0);
        EXPECT_EQ(File("wood_factory_data0")["Level"], 1) << "it rises once";
        EXPECT_FALSE(File("wood_factory_data0")["IsUpgradeStateActive"].get<bool>());
    }
}

TEST_F(BuildingLifecycleTest, AScriptedPauseMarksTheCountdownAndItGoesOnAfterTheResume) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    SetRemaining(lumberjack, 6.0f);
    EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(0, false));
    // Script times are game time from the start; the fixture has already run a little.
    const double now = engine::Time::GetTime();
    const engine::InputScript script = engine::ParseInputScript(
        std::to_string(now + 1.0) + " pause\n" + std::to_string(now + 1.5) + " resume\n", "pause.txt");
    // A script that failed to parse would leave the pause out, and the checks below would then
    // fail for a misleading reason.
    ASSERT_EQ(script.error, "");
    Must(game->GetSystem<engine::InputSystem>()).Schedule(script.events);
    Run(0.9);
    EXPECT_FALSE(File("wood_factory_data0")["OfflineBool"].get<bool>());
    Run(0.2);
    const nlohmann::json paused = File("wood_factory_data0");
    EXPECT_TRUE(paused["OfflineBool"].get<bool>()) << "the pause marks the running upgrade and saves it";
    EXPECT_NE(paused["OfflineString"].get<std::string>(), "");
    EXPECT_TRUE(paused["IsUpgradeStateActive"].get<bool>());
    Run(1.0);
    // This is 2.1 seconds after the purchase: the ticks at 0, 1 and 2 showed 6, 5 and 4. The half
    // second of pause has not shifted them.
    EXPECT_EQ(lumberjack.LeftTimeText(), "00:00:04") << "the countdown goes on after the resume";
    // Six ticks and the site's last second, counted from the purchase.
    Run(4.8);
    // 0.9 + 0.2 + 1.0 + 4.8 makes 6.9 seconds, just before the rise due at 7; the next 0.3 pass
    // it.
    EXPECT_EQ(lumberjack.GetLevel(), 0);
    Run(0.3);
    EXPECT_EQ(lumberjack.GetLevel(), 1);
    EXPECT_FALSE(File("wood_factory_data0")["IsUpgradeStateActive"].get<bool>());
}

// Tries the three ways to a further level in turn: the payment check, the purchase event and the
// direct level-up.
TEST_F(BuildingLifecycleTest, ABuildingAtItsLastLevelTakesNoPayment) {
    CoalMineComponent& mine = Must(Level().GetAllCoalMineComponents().at(0).Get());
    CoalMineModel& record = mine.GetCoalMineModel();
    record.Level = record.MaxLevel;
    // A large stock rules out a lack of stone as the reason for the refusal, so only the level can
    // be. The count must also stay untouched.
    ThePlayer().MineCount = 1e6f;
    EXPECT_FALSE(mine.CheckResources());
    EXPECT_FLOAT_EQ(ThePlayer().MineCount, 1e6f);
    EventService::Dispatch(BuyAndUpgradeCoalMineEvent(0, false));
    EXPECT_FALSE(record.IsUpgradeStateActive);
    // Calls the level-up directly, past the payment and the countdown, so the limit has to hold in
    // this method too.
    mine.BuyAndUpgradeRefuge();
    EXPECT_EQ(record.Level, record.MaxLevel);
}

// What a level-up tells the rest of the game, in the order it tells it: each hook's call, each
// worker placed ("worker"), and the building's hidden workers coming back into sight ("shown",
// noted at the next call or at the end).
class LevelUpTrace {
public:
    // Replaces the hooks by ones that write a short word into the list. They capture this, so the
    // trace must outlive every building call that can reach them.
    explicit LevelUpTrace(BuildingHooks& hooks, GameHooks& game) {
        hooks.showGereklilikTexts = [this](EBuildType) { Note("requirements"); };
        hooks.calculateProcessForUpgradeBuild = [this](EBuildType) { Note("progress"); };
        hooks.controlAllTaskStatus = [this] { Note("tasks"); };
        hooks.updateHeaderWorker = [this] { Note("header"); };
        hooks.updateWorkerImages = [this] { Note("images"); };
        hooks.showCalisanCount = [this] { Note("worker"); };
        hooks.goCoalChop = [this] { Note("coal chop"); };
        hooks.diningHallTutorial = [this](BuildComponent&) { Note("dining tutorial"); };
        hooks.hospitalTutorial = [this](BuildComponent&) { Note("hospital tutorial"); };
        hooks.showSnowAreaText = [this] { Note("snow text"); };
        hooks.collect100WoodsText = [this](BuildComponent&) { Note("wood hint"); };
        hooks.buildLumberjackText = [this](BuildComponent&) { Note("lumberjack text"); };
        hooks.collectDiningHallWoods = [this](BuildComponent&) { Note("dining woods"); };
        hooks.updateBuildLevel = [this](const CampFireModel&) { Note("campfire level"); };
        hooks.updateDerece = [this] { Note("temperature"); };
        hooks.clearArrowAfterUpgradeCampFire = [this] { Note("clear arrow"); };
        hooks.createRelatedTasks = [this] { Note("task rows"); };
        hooks.updatePlaces = [this](BuildComponent&, bool) { Note("places"); };
        // The flag becomes part of the word, so showing the villagers and hiding them cannot be
        // mistaken for each other.
        hooks.updateActiveHumansState = [this](BuildComponent&, bool shown) {
            Note(shown ? "villagers shown" : "villagers hidden");
        };
        // This hook belongs to the game's set, not the buildings', which is why the constructor
        // takes both.
        game.campFireCanBeUpgrade = [this] { Note("campfire hint"); };
    }
    // Performs one level-up without a countdown and returns the calls it made. The hidden state is
    // taken before the level-up, so that the first Note has something to compare with.
    std::vector<std::string> Rise(BuildComponent& building) {
        calls.clear();
        watched = &building;
        hidden = WorkersHidden();
        building.BuyAndUpgradeRefuge();
        // Passing null adds no word of its own but still looks at the workers, which catches those
        // shown after the last hook.
        Note(nullptr);
        watched = nullptr;
        return calls;
    }

private:
    // One hidden worker is enough for true, so "shown" is noted only when the last of them is
    // back. Empty handles are passed over.
    bool WorkersHidden() const {
        if (!watched) return false;
        for (const auto& worker : watched->GetActiveWorkerComponents())
            if (worker.Get() && !worker->GetGameObject().ActiveSelf()) return true;
        return false;
    }
    // Workers seen again at this call must have come back before it, so "shown" goes in ahead of
    // the call's own word. Only the change from hidden to visible is noted, not the reverse.
    void Note(const char* call) {
        if (hidden && !WorkersHidden()) calls.push_back("shown");
        hidden = WorkersHidden();
        if (call) calls.push_back(call);
    }
    std::vector<std::string> calls;
    BuildComponent* watched = nullptr;
    bool hidden = false;
};

// Every kind, at its first purchase and, for the six with workers, at the rise to 3 (whose level
// brings a worker) with its workers hidden as a countdown leaves them.
TEST_F(BuildingLifecycleTest, EachKindRunsItsOwnLevelUpOrder) {
    // The trace is set up once for all cases; Rise empties its list each time, so no case sees the
    // calls of another.
    LevelUpTrace trace(Buildings(), Hooks());
    ThePlayer().BuildLumberjack = true;
    struct Case {
        const char* name;
        // The lambdas spell out the reference as their return type, since a plain lambda would
        // deduce a value. The building is looked up when its case runs, not when the table is
        // made.
        std::function<BuildComponent&()> building;
        std::vector<std::string> first;
        std::vector<std::string> later;
    };
    // The orders differ on purpose between kinds: at the first purchase the stone mine gives the
    // campfire hint before its worker, the iron mine after it. The later list can differ as well:
    // the dining hall's tutorial comes only at the first purchase, the hospital's at both. An
    // empty later list marks a kind without workers.
    const Case cases[] = {
        {"campfire",
         [&]() -> BuildComponent& { return CampFire(); },
         {"campfire level", "temperature", "clear arrow", "requirements", "task rows"},
         {}},
        {"stone mine",
         [&]() -> BuildComponent& { return Must(Level().GetAllCoalMineComponents().at(0).Get()); },
         {"campfire hint", "coal chop", "worker", "header", "requirements", "tasks", "images"},
         {"shown", "campfire hint", "header", "requirements", "tasks", "images"}},
        {"iron mine",
         [&]() -> BuildComponent& { return Must(Level().GetAllIronFactoryComponents().at(0).Get()); },
         {"worker", "campfire hint", "header", "requirements", "tasks", "images"},
         {"shown", "campfire hint", "header", "requirements", "tasks", "images"}},
        {"lumberjack",
         [&]() -> BuildComponent& { return Lumberjack(); },
         {"worker", "campfire hint", "wood hint", "progress", "requirements", "tasks", "header", "images"},
         {"shown", "campfire hint", "wood hint", "progress", "requirements", "tasks", "header", "images"}},
        {"hut",
         [&]() -> BuildComponent& { return Must(Level().GetAllRefugeComponents().at(0).Get()); },
         {"villagers shown", "places", "campfire hint", "progress", "requirements", "tasks"},
         {}},
        {"dining hall",
         [&]() -> BuildComponent& { return Must(Level().GetAllDiningComponents().at(0).Get()); },
         {"dining tutorial", "campfire hint", "worker", "places", "requirements", "tasks", "header",
          "images"},
         {"shown", "campfire hint", "worker", "places", "requirements", "tasks", "header", "images"}},
        {"hospital",
         [&]() -> BuildComponent& { return Must(Level().GetAllHospitalComponents().at(0).Get()); },
         {"hospital tutorial", "worker", "campfire hint", "places", "requirements", "tasks", "header",
          "images"},
         {"shown", "hospital tutorial", "worker", "campfire hint", "places", "requirements", "tasks",
          "header", "images"}},
        {"water tank",
         [&]() -> BuildComponent& { return Must(Level().GetAllWaterTankComponents().at(0).Get()); },
         {"snow text", "worker", "campfire hint", "header", "requirements", "tasks", "images"},
         {"snow text", "worker", "campfire hint", "header", "requirements", "tasks", "images"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildComponent& building = c.building();
        // Whole lists are compared, so a missing call, an extra one or a changed order each fail.
        EXPECT_EQ(trace.Rise(building), c.first) << "first purchase";
        if (c.later.empty()) continue;
        // The rise to 3: level 2 brings no worker of its own.
        trace.Rise(building);
        // The direct level-up skips the countdown that would have hidden the workers, so they are
        // hidden here. It must happen before Rise, which takes its starting state on entry.
        building.UpdateActiveWorkersState(false);
        EXPECT_EQ(trace.Rise(building), c.later) << "rise to 3";
    }
    // Only the presence of two entries is checked, not their place in the log. The hut at index 0
    // is logged as "Hut 1".
    const std::vector<std::string> log = engine::Analytics::Events();
    EXPECT_NE(std::find(log.begin(), log.end(), "Stone Mine Level 1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Hut 1 Level 1"), log.end());
}

// Drives the panel fill directly, without the character, to separate its timing from the zone
// contacts.
TEST_F(BuildingLifecycleTest, StandingInAZoneLongEnoughRaisesTheOpenPanelEventOnce) {
    testsupport::EventCounter<OpenCampFirePanelEvent> opened;
    // The duration comes from the game's settings, so the test keeps working when that value is
    // tuned.
    const float duration = Must(Must(GameManager::Registered()).GetGameSettings()).AllPanelOpenDuration;
    CampFire().OpenPanel();
    Run(duration * 0.5);
    CampFire().ResetOpenPanel();
    // A full duration passes after the reset, so a fill that had only been slowed or left running
    // would raise its event here.
    Run(duration);
    EXPECT_EQ(opened.Count(), 0) << "leaving early raises none";
    CampFire().OpenPanel();
    Run(duration * 0.5);
    CampFire().OpenPanel();  // entering again restarts the one fill
    // Long enough for both a first fill that kept running and the restarted one to finish; a count
    // of 1 shows that they did not run side by side.
    Run(duration + 0.1);
    EXPECT_EQ(opened.Count(), 1);
}

// The same through the character's own contacts: walking out of the campfire's zone early stops
// the fill with nothing raised; staying the whole fill raises the event once.
TEST_F(BuildingLifecycleTest, TheCharacterOpensAPanelOnlyByStayingInItsZone) {
    testsupport::EventCounter<OpenCampFirePanelEvent> opened;
    const float duration = Must(Must(GameManager::Registered()).GetGameSettings()).AllPanelOpenDuration;
    engine::Transform& character = Must(Must(GameManager::Registered()).GetPlayerComponent()).GetTransform();
    const engine::Vec3 away = character.GetPosition() + engine::Vec3(0.0f, 0.0f, -8.0f);
    const engine::Vec3 zone = CampFire().GetTransform().GetPosition();
    // The character is first put outside and the game runs briefly, so that the next move counts
    // as entering the zone, wherever the character stood at the start.
    character.SetPosition(away);
    Run(0.1);
    character.SetPosition(zone);
    Run(duration * 0.5);
    // Leaves at half the fill, then waits a full duration, so a fill that went on without the
    // character would be caught.
    character.SetPosition(away);
    Run(duration);
    EXPECT_EQ(opened.Count(), 0) << "leaving early raises none";
    // The second visit must fill from the beginning. It lasts the whole duration plus a margin of
    // 0.1 seconds, and the count of 1 covers both visits.
    character.SetPosition(zone);
    Run(duration + 0.1);
    EXPECT_EQ(opened.Count(), 1);
}
