/*
 * Exercises the platform layer: number formatting, whole-file writes, preferences, the analytics
 * log, random ranges and clock text. The file tests share a fixture that points AppData at a
 * folder of their own and reloads the preferences from it. Many of them write through one call,
 * then reload or read the file back, so that the disk is checked and not just memory. The random
 * and clock tests need no folder.
 */
#include "engine/platform/Analytics.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/LargeNumber.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <filesystem>
#include <limits>
#include <set>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The folder name joins process id, random seed and test name, so test processes running side by
// side do not share files.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("snowhold-platform-" + std::to_string(::getpid()) + "-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        // The folder must be set before the reload: preferences are read from beneath it, and a
        // reload first would bring in those of the earlier folder.
        AppData::SetDataFolder(folder);
        Preferences::Reload();
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// Digits are cut, never rounded up: 1999 gives 1.99K and 999999 gives 999K, not 1M. Decimals go
// when the cut digits are all zero, so 1001 reads 1K, but 1500 keeps its zero as 1.50K. After T
// the suffixes go on with letter pairs, from 1aa at 1e15.
TEST(LargeNumberTest, CutsToThreeSignificantDigits) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {600, "600"},       {12.5, "12.5"},   {999, "999"},
        {1000, "1K"},     {1050, "1.05K"},    {1500, "1.50K"},  {1999, "1.99K"},
        {2000, "2K"},     {10500, "10.5K"},   {10599, "10.5K"}, {105000, "105K"},
        {999999, "999K"}, {2500000, "2.50M"}, {1e9, "1B"},      {1.23456e12, "1.23T"},
        {1e15, "1aa"},    {0.001, "0"},       {100000, "100K"}, {1001, "1K"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatLargeNumber(value), expected) << value;
}

TEST_F(DataFolderTest, WriteIsWholeAndLeavesNoTemporary) {
    const fs::path file = folder / "player_data.json";
    FileSystem::WriteAllText(file, "old");
    FileSystem::WriteAllText(file, "new text");
    EXPECT_EQ(FileSystem::ReadAllText(file), "new text");
    // A temporary left beside the target would make this two.
    EXPECT_EQ(FileSystem::ListFiles(folder).size(), 1u);
}

// A folder that is not empty stands where the file should go, so the write cannot replace it.
// ListFiles leaves folders out, which is why an empty list shows that no temporary stayed behind.
TEST_F(DataFolderTest, FailedWriteRaisesAndKeepsTheTarget) {
    const fs::path blocked = folder / "blocked";
    fs::create_directories(blocked / "inside");
    EXPECT_THROW(FileSystem::WriteAllText(blocked, "x"), FileError);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_TRUE(FileSystem::ListFiles(folder).empty()) << "the temporary file is removed";
}

// The preferences file lies in a subfolder of the data folder. Reloading before the last check
// makes the 3 come from that file and not from memory.
TEST_F(DataFolderTest, DeleteFilesSparesSubfolders) {
    FileSystem::WriteAllText(folder / "a.json", "1");
    FileSystem::WriteAllText(folder / "b.json", "2");
    Preferences::SetInt("level_data", 3);
    FileSystem::DeleteFiles(folder);
    EXPECT_TRUE(FileSystem::ListFiles(folder).empty());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level_data"), 3);
}

TEST_F(DataFolderTest, DamagedPreferencesAreKeptAsideNotOverwritten) {
    const fs::path file = AppData::PrefsFolder() / "preferences.json";
    // Cut off before its closing braces, as a write that stopped halfway would leave it.
    const std::string damaged = "{\"level_data\": {\"int\": 4";
    FileSystem::WriteAllText(file, damaged);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level_data", -1), -1);
    // This write puts a new file at the same path, so the damaged text survives only if it was set
    // aside under another name.
    Preferences::SetInt("sound_state_data", 1);
    std::vector<fs::path> kept;
    for (const fs::path& path : FileSystem::ListFiles(AppData::PrefsFolder()))
        if (path.filename().string().ends_with(".corrupt")) kept.push_back(path);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FileSystem::ReadAllText(kept[0]), damaged);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("sound_state_data", -1), 1);
}

