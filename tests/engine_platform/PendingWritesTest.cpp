// Writes the disk refuses (full, read-only): kept with the newest text of their file, said once,
// tried again, and landing whole, in order, when the disk works again; and what a quit says.
#include "engine/platform/Analytics.h"
#include "engine/platform/AppData.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/PendingWrites.h"
#include "engine/platform/Preferences.h"

#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DiskFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("snowhold-faults-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        Use(folder);
    }
    void TearDown() override {
        FileSystem::SetWriteFault({});
        PendingWrites::Reset();
        Log::SetQuiet(false);
        fs::remove_all(folder);
    }
    void Use(const fs::path& data) {
        FileSystem::SetWriteFault({});
        PendingWrites::Reset();
        Analytics::Reset();
        Log::Clear();
        Log::SetQuiet(true);
        AppData::SetDataFolder(data);
        Preferences::Reload();
    }
    static void FailWith(int error) {
        FileSystem::SetWriteFault([error](const fs::path&) { return error; });
    }
    static size_t LinesWith(const std::string& text) {
        size_t n = 0;
        for (const std::string& line : Log::Lines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // Every file under the folder whose name holds ".tmp" (a temporary a write left).
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                found.push_back(entry.path().string());
        return found;
    }
    std::string Read(const std::string& name) const { return FileSystem::ReadAllText(folder / name); }
    int StoredLevel() const {
        const auto json = nlohmann::json::parse(Read("prefs/preferences.json"));
        return json.contains("level_data") ? json["level_data"]["int"].get<int>() : -1;
    }
    fs::path folder;
};

constexpr const char* FAILING = "saves cannot be written";
constexpr const char* WORKING = "saves are written again";

}  // namespace

// Records, preferences and the analytics log, on a disk that is full and one that is read-only.
TEST_F(DiskFaultTest, RefusedWritesAreKeptSaidOnceAndLandWhenTheDiskWorksAgain) {
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(std::strerror(error));
        fs::remove_all(folder);
        Use(folder);
        ASSERT_TRUE(PendingWrites::Replace(folder / "a.json", "old a"));
        ASSERT_TRUE(PendingWrites::Replace(folder / "b.json", "old b"));
        Preferences::SetInt("level_data", 1);
        Analytics::DesignEvent("Campfire Level 1");

        FailWith(error);
        EXPECT_FALSE(PendingWrites::Replace(folder / "a.json", "a1"));
        EXPECT_FALSE(PendingWrites::Replace(folder / "b.json", "b1"));
        EXPECT_FALSE(PendingWrites::Replace(folder / "a.json", "a2"));
        Preferences::SetInt("level_data", 3);
        Analytics::DesignEvent("Hut Level 2");
        PendingWrites::Tick(PendingWrites::RETRY_SECONDS - 0.5);
        EXPECT_EQ(Preferences::GetInt("level_data"), 3) << "the game goes on with what it holds";
        EXPECT_EQ(Read("a.json"), "old a");
        EXPECT_EQ(Read("b.json"), "old b");
        EXPECT_EQ(StoredLevel(), 1);
        EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        EXPECT_EQ(LinesWith(FAILING), 1u);
        EXPECT_EQ(LinesWith(std::strerror(error)), 1u);

        FileSystem::SetWriteFault({});
        PendingWrites::Tick(0.25);
        EXPECT_EQ(Read("a.json"), "old a") << "tried again every few seconds, not every frame";
        PendingWrites::Tick(0.25);
        EXPECT_EQ(Read("a.json"), "a2");
        EXPECT_EQ(Read("b.json"), "b1");
        EXPECT_EQ(StoredLevel(), 3);
        const std::string log = Read("logs/analytics.log");
        EXPECT_NE(log.find("\tCampfire Level 1\n"), std::string::npos) << log;
        EXPECT_NE(log.find("\tHut Level 2\n"), std::string::npos) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
        EXPECT_FALSE(PendingWrites::Any());
        EXPECT_EQ(LinesWith(FAILING), 1u);
        EXPECT_EQ(LinesWith(WORKING), 1u);
        EXPECT_EQ(Log::Lines().size(), 2u);
    }
}

