// The whole game, played by the committed input script from a fresh data folder through the real
// program: every tutorial step in order with its banner, flag and grant, on to the campfire's third
// level with a worker in every working building and the villagers fed, and a village that a
// second start reads back whole.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testsupport::HasLine;
using testsupport::Joined;
using testsupport::RunFolder;
using testsupport::RunGame;
using testsupport::RunResult;

// Both tests play this one script with the same seed and differ only in how long they run, so a
// change to its timing touches both.
const std::string SCRIPT = std::string(SNOWHOLD_TEST_DIR) + "/e2e_playthrough/playthrough.txt";
constexpr double SECONDS = 1800.0;
// The tutorial's last step comes within 25 minutes of play, after the start screen's 5 seconds.
constexpr double TUTORIAL_SECONDS = 5.0 + 25 * 60.0;
// The same text ends the list of banners checked in order below, so a reworded banner has to
// change in both places.
const char* const LAST_STEP = "tutorial banner shown: You can see the resources here";

// Parsing runs with exceptions off: a missing or malformed file comes back as a discarded value,
// which is_discarded() reports. Calling value() on such a result throws, because it is not an
// object.
nlohmann::json Record(const RunFolder& folder, const std::string& name) {
    std::ifstream file(folder / name);
    return nlohmann::json::parse(file, nullptr, false);
}

// The index of the first line holding `text` at or after `from`, or the line count.
size_t LineOf(const RunResult& run, const std::string& text, size_t from = 0) {
    // With `from` already at the line count the loop does not run, so a failed search makes the
    // searches that continue from it fail too.
    for (size_t i = from; i < run.lines.size(); ++i)
        if (run.lines[i].find(text) != std::string::npos) return i;
    return run.lines.size();
}

