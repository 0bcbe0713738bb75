// The real program, headless, with the development keys: key Y raises the stone mine, whose
// workbench brings its worker; the worker fills the pile, which a restart keeps; the character
// walks from its start at (0, 0, -8) into the stone mine's stack area at (14, 0, -18) and
// collects it.
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testsupport::Joined;
using testsupport::RunResult;

class ProductionRunTest : public testsupport::MainSceneRun {
protected:
    ProductionRunTest() : MainSceneRun("e2e-production") {}

    RunResult Play(const std::string& script, double seconds) const {
        return MainSceneRun::Play(script, seconds, "--dev-keys");
    }
};

}  // namespace

TEST_F(ProductionRunTest, TheStoneMinesWorkerFillsItsPileWhichARestartKeepsAndTheCharacterCollects) {
    RunResult run = Play("1.0 key down Y\n1.1 key up Y\n", 40.0);
    ASSERT_EQ(run.status, 0) << Joined(run);
    nlohmann::json mine = Record("coal_mine_data0");
    EXPECT_EQ(mine["Level"], 1) << Joined(run);
    EXPECT_EQ(mine["CurrentWorkerCount"], 1);
    const int pile = mine["CurrentCoalCount"].get<int>();
    EXPECT_GT(pile, 0) << "the worker has mined";
    EXPECT_LE(pile, 10) << "no more than the pile shows";
    const float before = Record("player_data")["MineCount"].get<float>();
    const float each = mine["EarnWoodMultiplierForPlayer"]["$values"][1].get<float>();

    // Straight to the pile, away from the rocks, and stop there: 2.8 s at (5, -3.57) a second.
    run = Play("1.0 joystick 1 -0.714\n3.8 joystick 0 0\n", 4.2);
    ASSERT_EQ(run.status, 0) << Joined(run);
    const float paid = Record("player_data")["MineCount"].get<float>() - before;
    EXPECT_FLOAT_EQ(paid, static_cast<float>(pile) * each) << "one payment per piece the restart showed";
    EXPECT_LE(Record("coal_mine_data0")["CurrentCoalCount"].get<int>(), 1) << "the pile was emptied";
}