TEST_F(DataFolderTest, ADamagedPreferenceLeavesOnlyItselfOutAndTheRestIsStoredAgain) {
    const fs::path file = AppData::PrefsFolder() / "preferences.json";
    // Each entry breaks one rule: a number too large for its type (3000000000 is above the int
    // limit of 2147483647, 1e39 above the largest float), a value of the wrong kind, an unknown
    // type name, two types at once, or no object around the value.
    const char* damagedEntries[] = {
        R"({"int": 1e400})",         R"({"int": "3"})",
        R"({"int": 3000000000})",    R"({"int": 2.5})",
        R"({"float": "NaN"})",       R"({"float": 1e39})",
        R"({"string": 4})",          R"({"colour": 1})",
        R"({"int": 1, "float": 2})", R"(7)",
    };
    for (const char* entry : damagedEntries) {
        // Starting from an empty folder keeps the copies set aside by earlier rounds out of the
        // counts below.
        fs::remove_all(folder);
        // The bad entry stands between good ones, so a reader that stopped at the damage would
        // lose LAST_LOGIN_PLAYER, and one that gave up on the file would lose all three.
        const std::string text =
            std::string(R"({"level_data": {"int": 4}, "volume": {"float": 0.5}, "bad": )") + entry +
            R"(, "LAST_LOGIN_PLAYER": {"string": "then"}})";
        FileSystem::WriteAllText(file, text);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("bad")) << entry;
        EXPECT_EQ(Preferences::GetInt("level_data"), 4) << entry;
        EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f) << entry;
        EXPECT_EQ(Preferences::GetString("LAST_LOGIN_PLAYER"), "then") << entry;
        std::vector<fs::path> kept;
        for (const fs::path& path : FileSystem::ListFiles(AppData::PrefsFolder()))
            if (path.filename().string().ends_with(".corrupt")) kept.push_back(path);
        ASSERT_EQ(kept.size(), 1u) << entry;
        EXPECT_EQ(FileSystem::ReadAllText(kept[0]), text);
        // Stored again at once, without the damage: the next start reads it whole.
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("level_data"), 4) << entry;
        EXPECT_EQ(Preferences::GetString("LAST_LOGIN_PLAYER"), "then") << entry;
        // The repaired file and the one copy set aside. A third file would mean that the second
        // reload still found damage.
        EXPECT_EQ(FileSystem::ListFiles(AppData::PrefsFolder()).size(), 2u) << entry;
    }
}

// A file with nothing in it is not damage: it is neither set aside nor rewritten, and its text
// stays as it was.
TEST_F(DataFolderTest, AnEmptyPreferencesFileReadsAsNoPreferences) {
    const fs::path file = AppData::PrefsFolder() / "preferences.json";
    for (const char* text : {"", " \n", "null"}) {
        FileSystem::WriteAllText(file, text);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("level_data"));
        EXPECT_EQ(FileSystem::ReadAllText(file), text);
        EXPECT_EQ(FileSystem::ListFiles(AppData::PrefsFolder()).size(), 1u) << "nothing kept aside";
    }
}

TEST_F(DataFolderTest, PreferencesPersistByType) {
    Preferences::SetInt("level_data", 7);
    Preferences::SetFloat("volume", 0.5f);
    Preferences::SetString("LAST_LOGIN_PLAYER", "12/27/2026 18:00:00");
    Preferences::Reload();
    EXPECT_TRUE(Preferences::HasKey("level_data"));
    EXPECT_EQ(Preferences::GetInt("level_data"), 7);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Preferences::GetString("LAST_LOGIN_PLAYER"), "12/27/2026 18:00:00");
    // The stored type counts: volume is held as a float, so reading it as an int does not convert
    // 0.5 but gives the fallback.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1) << "a value of another type reads as the fallback";
    Preferences::DeleteKey("level_data");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("level_data"));
    EXPECT_EQ(Preferences::GetInt("level_data", 4), 4);
}

// Storing the value a preference holds writes nothing; after a write that failed, the next one
// writes, even of the same value.
TEST_F(DataFolderTest, StoringTheValueAPreferenceHoldsWritesNothingUnlessTheLastWriteFailed) {
    const fs::path file = AppData::PrefsFolder() / "preferences.json";
    Preferences::SetInt("sound_state_data", 0);
    // Deleting the file makes a write visible: if it is still missing after the next call, nothing
    // was written.
    fs::remove(file);
    Preferences::SetInt("sound_state_data", 0);
    EXPECT_FALSE(fs::exists(file));
    Preferences::SetInt("sound_state_data", 1);
    EXPECT_TRUE(fs::exists(file));

    fs::remove(file);
    fs::create_directories(file / "inside");  // a folder in the file's place: the write fails
    // Memory now holds 2 while the disk does not. Comparing values alone would skip the same call
    // below and lose the 2 at the reload.
    Preferences::SetInt("level_data", 2);
    fs::remove_all(file);
    Preferences::SetInt("level_data", 2);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level_data", -1), 2);
    // This value was in the file removed above, so its return shows that a write stores all
    // preferences, not just the changed one.
    EXPECT_EQ(Preferences::GetInt("sound_state_data", -1), 1);
}

TEST_F(DataFolderTest, UnreadablePreferencesStartAfresh) {
    FileSystem::WriteAllText(AppData::PrefsFolder() / "preferences.json", "{not json");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("level_data"));
    Preferences::SetInt("level_data", 1);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level_data"), 1);
}