size_t CountOf(const RunResult& run, const std::string& text) {
    // Counts lines, not occurrences: a line holding the text twice adds one.
    return static_cast<size_t>(
        std::count_if(run.lines.begin(), run.lines.end(),
                      [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void EveryTutorialStepShowsItsBannerInOrderAndSavesItsFlag(const RunResult& run, const RunFolder& folder) {
    const char* banners[] = {
        "Collect the Woods",     "Build the Campfire",      "Build the Lumberjack",
        "Collect 40 woods",      "Build the Hut",           "Click on the Employee button",
        "Build the Dining Hall", "upgrade the table twice", "Go to the Snow Area",
        "Dig to collect stones", "Tap to resources",        "You can see the resources here"};
    // Carries the position from one banner to the next, which is what checks the order. After a
    // miss it stays at the line count and every later banner fails as well, so the first failure
    // is the one to look into.
    size_t at = 0;
    for (const char* banner : banners) {
        SCOPED_TRACE(banner);
        at = LineOf(run, std::string("tutorial banner shown: ") + banner, at);
        EXPECT_LT(at, run.lines.size()) << "not shown, or shown out of order";
    }
    const nlohmann::json player = Record(folder, "player_data.json");
    // A flag absent from the record reads as false and fails like an unset one.
    for (const char* flag :
         {"CollectWood", "BuildCampFire", "BuildLumberjack", "Collect100Wood", "BuildHut",
          "ClickWorkerPanelButton", "ClickWorkerItemDecreaseAndIncreaseButton", "BuildDiningHall",
          "DiningHallTutorial", "DiningHallFurnitureTutorial", "DiningHallCollectWoods",
          "ShowDiningHallForFurniture", "PressUpgradeFurniture", "ShowSnowArea", "WaterTankTutorial",
          "HospitalTutorial", "ChoppingCoal", "OpenResourcesPanel", "CloseResourcesPanel"})
        EXPECT_TRUE(player.value(flag, false)) << flag;
}

void EachGrantIsPaidOnceInItsTurn(const RunResult& run) {
    const char* grants[] = {
        "grant: 600 wood from the first-wood pile", "grant: 1000 iron as the iron mine opens",
        "grant: 875 wood as the dining hall's wood step starts",
        "grant: 875 wood from the dining hall's pile", "grant: 650 stone as the stone mine opens"};
    size_t at = 0;
    for (const char* grant : grants) {
        SCOPED_TRACE(grant);
        // Counted over the whole run, since the ordered search below stops at its first match and
        // would pass over a second payment. The two grants of 875 wood are told apart by the words
        // after the amount.
        EXPECT_EQ(CountOf(run, grant), 1u);
        at = LineOf(run, grant, at);
        EXPECT_LT(at, run.lines.size()) << "out of order";
    }
}

void TheVillageEndsAtTheCampfiresThirdLevelAtWorkAndFed(const RunResult& run, const RunFolder& folder) {
    EXPECT_EQ(Record(folder, "campfire_data0.json").value("Level", 0), 3);
    for (const char* building : {"wood_factory_data0.json", "iron_factory_data0.json", "coal_mine_data0.json",
                                 "water_tank_data0.json", "dining_hall_data0.json", "hospital_data0.json"}) {
        SCOPED_TRACE(building);
        const nlohmann::json record = Record(folder, building);
        EXPECT_TRUE(record.value("IsSold", false));
        EXPECT_GE(record.value("CurrentWorkerCount", 0), 1);
    }
    EXPECT_TRUE(HasLine(run, "ate at the dining hall"));
}

void EverySaveFileReadsBackAtTheNextStart(const RunFolder& folder) {
    // Only the folder's top level is listed, so records in subfolders are not covered. The checks
    // above read eight records by name (six buildings, the campfire and the player), so at least
    // ten asks for more than those.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
    EXPECT_GE(names.size(), 10u);
    for (const std::string& name : names) EXPECT_FALSE(Record(folder, name).is_discarded()) << name;

    // No input script this time: a banner in this run could only come from a step the saved flags
    // do not hold as done.
    const RunResult again = RunGame("--headless --seconds 8 --data-dir " + folder.Path().string());
    ASSERT_EQ(again.status, 0) << Joined(again);
    EXPECT_FALSE(HasLine(again, "tutorial banner shown")) << "every step stays done";
    // The game keeps the text of a damaged record aside in a .corrupt file, so one here means a
    // start could not take a record as it was saved.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".corrupt") << entry.path();
    // Read again after the second start: a record replaced by a fresh one would no longer hold
    // level 3.
    EXPECT_EQ(Record(folder, "campfire_data0.json").value("Level", 0), 3);
}

}  // namespace

// One run serves every check: it is the longest run of the tests.
TEST(Playthrough, TheWholeGameByJoystickAndTaps) {
#ifdef SNOWHOLD_SANITIZED
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    const RunFolder folder("playthrough");
    const RunResult run = RunGame("--headless --seed 1 --seconds " + std::to_string(SECONDS) +
                                  " --data-dir " + folder.Path().string() + " --input " + SCRIPT);
    ASSERT_EQ(run.status, 0) << Joined(run);
    // Without this, a script cut off by the time limit would show up only as puzzling failures in
    // the checks below.
    ASSERT_TRUE(HasLine(run, "screenshot 15-the-end")) << "the script did not play to its end";
    {
        SCOPED_TRACE("the tutorial");
        EveryTutorialStepShowsItsBannerInOrderAndSavesItsFlag(run, folder);
    }
    {
        SCOPED_TRACE("the grants");
        EachGrantIsPaidOnceInItsTurn(run);
    }
    {
        SCOPED_TRACE("the village at the end");
        TheVillageEndsAtTheCampfiresThirdLevelAtWorkAndFed(run, folder);
    }
    {
        SCOPED_TRACE("the saves");
        // Comes last because it starts the game again on the same folder, while the checks before
        // it read the records as the first run left them.
        EverySaveFileReadsBackAtTheNextStart(folder);
    }
}

TEST(Playthrough, TheTutorialsLastStepComesWithinTwentyFiveMinutes) {
#ifdef SNOWHOLD_SANITIZED
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    const RunFolder folder("playthrough-tutorial");
    const RunResult run = RunGame("--headless --seed 1 --seconds " + std::to_string(TUTORIAL_SECONDS) +
                                  " --data-dir " + folder.Path().string() + " --input " + SCRIPT);
    ASSERT_EQ(run.status, 0) << Joined(run);
    // The run's length is the time limit: it ends at 5 + 1500 = 1505 seconds, so a banner due at
    // 1510 would never be printed.
    EXPECT_TRUE(HasLine(run, LAST_STEP)) << "not reached in " << TUTORIAL_SECONDS << " s";
}
