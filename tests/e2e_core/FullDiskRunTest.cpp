// The real program on a small disk of its own that fills up, or turns read-only, while it plays:
// the game goes on, says so once, and when the disk works again every file catches up with the
// run that never met a failing disk; a quit while the disk still refuses ends with status 2 and
// one line, leaving every file as it was. A disk that cannot take a save at start is refused.
#include "tests/support/GameRun.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testsupport::Joined;
using testsupport::RunResult;
using testsupport::SmallDisk;

// The first wood pile (a grant), the campfire bought and counting down to its rise (a building
// record every second, the analytics log), and wood by hand: many saves of several files.
constexpr const char* SCRIPT = R"(+0 wait shown Player
+0.5 walk Player 0 -5
+0 wait text TutorialCanvas/CanvasGroup Build the Campfire
+0.2 walk Player 0 -1.9
+0 wait 30 shown UICampFirePanel/canvasGroup
+1 tap UICampFirePanel/buyWithTimeButton
+0 wait 60 text TutorialCanvas/CanvasGroup Build the Lumberjack
+0.2 walk Player -6 -6.8
+20 joystick 0 0
)";
// Long after the script, so the run is still going when the test has changed the disk; the
// sanitizers' build plays slowly enough with less.
#ifdef SNOWHOLD_SANITIZED
constexpr const char* SECONDS = "150";
#else
constexpr const char* SECONDS = "300";
#endif

constexpr const char* FAILING = "saves cannot be written";
constexpr const char* WORKING = "saves are written again";
constexpr const char* UNSAVED = "is not saved";

// Runs the game, handing each line it prints to `onLine` as it comes; `onLine` may stop the game
// (Stopped) while it changes the disk under it.
RunResult RunLive(const std::vector<std::string>& arguments,
                  const std::function<void(const std::string&, pid_t)>& onLine) {
    RunResult result;
    int out[2];
    if (::pipe(out) != 0) return result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv{const_cast<char*>(SNOWHOLD_BINARY)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(SNOWHOLD_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    FILE* in = ::fdopen(out[0], "r");
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, in)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        result.lines.push_back(line);
        onLine(line, pid);
    }
    std::fclose(in);
    int status = 0;
    while (::waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Holds the game still while `change` runs. A change that cannot be made at that instant (the
// game stopped in the middle of a write) lets the game on a moment and tries again.
void Stopped(pid_t pid, const std::function<bool()>& change) {
    for (int tries = 0; tries < 1000; ++tries) {
        ::kill(pid, SIGSTOP);
        int status = 0;
        ::waitpid(pid, &status, WUNTRACED);
        const bool done = change();
        ::kill(pid, SIGCONT);
        if (done) return;
        ::usleep(200);
    }
    ADD_FAILURE() << "the disk could not be changed under the game";
}

// What a data folder holds, for comparing runs: the records as written, the preferences without
// the welcome-back time (the wall clock's), the analytics events without their times.
using Contents = std::map<std::string, std::string>;

Contents Read(const fs::path& folder) {
    Contents contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "filler") continue;
        const std::string name = entry.path().lexically_relative(folder).string();
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (name == "prefs/preferences.json") {
            nlohmann::json json = nlohmann::json::parse(text);
            json.erase("LAST_LOGIN_PLAYER");
            text = json.dump();
        } else if (name == "logs/analytics.log") {
            std::string events;
            for (size_t at = 0; at < text.size();) {
                const size_t end = text.find('\n', at);
                const std::string line = text.substr(at, end - at);
                events += line.substr(line.find('\t') + 1) + "\n";
                at = end == std::string::npos ? text.size() : end + 1;
            }
            text = events;
        }
        contents[name] = text;
    }
    return contents;
}

size_t LinesWith(const RunResult& run, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : run.lines) n += line.find(text) != std::string::npos;
    return n;
}

class FullDiskRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        disk.emplace("e2e", 1 << 20);
        if (!disk->Mounted()) GTEST_SKIP() << "cannot mount a small disk here: " << disk->Why();
        std::ofstream(script.Path() / "script.txt") << SCRIPT;
    }
    std::vector<std::string> Arguments(const fs::path& data) const {
        return {"--headless",  "--seconds", SECONDS,
                "--seed",      "7",         "--data-dir",
                data.string(), "--input",   (script.Path() / "script.txt").string()};
    }
    // What the same run leaves on a disk that never fails.
    Contents Reference() const {
        static const Contents reference = [this] {
            const testsupport::RunFolder plain("e2e-disk-reference");
            const RunResult run = RunLive(Arguments(plain.Path()), [](const std::string&, pid_t) {});
            EXPECT_EQ(run.status, 0) << Joined(run);
            return Read(plain.Path());
        }();
        return reference;
    }
    testsupport::RunFolder script{"e2e-disk-script"};
    std::optional<SmallDisk> disk;
};

// A change to the disk; false when it cannot be made at that instant.
using DiskChange = std::function<bool(const SmallDisk&)>;

const DiskChange FILL_BUT_THREE_PAGES = [](const SmallDisk& d) { return d.Fill(3), true; };
const DiskChange FILL = [](const SmallDisk& d) { return d.Fill(), true; };
const DiskChange UNFILL = [](const SmallDisk& d) { return d.Unfill(), true; };
const DiskChange READ_ONLY = [](const SmallDisk& d) { return d.SetReadOnly(true); };
const DiskChange WRITABLE = [](const SmallDisk& d) { return d.SetReadOnly(false); };

