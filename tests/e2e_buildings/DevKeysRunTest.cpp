// The development keys in the real program, headless on a fresh data folder: with --dev-keys they
// raise and pay at once and the raised records reach their files; without it the same presses
// change nothing.
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testsupport::Joined;
using testsupport::RunResult;

class DevKeysRunTest : public testsupport::MainSceneRun {
protected:
    DevKeysRunTest() : MainSceneRun("e2e-keys") {}

    // Presses each key of `keys` in turn, a fifth of a second apart.
    RunResult Press(const std::string& keys, bool devKeys) const {
        std::string script;
        double at = 0.5;
        for (const char key : keys) {
            script += std::to_string(at) + " key down " + key + "\n";
            script += std::to_string(at + 0.05) + " key up " + key + "\n";
            at += 0.2;
        }
        return Play(script, at + 1.0, devKeys ? "--dev-keys" : "");
    }
    int Level(const std::string& name) const { return Record(name).value("Level", 0); }
};

}  // namespace

TEST_F(DevKeysRunTest, TheBuildingKeysRaiseAndSaveOnlyWithTheOption) {
    struct Case {
        const char* name;
        const char* keys;
        bool devKeys;
        int campFire;
        int huts;
    };
    const Case cases[] = {
        {"C once", "C", true, 1, 0},
        {"C eight times stops at the last level", "CCCCCCCC", true, 6, 0},
        {"R raises every hut", "R", true, 0, 1},
        {"without the option", "CCR", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const RunResult run = Press(c.keys, c.devKeys);
        ASSERT_EQ(run.status, 0) << Joined(run);
        EXPECT_EQ(Level("campfire_data0"), c.campFire) << Joined(run);
        if (c.campFire > 0) {
            EXPECT_EQ(Record("campfire_data0").value("$type", ""), "CampFireModel, GameAssembly");
        }
        for (int hut = 0; hut < 7; ++hut)
            EXPECT_EQ(Level("refuge_data" + std::to_string(hut)), c.huts) << "hut " << hut;
    }
}

TEST_F(DevKeysRunTest, TheResourceKeysPayOnlyWithTheOption) {
    for (const bool devKeys : {true, false}) {
        SCOPED_TRACE(devKeys ? "with --dev-keys" : "without");
        SetUp();
        // The grants are not saved by themselves: I, pressed last, raises the iron mine, whose
        // first grant of 1000 iron saves the player record.
        const RunResult run = Press("WMDI", devKeys);
        ASSERT_EQ(run.status, 0) << Joined(run);
        const nlohmann::json player = Record("player_data");
        const double grant = devKeys ? 100000.0 : 0.0;
        for (const char* field : {"WoodCount", "MineCount", "Diamond"})
            EXPECT_EQ(player.value(field, 0.0), grant) << field << "\n" << Joined(run);
        EXPECT_EQ(player.value("IronCount", 0.0), devKeys ? grant + 1000.0 : 0.0);
    }
}
