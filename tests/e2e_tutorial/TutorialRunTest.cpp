// The real program, headless, on a fresh data folder: the first tutorial steps by joystick, and a
// quit inside a step's wait that the next start makes good.
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testsupport::HasLine;
using testsupport::Joined;
using testsupport::RunResult;

class TutorialRunTest : public testsupport::MainSceneRun {
protected:
    TutorialRunTest() : MainSceneRun("e2e-tutorial") {}
};

TEST_F(TutorialRunTest, TheFirstPileLeadsToTheCampfireEvenAcrossAQuitInTheWait) {
    // North into the first-wood pile, reached at about 0.9 s; the campfire step is due half a
    // second later, and the game quits before that.
    const RunResult first = Play("0.5 joystick 0 1\n1.1 joystick 0 0\n", 1.2);
    ASSERT_EQ(first.status, 0) << Joined(first);
    EXPECT_TRUE(HasLine(first, "tutorial banner shown: Collect the Woods")) << Joined(first);
    EXPECT_FALSE(HasLine(first, "tutorial banner shown: Build the Campfire")) << Joined(first);
    EXPECT_TRUE(PlayerRecord().value("CollectWood", false));
    EXPECT_EQ(PlayerRecord().value("WoodCount", 0.0), 600.0);

    const RunResult second = Play("", 1.0);
    ASSERT_EQ(second.status, 0) << Joined(second);
    EXPECT_TRUE(HasLine(second, "tutorial banner shown: Build the Campfire")) << Joined(second);
    EXPECT_FALSE(HasLine(second, "tutorial banner shown: Collect the Woods")) << Joined(second);
    EXPECT_EQ(PlayerRecord().value("WoodCount", 0.0), 600.0);
}

}  // namespace
