// The real program, headless, on a fresh data folder, played only with the joystick and taps on
// the interface: the first wood pile, the campfire's panel and its time purchase, the countdown
// and the rise that unlocks the lumberjack, then the lumberjack's panel and its purchase. The
// saved records must show what was paid and the levels reached.
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testsupport::Joined;
using testsupport::RunResult;

class InterfaceRunTest : public testsupport::MainSceneRun {
protected:
    InterfaceRunTest() : MainSceneRun("e2e-ui") {}
};

}  // namespace

TEST_F(InterfaceRunTest, TheCampfireAndTheLumberjackAreBoughtThroughTheirPanels) {
    // North over the first-wood pile (600 wood) into the campfire's zone; its panel opens after
    // the one-second fill. The campfire's 400 wood buy a ten-second countdown; the rise unlocks
    // the lumberjack and tours the new buildings, holding the character for eight seconds. Then
    // west into the lumberjack's zone, whose panel buys it for 60 wood.
    const std::string script =
        "0.5 joystick 0 1\n1.7 joystick 0 0\n"
        "3.5 tap UICampFirePanel/buyWithTimeButton\n"
        "24 joystick -1 0\n27.2 joystick 0 -1\n27.44 joystick 0 0\n"
        "29.5 tap UIWoodFactoryPanel/buyWithTimeButton\n";
    const RunResult run = Play(script, 45.0);
    ASSERT_EQ(run.status, 0) << Joined(run);
    EXPECT_TRUE(testsupport::HasLine(run, "Campfire Level 1")) << Joined(run);
    EXPECT_TRUE(testsupport::HasLine(run, "Lumberjack Level 1")) << Joined(run);

    const nlohmann::json player = Record("player_data");
    EXPECT_TRUE(player.value("BuildCampFire", false));
    EXPECT_TRUE(player.value("BuildLumberjack", false));
    // 600 from the pile, less 400 and 60; the character may chop a tree by the lumberjack.
    const double wood = player.value("WoodCount", -1.0);
    EXPECT_GE(wood, 140.0) << Joined(run);
    EXPECT_LT(wood, 200.0) << Joined(run);

    EXPECT_EQ(Record("campfire_data0").value("Level", -1), 1);
    const nlohmann::json lumberjack = Record("wood_factory_data0");
    EXPECT_EQ(lumberjack.value("Level", -1), 1);
    EXPECT_TRUE(lumberjack.value("IsSold", false));
}

TEST_F(InterfaceRunTest, ATapOnAHiddenPanelsButtonBuysNothing) {
    // The campfire's panel never opened: its button is there but faded out and lets the press
    // through, so nothing is paid.
    const RunResult run =
        Play("0.5 joystick 0 1\n1.1 joystick 0 0\n2.0 tap UICampFirePanel/buyWithTimeButton\n", 4.0);
    ASSERT_EQ(run.status, 0) << Joined(run);
    EXPECT_EQ(Record("player_data").value("WoodCount", -1.0), 600.0);
    EXPECT_FALSE(Record("player_data").value("BuildCampFire", true));
}