// The first write that works does not wait for the retry: every kept file lands with it, in the
// order the game last wrote them, so a record written before another is never on the disk after it.
TEST_F(DiskFaultTest, TheNextWriteThatWorksBringsEveryKeptFileUpInTheOrderOfTheirNewestWrites) {
    FailWith(ENOSPC);
    PendingWrites::Replace(folder / "a.json", "a1");
    PendingWrites::Replace(folder / "b.json", "b1");
    PendingWrites::Replace(folder / "a.json", "a2");
    std::vector<std::string> order;
    FileSystem::SetWriteFault([&](const fs::path& path) {
        order.push_back(path.filename().string());
        return 0;
    });
    EXPECT_TRUE(PendingWrites::Replace(folder / "c.json", "c1"));
    EXPECT_EQ(order, (std::vector<std::string>{"b.json", "a.json", "c.json"}));
    EXPECT_EQ(Read("a.json"), "a2");
    EXPECT_EQ(Read("b.json"), "b1");
    EXPECT_EQ(Read("c.json"), "c1");
    EXPECT_FALSE(PendingWrites::Any());
}

// A write that fails at its own file (a folder in the way) does not keep the others from the disk
// for longer than one retry.
TEST_F(DiskFaultTest, OneFileThatKeepsFailingHoldsTheOthersBackOnlyUntilTheNextRetry) {
    FileSystem::SetWriteFault([](const fs::path& path) { return path.filename() == "stuck.json" ? EIO : 0; });
    EXPECT_FALSE(PendingWrites::Replace(folder / "stuck.json", "s"));
    PendingWrites::Replace(folder / "a.json", "a1");
    PendingWrites::Tick(PendingWrites::RETRY_SECONDS);
    EXPECT_EQ(Read("a.json"), "a1");
    EXPECT_TRUE(PendingWrites::IsKept(folder / "stuck.json"));
    EXPECT_FALSE(PendingWrites::IsKept(folder / "a.json"));
    EXPECT_EQ(LinesWith(FAILING), 1u);
    EXPECT_EQ(LinesWith(WORKING), 0u);
}

TEST_F(DiskFaultTest, AQuitWhileWritesFailSaysWhatIsNotSavedAndOneAfterThemSaysNothing) {
    struct Case {
        const char* what;
        bool worksAtQuit;
    };
    for (const Case& c : {Case{"still failing", false}, Case{"working again", true}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        Use(folder);
        EXPECT_EQ(PendingWrites::UnsavedAtQuit(), "") << "nothing failed";
        FailWith(EROFS);
        PendingWrites::Replace(folder / "player_data.json", "p");
        Preferences::SetInt("level_data", 2);
        if (c.worksAtQuit) FileSystem::SetWriteFault({});
        const std::string line = PendingWrites::UnsavedAtQuit();
        if (c.worksAtQuit) {
            EXPECT_EQ(line, "");
            EXPECT_EQ(Read("player_data.json"), "p");
            EXPECT_EQ(StoredLevel(), 2);
            continue;
        }
        EXPECT_NE(line.find("is not saved"), std::string::npos) << line;
        EXPECT_NE(line.find("2 files"), std::string::npos) << line;
        EXPECT_NE(line.find("player_data.json, prefs/preferences.json"), std::string::npos) << line;
        EXPECT_NE(line.find(std::strerror(EROFS)), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";
        EXPECT_FALSE(fs::exists(folder / "player_data.json"));
    }
}

// A real full disk: a replace leaves the old file and no temporary; an append the disk cuts
// short is cut off again, so that the line lands once, whole, when there is room.
TEST_F(DiskFaultTest, ARealFullDiskLeavesWholeFilesAndTheirTextLandsOnceWhenThereIsRoom) {
    testsupport::SmallDisk disk("platform", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here: " << disk.Why();
    fs::remove_all(folder);
    folder = disk.Path();
    Use(folder);
    const fs::path record = folder / "player_data.json";
    const fs::path log = folder / "logs/analytics.log";
    ASSERT_TRUE(PendingWrites::Replace(record, "old"));
    ASSERT_TRUE(PendingWrites::Append(log, "first\n"));
    disk.Fill();
    const std::string big(testsupport::SmallDisk::PageSize() * 2, 'x');
    // The append first, so that it is tried, not queued behind the refused replace.
    EXPECT_FALSE(PendingWrites::Append(log, big + "\n"));
    EXPECT_FALSE(PendingWrites::Replace(record, "new"));
    EXPECT_EQ(Read("player_data.json"), "old");
    EXPECT_EQ(Read("logs/analytics.log").size(), 6u) << "no part of the cut-short line is left";
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    disk.Unfill();
    PendingWrites::Tick(PendingWrites::RETRY_SECONDS);
    EXPECT_EQ(Read("player_data.json"), "new");
    const std::string landed = Read("logs/analytics.log");
    EXPECT_TRUE(landed == "first\n" + big + "\n") << landed.size() << " bytes";
    EXPECT_EQ(LinesWith(FAILING), 1u);
    EXPECT_EQ(LinesWith(WORKING), 1u);
}
