// The real program, headless, started in the main scene on a fresh data folder (or one holding a
// sold water tank and a level-2 lumberjack) and steered by input scripts: the character walks
// from its start at (0, 0, -8) at 5 units a second to the first-wood pile (north), Tree00 (west),
// IronRock00 (east), CoalRock00 (south) or the snow area (south-west), and the tests read the
// player record it saved and the nodes' log lines.
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testsupport::Joined;
using testsupport::RunResult;
using testsupport::TimesOf;

class WorldRunTest : public testsupport::MainSceneRun {
protected:
    WorldRunTest() : MainSceneRun("e2e-world") {}

    // A save folder with the water tank sold at level 1 (2 water a grant) and the lumberjack at
    // level 2 (3 wood a strike), for a player past the snow area's tutorial step (whose camera
    // tour would hold the character in the snow).
    void UseSoldTankFolder() const {
        for (const auto& entry :
             fs::directory_iterator(fs::path(SNOWHOLD_TEST_DIR) / "e2e_world/fixtures/sold_tank"))
            fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    double Count(const char* field) const {
        const nlohmann::json record = PlayerRecord();
        return record.contains(field) ? record[field].get<double>() : 0.0;
    }
};

}  // namespace

TEST_F(WorldRunTest, TheFirstWoodPilePaysSixHundredOnce) {
    // In, out and in again.
    const RunResult run = Play(
        "0.5 joystick 0 1\n1.1 joystick 0 0\n"
        "2.0 joystick 0 -1\n2.6 joystick 0 0\n"
        "3.0 joystick 0 1\n3.6 joystick 0 0\n",
        5.0);
    ASSERT_EQ(run.status, 0) << Joined(run);
    EXPECT_EQ(Count("WoodCount"), 600.0) << Joined(run);
    EXPECT_TRUE(PlayerRecord().value("CollectWood", false));
}

TEST_F(WorldRunTest, StandingAtATreeChopsItAtTheLumberjacksRate) {
    struct Case {
        const char* name;
        bool soldFolder;
        double perStrike;
    };
    for (const Case& c :
         {Case{"fresh lumberjack, level 0", false, 1.0}, Case{"lumberjack at level 2", true, 3.0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.soldFolder) UseSoldTankFolder();
        // Strikes come once a second from about 1.8 s; the fourth fells the tree, which regrows
        // 3.5 s later; the run ends before the first strike after that.
        const RunResult run = Play("0.5 joystick -1 0\n1.3 joystick 0 0\n", 8.6);
        ASSERT_EQ(run.status, 0) << Joined(run);
        const std::vector<double> felled = TimesOf(run, "tree Tree00 finished");
        const std::vector<double> regrown = TimesOf(run, "tree Tree00 regrown");
        ASSERT_EQ(felled.size(), 1u) << Joined(run);
        ASSERT_EQ(regrown.size(), 1u) << Joined(run);
        EXPECT_NEAR(regrown[0] - felled[0], 3.5, 0.02);
        EXPECT_EQ(Count("WoodCount"), 4 * c.perStrike) << Joined(run);
    }
}

TEST_F(WorldRunTest, RocksPayIronOrCoalAndRegrowAfterTheirThirdHit) {
    struct Case {
        const char* name;
        const char* script;
        const char* rock;
        const char* paid;
        const char* unpaid;
    };
    const Case cases[] = {
        {"iron rock, east", "0.5 joystick 1 0\n1.3 joystick 0 0\n", "IronRock00", "IronCount", "MineCount"},
        {"stone rock, south", "0.5 joystick 0 -1\n1.3 joystick 0 0\n", "CoalRock00", "MineCount",
         "IronCount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const RunResult run = Play(c.script, 6.0);
        ASSERT_EQ(run.status, 0) << Joined(run);
        const std::vector<double> finished = TimesOf(run, std::string("rock ") + c.rock + " finished");
        const std::vector<double> regrown = TimesOf(run, std::string("rock ") + c.rock + " regrown");
        ASSERT_EQ(finished.size(), 1u) << Joined(run);
        ASSERT_EQ(regrown.size(), 1u) << Joined(run);
        EXPECT_NEAR(regrown[0] - finished[0], 1.75, 0.02);
        EXPECT_EQ(Count(c.paid), 3.0) << Joined(run);
        EXPECT_EQ(Count(c.unpaid), 0.0);
    }
}

TEST_F(WorldRunTest, TheSoldTanksSnowAreaPaysItsWaterEachSecondUntilTheCharacterLeaves) {
    struct Case {
        const char* name;
        bool soldFolder;
        double leaveAt;  // the character enters the snow at about 2.62 s
        double water;
        bool shown;  // the snow area is there from the water tank's first level on
    };
    const Case cases[] = {
        // Leaving half-way through the third grant cancels it.
        {"leaving during a grant", true, 4.84, 2 * 2.0, true},
        // Leaving just after the third grant was paid.
        {"leaving after a grant", true, 5.6, 3 * 2.0, true},
        {"no water tank yet, so no snow area", false, 5.6, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.soldFolder) UseSoldTankFolder();
        const std::string script = "0.5 joystick -1 0\n1.1 joystick 0 -1\n2.9 joystick 0 0\n" +
                                   std::to_string(c.leaveAt) + " joystick 0 1\n" +
                                   std::to_string(c.leaveAt + 0.66) + " joystick 0 0\n";
        const RunResult run = Play(script, 9.0);
        ASSERT_EQ(run.status, 0) << Joined(run);
        EXPECT_EQ(Count("WaterCount"), c.water) << Joined(run);
        EXPECT_EQ(PlayerRecord().value("ShowSnowArea", false), c.shown) << Joined(run);
    }
}