// JSON has no number for NaN or infinity. Both are turned away before they reach the file, so the
// key does not exist after a reload and the earlier int still reads.
TEST_F(DataFolderTest, ANonFiniteFloatIsRefusedAndTheFileStaysReadable) {
    Preferences::SetInt("level_data", 2);
    Preferences::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("volume", std::numeric_limits<float>::infinity());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_EQ(Preferences::GetInt("level_data"), 2);
}

TEST_F(DataFolderTest, AnalyticsEventsAreAppendedToTheLog) {
    // Events are held in a list shared by the whole process, so without the reset those of earlier
    // tests could add to the count of 2.
    Analytics::Reset();
    Analytics::DesignEvent("Campfire Level 1");
    Analytics::DesignEvent("Hut Level 2");
    const std::string log = FileSystem::ReadAllText(AppData::LogsFolder() / "analytics.log");
    EXPECT_NE(log.find("\tCampfire Level 1\n"), std::string::npos);
    EXPECT_NE(log.find("\tHut Level 2\n"), std::string::npos);
    EXPECT_EQ(Analytics::Events().size(), 2u);
}

// The int range leaves out its upper end, while the float range may return it. From 15 to 25 that
// leaves the ten values 15 to 24, and 2000 draws from a fixed seed must meet them all. An empty
// range such as 3 to 3 returns its start.
TEST(RandomTest, RangesHonourTheirEnds) {
    Random::Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(15, 25);
        ASSERT_GE(v, 15);
        ASSERT_LT(v, 25);
        seen.insert(v);
        const float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(Random::Range(3, 3), 3);
    // The same seed must give the same first draw.
    Random::Seed(7);
    const int a = Random::Range(0, 1000000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(ClockTest, FormatParsesBackToTheSecond) {
    // Cut to whole seconds, because the text has no fraction and the comparison below is exact.
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string text = Clock::FormatLocal(now);
    ASSERT_EQ(text.size(), 19u);
    const auto back = Clock::ParseLocal(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, now);
    // The month comes first, so 13/01/2026 has no valid month, and text after a complete date is
    // refused too.
    for (const char* bad : {"", "yesterday", "13/01/2026 10:00:00", "12/27/2026 10:00:00 extra"})
        EXPECT_FALSE(Clock::ParseLocal(bad).has_value()) << bad;
}

TEST(ClockTest, InstantsNameOneMomentWhateverTheTimeZone) {
    using namespace std::chrono;
    const sys_seconds midnight = sys_days(2026y / December / 28);
    // Local time less its offset gives UTC: 19:30 on the 27th at -04:30 is 24:00, midnight of the
    // 28th.
    for (const char* same :
         {"2026-12-28T00:00:00Z", "2026-12-28T01:00:00+01:00", "2026-12-27T19:30:00-04:30"})
        EXPECT_EQ(Clock::ParseInstant(same), std::optional<Clock::TimePoint>(midnight)) << same;

    // Written in one zone, read in another: the same instant, and the writer's offset in the text.
    const std::string original = std::getenv("TZ") ? std::getenv("TZ") : "";
    // Kept apart from the text, because an unset TZ and an empty one both give an empty string but
    // are put back differently.
    const bool hadZone = std::getenv("TZ") != nullptr;
    ::setenv("TZ", "XYZ-3", 1);
    ::tzset();
    // POSIX zone strings count hours west of UTC, so XYZ-3 lies three hours east and midnight UTC
    // is written as 03:00 with +03:00.
    const std::string text = Clock::FormatInstant(midnight);
    ::setenv("TZ", "ABC+5", 1);
    ::tzset();
    EXPECT_EQ(text, "2026-12-28T03:00:00+03:00");
    // The local zone is now ABC+5, five hours west. The text still names midnight UTC because its
    // own offset is used, not the zone of the reader.
    EXPECT_EQ(Clock::ParseInstant(text), std::optional<Clock::TimePoint>(midnight));
    EXPECT_EQ(Clock::FormatInstant(midnight), "2026-12-27T19:00:00-05:00");
    if (hadZone) {
        ::setenv("TZ", original.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();

    // Refused are dates that do not exist (30 February), hour 24, an offset that is missing, has a
    // one-digit hour or is as large as 19 hours, a space in place of the T, and trailing text.
    for (const char* bad : {"", "12/28/2026 00:00:00", "2026-12-28 00:00:00Z", "2026-12-28T00:00:00",
                            "2026-02-30T00:00:00Z", "2026-12-28T24:00:00Z", "2026-12-28T00:00:00+1:00",
                            "2026-12-28T00:00:00Zjunk", "2026-12-28T00:00:00+19:00"})
        EXPECT_FALSE(Clock::ParseInstant(bad).has_value()) << bad;
}

}  // namespace
