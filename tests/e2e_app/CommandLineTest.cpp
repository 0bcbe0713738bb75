// The program's command line, run as a player would run it.

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using testsupport::Joined;
using testsupport::RunGame;

TEST(CommandLineTest, BadArgumentsExitTwoWithOneLine) {
    const char* cases[] = {"--bogus",
                           "--seconds",
                           "--seconds abc",
                           "--seconds -1",
                           "--seed 1.5",
                           "--data-dir",
                           "--input /nonexistent/script.txt"};
    for (const char* args : cases) {
        const auto run = RunGame(std::string("--headless ") + args, testsupport::Output::ERRORS_ONLY);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.lines.size(), 1u) << "one line for " << args << ":\n" << Joined(run);
    }
}

TEST(CommandLineTest, BadContentExitsTwoWithOneErrorLine) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("snowhold-cli-bad-" + std::to_string(::getpid()));
    const auto run = RunGame("--headless --seconds 1 --scene NoSuchScene --data-dir " + dir.string(),
                             testsupport::Output::ERRORS_ONLY);
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.lines.size(), 1u) << Joined(run);
    EXPECT_NE(run.lines[0].find("NoSuchScene"), std::string::npos) << run.lines[0];
    std::filesystem::remove_all(dir);
}

TEST(CommandLineTest, HeadlessRunOfOneSecondExitsZero) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("snowhold-cli-data-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto run = RunGame("--headless --seconds 1 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 0) << Joined(run);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
