// Saves survive a kill at any moment. The real program harvests, headless, and is killed with
// SIGKILL at random moments, over and over on one data folder: every save file must read, no
// counter may go backwards, and the next start must leave no half-written temporary behind. And
// the whole play-through is cut at random moments and right after its grants and level-ups, each
// cut started again and killed again: no level or tutorial flag may fall, and no grant may be
// paid twice.
#include "engine/content/TypedJson.h"
#include "engine/platform/FileSystem.h"
#include "game/core/Player.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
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

// Standard output goes to `out` (a file), or into the write end of `pipeTo`, or nowhere.
pid_t Spawn(const std::vector<std::string>& args, const std::string& out = "/dev/null",
            const int* pipeTo = nullptr) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeTo) {
        posix_spawn_file_actions_adddup2(&actions, pipeTo[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeTo[0]);
        posix_spawn_file_actions_addclose(&actions, pipeTo[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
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

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a restart plays: the character walks through the free wood piles of the tutorial, which a
// grant paid without its mark would pay a second time. The walks are the play-through's own, from
// the sections whose heading names a wood pile.
std::string RestartScript(const std::vector<std::string>& playthrough) {
    std::string script = "0 wait shown Player\n+1 wait 1 shown Player\n";
    bool inPile = false;
    for (const std::string& line : playthrough) {
        if (line.starts_with("#")) {
            inPile = line.find("wood pile") != std::string::npos;
            continue;
        }
        if (line.empty()) inPile = false;
        std::istringstream words(line);
        std::string time, verb, rest;
        words >> time >> verb;
        std::getline(words, rest);
        if (inPile && verb == "walk") script += "+0.2 walk" + rest + "\n";
    }
    return script;
}

// "[info] Campfire Level 2": a building rose.
bool IsLevelUp(const std::string& line) {
    const size_t at = line.rfind(" Level ");
    if (!line.starts_with("[info] ") || at == std::string::npos || at + 7 >= line.size()) return false;
    return std::all_of(line.begin() + static_cast<long>(at) + 7, line.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Every record's level by file, and the player record's members that are true (the tutorial
// flags and the opened buildings' marks).
struct Progress {
    std::map<std::string, int> levels;
    std::set<std::string> flags;
};

Progress ReadProgress(const fs::path& folder) {
    Progress progress;
    for (const fs::path& file : engine::FileSystem::ListFiles(folder)) {
        const std::string name = file.filename().string();
        if (!name.ends_with(".json")) continue;
        const nlohmann::json record =
            nlohmann::json::parse(engine::FileSystem::ReadAllText(file), nullptr, false);
        if (!record.is_object()) continue;
        if (record.contains("Level") && record["Level"].is_number_integer())
            progress.levels[name] = record["Level"].get<int>();
        if (name == "player_data.json")
            for (const auto& [member, value] : record.items())
                if (value.is_boolean() && value.get<bool>()) progress.flags.insert(member);
    }
    return progress;
}

void ExpectNothingFell(const Progress& before, const Progress& after, const std::string& when) {
    for (const auto& [file, level] : before.levels) {
        const auto found = after.levels.find(file);
        EXPECT_TRUE(found != after.levels.end() && found->second >= level)
            << when << ": " << file << " was at level " << level;
    }
    for (const std::string& flag : before.flags)
        EXPECT_TRUE(after.flags.contains(flag)) << when << ": " << flag;
}

void ExpectReadable(const fs::path& folder, const std::string& when) {
    for (const fs::path& file : engine::FileSystem::ListFiles(folder)) {
        const std::string name = file.filename().string();
        EXPECT_FALSE(name.ends_with(".corrupt")) << when << ": " << name;
        if (!name.ends_with(".json")) continue;
        EXPECT_FALSE(
            nlohmann::json::parse(engine::FileSystem::ReadAllText(file), nullptr, false).is_discarded())
            << when << ": " << name;
    }
}

void CountGrants(const std::vector<std::string>& lines, size_t count, std::map<std::string, int>& grants) {
    for (size_t i = 0; i < std::min(count, lines.size()); ++i)
        if (const size_t at = lines[i].find("] grant: "); at != std::string::npos)
            ++grants[lines[i].substr(at + 9)];
}

int WaitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The play-through, stopped at random moments and right after its grants and level-ups. A stopped
// process writes nothing more, so the data folder copied during the stop is what a kill -9 at that
// moment leaves. The game then starts on each copy, is killed at a random moment of its start, and
// starts once more: after each start no level or flag is below the copy's, and no grant is logged
// twice between the play-through up to the stop and the starts after it.
TEST(KillSoakTest, KillsDuringThePlayThroughLoseNoLevelOrFlagAndRepeatNoGrant) {
#ifdef SNOWHOLD_SANITIZED
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    const std::string scriptPath = std::string(SNOWHOLD_TEST_DIR) + "/e2e_playthrough/playthrough.txt";
    const std::vector<std::string> playthrough = SplitLines(engine::FileSystem::ReadAllText(scriptPath));
    std::string lastShot;  // the script is played to its end once its last screenshot is taken
    for (const std::string& line : playthrough)
        if (const size_t at = line.find(" screenshot "); at != std::string::npos && !line.starts_with("#"))
            lastShot = "screenshot " + line.substr(at + 12);
    ASSERT_FALSE(lastShot.empty());
    const std::string restartScript = RestartScript(playthrough);
    ASSERT_GE(std::count(restartScript.begin(), restartScript.end(), '\n'), 4) << "the piles' walks";

    const fs::path root = fs::temp_directory_path() / ("snowhold-kill-play-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "play");
    std::ofstream(root / "restart.txt") << restartScript;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    const pid_t play = Spawn({SNOWHOLD_BINARY, "--headless", "--seed", "1", "--seconds", "5400", "--data-dir",
                              (root / "play").string(), "--input", scriptPath},
                             {}, out);
    ::close(out[1]);
    ASSERT_GT(play, 0);
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);

    std::vector<std::string> lines;  // what the play-through printed
    std::string partial;
    bool open = true;
    const auto drain = [&] {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n > 0) {
                partial.append(buffer, static_cast<size_t>(n));
                for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
                    lines.push_back(partial.substr(0, end));
                continue;
            }
            if (n == 0 || errno != EAGAIN) open = false;
            return;
        }
    };
    struct Cut {
        fs::path folder;
        size_t lines;  // the play-through's lines printed before it
        std::string why;
    };
    // Every cut is kept while the play-through runs; those right after a grant, and a sample of
    // those at random moments and right after a level-up, spread over the whole of it, are started
    // again afterwards.
    std::vector<Cut> randomCuts, levelCuts, grantCuts;
    constexpr size_t STARTED_OF_EACH = 8;
    bool ended = false;
    const auto cut = [&](std::vector<Cut>& cuts, const std::string& why) {
        ::kill(play, SIGSTOP);
        int status = 0;
        ::waitpid(play, &status, WUNTRACED);
        if (!WIFSTOPPED(status)) {
            ended = true;
            return;
        }
        drain();
        const fs::path copy =
            root / ("cut" + std::to_string(randomCuts.size() + levelCuts.size() + grantCuts.size()));
        fs::copy(root / "play", copy, fs::copy_options::recursive);
        cuts.push_back({copy, lines.size(), why});
        ::kill(play, SIGCONT);
    };
    // The play-through takes a few seconds on a quick machine and over a minute on a busy one: the
    // gaps start short, so that a quick run has moments enough, and widen as the cuts add up, so
    // that a slow one does not copy the folder thousands of times.
    std::uniform_int_distribution<int> randomGap(20, 200);
    const auto nextGap = [&] {
        return std::chrono::milliseconds(randomGap(random) * static_cast<int>(1 + randomCuts.size() / 16));
    };
    auto nextRandom = std::chrono::steady_clock::now() + nextGap();
    bool finished = false;
    while (open && !ended && !finished) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
            nextRandom - std::chrono::steady_clock::now());
        pollfd ready{out[0], POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(std::max<long>(0, wait.count()))) == 0) {
            cut(randomCuts, "at a random moment");
            nextRandom = std::chrono::steady_clock::now() + nextGap();
            continue;
        }
        const size_t before = lines.size();
        drain();
        std::string grant, levelUp;
        for (size_t i = before; i < lines.size(); ++i) {
            if (lines[i].find("] grant: ") != std::string::npos) grant = lines[i];
            if (IsLevelUp(lines[i])) levelUp = lines[i];
            if (lines[i].find(lastShot) != std::string::npos) finished = true;
        }
        if (finished) break;
        if (!grant.empty())
            cut(grantCuts, "right after \"" + grant + "\"");
        else if (!levelUp.empty())
            cut(levelCuts, "right after \"" + levelUp + "\"");
    }
    ::kill(play, SIGKILL);
    WaitFor(play);
    ::close(out[0]);
    ASSERT_TRUE(finished) << "the play-through did not play to its end";
    // The first-wood pile, the campfire's second and third levels, the dining hall's pile and the
    // mines' first purchases print their grants at four moments at least.
    ASSERT_GE(grantCuts.size(), 4u);
    ASSERT_GE(levelCuts.size(), 4u);
    ASSERT_GE(randomCuts.size(), 4u);
    std::vector<Cut> cuts = grantCuts;
    for (std::vector<Cut>* kind : {&randomCuts, &levelCuts}) {
        std::vector<Cut> sample;
        std::sample(kind->begin(), kind->end(), std::back_inserter(sample), STARTED_OF_EACH, random);
        cuts.insert(cuts.end(), sample.begin(), sample.end());
    }

    const std::vector<std::string> restart = {
        SNOWHOLD_BINARY, "--headless", "--seconds", "25",
        "--data-dir",    "",           "--input",   (root / "restart.txt").string()};
    // One whole restart of the last cut sets the pace of the kills.
    fs::copy(cuts.back().folder, root / "pace", fs::copy_options::recursive);
    std::vector<std::string> paceRun = restart;
    paceRun[5] = (root / "pace").string();
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(WaitFor(Spawn(paceRun)), 0);
    const auto pace =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    std::uniform_int_distribution<long> killAfterMs(0, pace.count());

    for (const Cut& c : cuts) {
        SCOPED_TRACE("cut " + c.why + " (" + std::to_string(c.lines) + " lines in)");
        const Progress left = ReadProgress(c.folder);
        ExpectReadable(c.folder, "as the kill left it");
        std::map<std::string, int> grants;
        CountGrants(lines, c.lines, grants);
        std::vector<std::string> run = restart;
        run[5] = c.folder.string();
        const pid_t killed = Spawn(run, (root / "killed.log").string());
        ASSERT_GT(killed, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(killed, SIGKILL);
        WaitFor(killed);
        const std::vector<std::string> killedLines =
            SplitLines(engine::FileSystem::ReadAllText(root / "killed.log"));
        CountGrants(killedLines, killedLines.size(), grants);
        ExpectReadable(c.folder, "after a killed start");
        const Progress afterKilled = ReadProgress(c.folder);
        ExpectNothingFell(left, afterKilled, "after a killed start");

        ASSERT_EQ(WaitFor(Spawn(run, (root / "whole.log").string())), 0);
        const std::vector<std::string> wholeLines =
            SplitLines(engine::FileSystem::ReadAllText(root / "whole.log"));
        CountGrants(wholeLines, wholeLines.size(), grants);
        ExpectReadable(c.folder, "after a whole start");
        ExpectNothingFell(afterKilled, ReadProgress(c.folder), "after a whole start");
        for (const auto& [grant, times] : grants) EXPECT_EQ(times, 1) << "grant: " << grant;
        fs::remove_all(c.folder);
    }
    std::printf("%zu of %zu cuts of the play-through (%zu after grants) started, killed and started again\n",
                cuts.size(), randomCuts.size() + levelCuts.size() + grantCuts.size(), grantCuts.size());
    fs::remove_all(root);
}
