// The real program, headless, on an empty data folder: the start scene hands over to the main
// scene, the managers register, the world starts with a fresh player, and the run ends cleanly.
#include "engine/platform/AppData.h"
#include "engine/platform/Preferences.h"

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testsupport::HasLine;
using testsupport::Joined;
using testsupport::RunGame;
using testsupport::RunResult;
using testsupport::TimeOf;

// Starts the built program as a separate process on a scratch data folder and judges it from
// outside, by exit status, printed lines and the files it leaves. SetUp provides the folder and
// TearDown deletes it. A test may first plant files there, such as a cut-off save, a folder in a
// save file's place or old temporaries, then calls RunGame and inspects the result. The first test
// also opens the written preferences in its own process.
class CoreRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs of other checkouts on the same machine out of this folder.
        folder = testsupport::FreshFolder("e2e-core");
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

}  // namespace

TEST_F(CoreRunTest, FreshStartReachesTheWorldAndExitsCleanly) {
    // The main scene loads about 5 s after the start scene, so 7 s leaves room for the world to
    // start.
    const RunResult run = RunGame("--headless --seconds 7 --data-dir " + folder.string());
    EXPECT_EQ(run.status, 0) << Joined(run);
    const double fired = TimeOf(run, "Start trigger fired");
    const double loaded = TimeOf(run, "loading scene MainScene");
    const double started = TimeOf(run, "start scene started");
    // Without a valid start time the differences below would mean nothing, so the test ends here
    // if the line is missing.
    ASSERT_GE(started, 0.0) << Joined(run);
    // Waits end at the first frame at or after their time.
    EXPECT_GE(fired - started, 0.5 - 2e-3) << Joined(run);
    EXPECT_LT(fired - started, 0.5 + 1.0 / 60.0) << Joined(run);
    EXPECT_GE(loaded - started, 5.0 - 2e-3) << Joined(run);
    // The window is one frame wide: with a start at 0.02 s, the load must be logged from 5.018 s
    // to just under 5.037 s.
    EXPECT_LT(loaded - started, 5.0 + 1.0 / 60.0) << Joined(run);
    for (const char* manager :
         {"GameManager", "SaveManager", "CameraManager", "SoundManager", "VibrationManager"})
        EXPECT_TRUE(HasLine(run, std::string(manager) + " registered")) << manager << "\n" << Joined(run);
    EXPECT_TRUE(HasLine(run, "player record loaded")) << Joined(run);
    EXPECT_TRUE(HasLine(run, "tutorial step 1 shown")) << Joined(run);

    // The game ran in another process, so this one must be pointed at the same folder before
    // Reload reads the preferences from it.
    engine::AppData::SetDataFolder(folder);
    engine::Preferences::Reload();
    EXPECT_TRUE(engine::Preferences::HasKey("sound_state_data"));
    // A missing key would give -1, so 0 can only be a stored value.
    EXPECT_EQ(engine::Preferences::GetInt("sound_state_data", -1), 0);
    // Nothing changed the player record, so nothing wrote it.
    EXPECT_FALSE(fs::exists(folder / "player_data.json"));
}

TEST_F(CoreRunTest, UnreadablePlayerFileIsKeptAndTheGameStartsFresh) {
    {
        std::FILE* f = std::fopen((folder / "player_data.json").c_str(), "w");
        // The object breaks off where a value should follow, so no JSON parser can accept it.
        std::fputs("{\"Level\":", f);
        std::fclose(f);
    }
    // Long enough to pass the handover at about 5 s, since the tutorial step comes only with the
    // main scene.
    const RunResult run = RunGame("--headless --seconds 5.5 --data-dir " + folder.string());
    EXPECT_EQ(run.status, 0) << Joined(run);
    EXPECT_TRUE(HasLine(run, "tutorial step 1 shown")) << Joined(run);
    // Only the ending is checked, so the rest of the kept file's name may change without breaking
    // this test.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(folder))
        kept = kept || entry.path().filename().string().ends_with(".corrupt");
    EXPECT_TRUE(kept) << Joined(run);
}

TEST_F(CoreRunTest, AFolderWhereASaveFileShouldBeStopsTheStartWithOneLine) {
    for (const char* name : {"player_data.json", "campfire_data0.json", "wood_factory_data0.json"}) {
        // Clears the folder planted by the previous case, which would otherwise stop this start as
        // well and hide which name caused it.
        fs::remove_all(folder);
        // The inner folder makes the outer one non-empty, so a plain remove cannot delete it. Its
        // survival is checked at the end of the case.
        fs::create_directories(folder / name / "inside");
        const RunResult run =
            RunGame("--headless --seconds 6 --data-dir " + folder.string(), testsupport::Output::ERRORS_ONLY);
        EXPECT_EQ(run.status, 2) << name;
        ASSERT_EQ(run.lines.size(), 1u) << name << "\n" << Joined(run);
        // The full path must appear, so that the player can tell which entry is in the way.
        EXPECT_NE(run.lines[0].find((folder / name).string()), std::string::npos) << run.lines[0];
        EXPECT_TRUE(fs::is_directory(folder / name / "inside")) << name;
    }
}

TEST_F(CoreRunTest, TheStartRemovesTheTemporariesOfKilledRuns) {
    const auto touch = [](const fs::path& path) {
        // The prefs folder does not exist yet in a fresh data folder, and fopen does not create
        // parent folders.
        fs::create_directories(path.parent_path());
        std::FILE* f = std::fopen(path.c_str(), "w");
        std::fputs("{\"$type\":", f);
        std::fclose(f);
    };
    // No process has these ids; this test's own process is alive and writing.
    const fs::path dead[] = {folder / "player_data.json.tmp999999999",
                             folder / "campfire_data0.json.tmp999999998",
                             folder / "prefs/preferences.json.tmp999999997"};
    // Has the same form as the first dead name and differs only in the number, so it shows that a
    // live process keeps its temporary.
    const fs::path alive = folder / ("player_data.json.tmp" + std::to_string(::getpid()));
    // Contains ".tmp" but goes on with letters instead of a process id, so the cleanup must not
    // take it for a temporary of the game.
    const fs::path notOurs = folder / "notes.tmpfile";
    for (const fs::path& path : dead) touch(path);
    touch(alive);
    touch(notOurs);
    // One second ends well before the main scene loads, so the cleanup has to happen early in the
    // start.
    const RunResult run = RunGame("--headless --seconds 1 --data-dir " + folder.string());
    EXPECT_EQ(run.status, 0) << Joined(run);
    for (const fs::path& path : dead) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(notOurs));
}
