// The program's command line, run as a player would run it.

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using testsupport::Joined;
using testsupport::RunGame;

// A scratch folder with a plain file and an empty folder in it, for command lines to name.
class ScratchFolder {
public:
    // The process id in the name keeps test programs running at the same time apart. An older
    // folder under the same name is cleared first.
    explicit ScratchFolder(const std::string& name)
        : m_root(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "folder");
        std::ofstream(m_root / "file") << "not a folder";
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_root); }
    // `text` with {ROOT} replaced by the scratch folder.
    std::string Fill(std::string text) const {
        // The 6 is the length of "{ROOT}". Searching anew after each replacement handles several
        // occurrences in one line.
        for (size_t at; (at = text.find("{ROOT}")) != std::string::npos;)
            text.replace(at, 6, m_root.string());
        return text;
    }
    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

// Every case is appended to a line that is valid by itself, so the added argument is what gets
// refused. A bare "--seconds" or "--data-dir" at the end lacks its value, and '' passes an empty
// one. "--screenshot {ROOT}/shot.png" names an existing folder, yet has to fail on a line with
// --headless.
TEST(CommandLineTest, BadArgumentsExitTwoWithOneLineBeforeTheRun) {
    const ScratchFolder scratch("snowhold-cli-args");
    const char* cases[] = {
        "--bogus",
        "--seconds",
        "--seconds abc",
        "--seconds -1",
        "--seconds 1e300",
        "--seconds 10000001",
        "--seed 1.5",
        "--data-dir",
        "--input /nonexistent/script.txt",
        "--input {ROOT}/folder",
        "--data-dir ''",
        "--scene ''",
        "--scene ../scenes/rocks",
        "--input ''",
        "--data-dir {ROOT}/file",
        "--data-dir {ROOT}/file/below",
        "--screenshot {ROOT}/shot.png",
        "--screenshot {ROOT}/missing/shot.png",
    };
    for (const char* args : cases) {
        // Each case would otherwise play 30 s into the scratch data folder.
        const std::string line =
            scratch.Fill(std::string("--headless --seconds 30 --data-dir {ROOT}/data ") + args);
        const auto run = RunGame(line, testsupport::Output::ERRORS_ONLY);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.lines.size(), 1u) << "one line for " << args << ":\n" << Joined(run);
        // The player's save serves as the sign of a started run.
        EXPECT_FALSE(std::filesystem::exists(scratch.Root() / "data/player_data.json"))
            << "the run started: " << args;
    }
}

// The arguments are up to 100000 characters long, yet the whole error line has to stay under 200.
// The --input case uses only 200 characters, which keeps it within the usual limit for a file
// name, so it stands for a file that does not exist.
TEST(CommandLineTest, ALongBadArgumentIsQuotedShortInItsLine) {
    const ScratchFolder scratch("snowhold-cli-long");
    const std::string huge(100000, '9');
    for (const std::string& args : {"--" + huge, "--seconds " + huge + "x", "--seed x" + huge,
                                    "--scene " + huge, "--input {ROOT}/" + huge.substr(0, 200)}) {
        // Shortened so that a failure report does not print the huge argument as well.
        SCOPED_TRACE(args.substr(0, 20));
        const auto run = RunGame(scratch.Fill("--headless --data-dir {ROOT}/data " + args),
                                 testsupport::Output::ERRORS_ONLY);
        EXPECT_EQ(run.status, 2);
        ASSERT_EQ(run.lines.size(), 1u) << Joined(run).substr(0, 400);
        EXPECT_LT(run.lines[0].size(), 200u) << run.lines[0].substr(0, 400);
    }
}

// This error can only come up during the run, yet it ends like a bad argument: status 2 and a
// single line. The walk is the second line of the script, hence "far.txt:2" in the message.
TEST(CommandLineTest, AWalkOffTheNavigationMeshEndsTheRunAtOnceNamingItsLine) {
    const ScratchFolder scratch("snowhold-cli-walk");
    std::ofstream(scratch.Root() / "far.txt") << "0 wait shown Player\n+0.5 walk Player 100000 100000\n";
    const auto run =
        RunGame(scratch.Fill("--headless --seconds 30 --data-dir {ROOT}/data --input {ROOT}/far.txt"),
                testsupport::Output::ERRORS_ONLY);
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.lines.size(), 1u) << Joined(run);
    EXPECT_NE(run.lines[0].find("far.txt:2: walk: (100000, 100000) is off the navigation mesh"),
              std::string::npos)
        << run.lines[0];
}

TEST(CommandLineTest, ScreenshotIntoAMissingFolderFailsBeforeTheWindowOpens) {
    const ScratchFolder scratch("snowhold-cli-shot");
    // No --headless: with no display the window would fail with another message.
    const auto run =
        RunGame(scratch.Fill("--seconds 30 --data-dir {ROOT}/data --screenshot {ROOT}/missing/a.png"),
                testsupport::Output::ERRORS_ONLY);
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.lines.size(), 1u) << Joined(run);
    // The folder's name in the message shows that the path was refused, and not the display.
    EXPECT_NE(run.lines[0].find("missing"), std::string::npos) << run.lines[0];
}

// No --data-dir is given, so the default applies. XDG_DATA_HOME is unset because it would
// otherwise take the place of the folder under HOME.
TEST(CommandLineTest, AnUnusableDefaultDataFolderStopsTheStart) {
    const ScratchFolder scratch("snowhold-cli-home");
    // The default folder lies under HOME; a HOME that is a file cannot hold it.
    const auto run = RunGame(scratch.Fill("--headless --seconds 30"), testsupport::Output::ERRORS_ONLY,
                             scratch.Fill("env -u XDG_DATA_HOME HOME={ROOT}/file"));
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.lines.size(), 1u) << Joined(run);
    EXPECT_NE(run.lines[0].find("data folder"), std::string::npos) << run.lines[0];
}

// The scene name is well formed and fails only because no such scene exists, unlike
// "../scenes/rocks" above.
TEST(CommandLineTest, BadContentExitsTwoWithOneErrorLine) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("snowhold-cli-bad-" + std::to_string(::getpid()));
    const auto run = RunGame("--headless --seconds 1 --scene NoSuchScene --data-dir " + dir.string(),
                             testsupport::Output::ERRORS_ONLY);
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.lines.size(), 1u) << Joined(run);
    EXPECT_NE(run.lines[0].find("NoSuchScene"), std::string::npos) << run.lines[0];
    // Removes whatever the failed run may have created; a folder that does not exist is no error
    // here.
    std::filesystem::remove_all(dir);
}

TEST(CommandLineTest, HeadlessRunOfOneSecondExitsZero) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("snowhold-cli-data-" + std::to_string(::getpid()));
    // Cleared beforehand, so that finding the folder afterwards proves this run created it.
    std::filesystem::remove_all(dir);
    const auto run = RunGame("--headless --seconds 1 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 0) << Joined(run);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

}  // namespace