// The first wood is paid and saved by now, and the campfire's saves are to come.
constexpr const char* BREAK_AT = "tutorial banner shown: Build the Campfire";

}  // namespace

TEST_F(FullDiskRunTest, ADiskThatFillsUpOrTurnsReadOnlyAndRecoversLeavesEveryFileAsIfItNeverFailed) {
    struct Case {
        const char* what;
        DiskChange before;     // before the run
        DiskChange breakDisk;  // at the BREAK_AT line
        DiskChange mend;       // at the failure's line
    };
    const Case cases[] = {
        // Three pages free: the first saves fit, the campfire's does not.
        {"fills up", FILL_BUT_THREE_PAGES, nullptr, UNFILL},
        {"turns read-only", nullptr, READ_ONLY, WRITABLE},
    };
    const Contents reference = Reference();
    ASSERT_TRUE(reference.count("campfire_data0.json")) << "the script must reach the campfire";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disk.emplace("e2e", 1 << 20);
        if (c.before) c.before(*disk);
        bool mended = false;
        const RunResult run = RunLive(Arguments(disk->Path()), [&](const std::string& line, pid_t pid) {
            if (c.breakDisk && line.find(BREAK_AT) != std::string::npos)
                Stopped(pid, [&] { return c.breakDisk(*disk); });
            if (line.find(FAILING) != std::string::npos && !mended) {
                Stopped(pid, [&] { return c.mend(*disk); });
                mended = true;
            }
        });
        EXPECT_TRUE(mended) << Joined(run);
        EXPECT_EQ(run.status, 0) << Joined(run);
        EXPECT_EQ(LinesWith(run, FAILING), 1u) << Joined(run);
        EXPECT_EQ(LinesWith(run, "[error]"), 1u) << "said once\n" << Joined(run);
        EXPECT_EQ(LinesWith(run, WORKING), 1u) << Joined(run);
        const Contents after = Read(disk->Path());
        EXPECT_EQ(after, reference);
        for (const auto& [name, text] : after) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

TEST_F(FullDiskRunTest, AQuitWhileTheDiskStillRefusesEndsWithStatusTwoAndOneLineAndLosesNothingSaved) {
    struct Case {
        const char* what;
        DiskChange before;     // before the run
        DiskChange breakDisk;  // at the BREAK_AT line
        DiskChange atFailure;  // at the failure's line, to keep it failing
    };
    const Case cases[] = {
        // Full to the last page once the first save fails, so that no later save fits.
        {"full", FILL_BUT_THREE_PAGES, nullptr, FILL},
        {"read-only", nullptr, READ_ONLY, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        disk.emplace("e2e", 1 << 20);
        if (c.before) c.before(*disk);
        // What the disk held when writes began to fail: saved progress, which must stay.
        std::optional<Contents> saved;
        const RunResult run = RunLive(Arguments(disk->Path()), [&](const std::string& line, pid_t pid) {
            if (c.breakDisk && line.find(BREAK_AT) != std::string::npos)
                Stopped(pid, [&] { return c.breakDisk(*disk); });
            if (line.find(FAILING) != std::string::npos && !saved)
                Stopped(pid, [&] {
                    if (c.atFailure) c.atFailure(*disk);
                    saved = Read(disk->Path());
                    return true;
                });
        });
        EXPECT_EQ(run.status, 2) << Joined(run);
        EXPECT_EQ(LinesWith(run, FAILING), 1u) << Joined(run);
        EXPECT_EQ(LinesWith(run, "[error]"), 1u) << "said once\n" << Joined(run);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_NE(run.lines.back().find(UNSAVED), std::string::npos) << Joined(run);
        EXPECT_EQ(LinesWith(run, UNSAVED), 1u) << Joined(run);
        ASSERT_TRUE(saved.has_value()) << Joined(run);
        Contents after = Read(disk->Path());
        for (const auto& [name, text] : after) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        // The game may have been stopped in the middle of a write that was about to fail; and a
        // full disk still takes a log line where the log's last page has room.
        std::erase_if(*saved, [](const auto& file) { return file.first.find(".tmp") != std::string::npos; });
        saved->erase("logs/analytics.log");
        after.erase("logs/analytics.log");
        EXPECT_EQ(after, *saved);
        EXPECT_TRUE(after.count("player_data.json"));
        WRITABLE(*disk);
    }
}

TEST_F(FullDiskRunTest, ADiskThatCannotTakeASaveAtStartIsRefusedWithOneLine) {
    for (const DiskChange& breakDisk : {FILL, READ_ONLY}) {
        disk.emplace("e2e", 1 << 20);
        ASSERT_TRUE(breakDisk(*disk));
        std::string arguments;
        for (const std::string& a : Arguments(disk->Path())) arguments += " " + a;
        const RunResult run = testsupport::RunGame(arguments, testsupport::Output::ERRORS_ONLY);
        EXPECT_EQ(run.status, 2) << Joined(run);
        ASSERT_EQ(run.lines.size(), 1u) << Joined(run);
        EXPECT_NE(run.lines[0].find("cannot write in the data folder"), std::string::npos) << run.lines[0];
        WRITABLE(*disk);
    }
}
