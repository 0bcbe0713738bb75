// Saves survive a kill at any moment: the real program harvests, headless, and is killed with
// SIGKILL at random moments, over and over on one data folder. Every save file must read, no
// counter may go backwards, and the next start must leave no half-written temporary behind.
#include "engine/content/TypedJson.h"
#include "engine/platform/FileSystem.h"
#include "game/core/Player.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Into the first-wood pile, then to the tree west of the start to chop it, for as long as it runs.
constexpr const char* HARVEST =
    "0.3 joystick 0 1\n0.9 joystick 0 0\n"
    "1.0 joystick 0 -1\n1.6 joystick 0 0\n"
    "1.7 joystick -1 0\n2.5 joystick 0 0\n";

pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::vector<fs::path> Temporaries(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::path& dir : {folder, folder / "prefs"})
        for (const fs::path& file : engine::FileSystem::ListFiles(dir))
            if (file.filename().string().find(".tmp") != std::string::npos) found.push_back(file);
    return found;
}

}  // namespace

TEST(KillSoakTest, SavesSurviveKillsAtRandomMoments) {
#ifdef SNOWHOLD_SANITIZED
    GTEST_SKIP() << "the soak runs in the normal build";
#endif
    const fs::path folder = fs::temp_directory_path() / ("snowhold-kill-soak-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "harvest.txt") << HARVEST;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const std::vector<std::string> args = {SNOWHOLD_BINARY, "--headless",
                                           "--scene",       "MainScene",
                                           "--seconds",     "60",
                                           "--data-dir",    folder.string(),
                                           "--input",       (folder / "harvest.txt").string()};
    // A whole first run sets the pace: the kills then fall anywhere from the loading to well into
    // the chopping, whatever the machine's speed.
    std::vector<std::string> firstRun = args;
    firstRun[5] = "3";
    const auto begin = std::chrono::steady_clock::now();
    const pid_t first = Spawn(firstRun);
    ASSERT_GT(first, 0);
    int firstStatus = 0;
    ::waitpid(first, &firstStatus, 0);
    ASSERT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0);
    const auto pace =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    std::uniform_int_distribution<long> killAfterMs(pace.count() / 4, pace.count());
    float lastWood = 0.0f;
    {
        TRUV::Player player;
        engine::FromTypedJson(engine::FileSystem::ReadAllText(folder / "player_data.json"), player);
        lastWood = player.WoodCount;
        ASSERT_GT(lastWood, 0.0f) << "the first run harvested";
    }
    const float firstWood = lastWood;
    int killed = 0;
    size_t leftBehind = 0;  // temporaries the kills left, for the record
    for (int round = 0; round < 30; ++round) {
        const pid_t pid = Spawn(args);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        if (::kill(pid, SIGKILL) == 0) ++killed;
        int status = 0;
        ::waitpid(pid, &status, 0);
        leftBehind += Temporaries(folder).size();

        for (const fs::path& file : engine::FileSystem::ListFiles(folder)) {
            const std::string name = file.filename().string();
            EXPECT_FALSE(name.ends_with(".corrupt")) << "round " << round << ": " << name;
            if (!name.ends_with(".json") || name == "harvest.txt") continue;
            nlohmann::json parsed;
            EXPECT_NO_THROW(parsed = nlohmann::json::parse(engine::FileSystem::ReadAllText(file)))
                << "round " << round << ": " << name;
        }
        if (fs::exists(folder / "player_data.json")) {
            TRUV::Player player;
            std::vector<std::string> damaged;
            ASSERT_NO_THROW(engine::FromTypedJson(
                engine::FileSystem::ReadAllText(folder / "player_data.json"), player, &damaged))
                << "round " << round;
            EXPECT_TRUE(damaged.empty()) << "round " << round;
            EXPECT_GE(player.WoodCount, lastWood) << "round " << round;
            lastWood = player.WoodCount;
        }
    }
    std::printf("%d kills, %zu temporaries left behind on the way\n", killed, leftBehind);
    EXPECT_GT(lastWood, firstWood) << "the killed runs harvested too, so kills met saves";
    EXPECT_GT(killed, 20) << "most runs were cut short, not ended";

    // The next start clears what the kills left half-written.
    const pid_t pid =
        Spawn({SNOWHOLD_BINARY, "--headless", "--seconds", "0.1", "--data-dir", folder.string()});
    ASSERT_GT(pid, 0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(Temporaries(folder).empty()) << Temporaries(folder).front();
    fs::remove_all(folder);
}
