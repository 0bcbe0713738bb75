/*
 * Checks how records travel between memory and the JSON files named after their keys: saving,
 * loading, mending damaged text and retrying a save the disk refused. Many of the tests put raw
 * text in the folder with Write, load it through DataService, then compare the record, the
 * folder's listing, the file's text and the log. Set-up runs once per test, not once per case, so
 * the loops over damaged texts empty the folder and the log themselves.
 */
#include "CoreTestFolder.h"

#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PendingWrites.h"
#include "game/core/BuildingModels.h"
#include "game/core/CommonTypes.h"
#include "game/core/Player.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

class DataServiceTest : public CoreFolderTest {
protected:
    // Creates the folder first, because a loop may just have removed it. Binary mode keeps "\r\n"
    // as given, which the byte comparisons need, and the temporary stream closes at the end of the
    // statement, so the text is in the file before any load.
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) { return engine::FileSystem::ReadAllText(folder / name); }
    // Subfolders are not listed: the Clear test expects an empty result while the prefs folder
    // still exists.
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& path : engine::FileSystem::ListFiles(folder))
            names.push_back(path.filename().string());
        return names;
    }
};

}  // namespace

TEST_F(DataServiceTest, KeyNamesAFileDirectlyInTheDataFolder) {
    EXPECT_EQ(DataService::PathOf("player_data"), fs::path(folder.string() + "/player_data.json"));
    Player player;
    player.WoodCount = 3.0f;
    player.SaveData();
    CampFireModel campfire;
    campfire.SaveData();
    EXPECT_EQ(Files(), (std::vector<std::string>{"campfire_data0.json", "player_data.json"}));
    EXPECT_EQ(Read("player_data.json"), engine::ToTypedJson(player));
}

TEST_F(DataServiceTest, MissingEmptyOrBlankFilesGiveAFreshRecord) {
    // No file exists yet at this point; the loop then tries an empty file, one of white space and
    // a JSON null.
    EXPECT_EQ(DataService::LoadObjectWithKey<Player>("player_data")->Level, 1);
    for (const char* text : {"", "  \r\n", "null"}) {
        Write("player_data.json", text);
        auto player = DataService::LoadObjectWithKey<Player>("player_data");
        EXPECT_EQ(player->Level, 1);
        EXPECT_EQ(Read("player_data.json"), text) << "a blank file is left as it is";
    }
    // Blank text does not count as damage, so unlike a corrupt file it leaves no log line.
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(DataServiceTest, LoadingTwiceGivesTwoDistinctEqualRecords) {
    Player player;
    player.Diamond = 42.0f;
    player.SaveData();
    auto a = DataService::LoadObjectWithKey<Player>("player_data");
    auto b = DataService::LoadObjectWithKey<Player>("player_data");
    // Each load builds its own object, so changing one copy does not change the other.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(engine::ToTypedJson(*a), engine::ToTypedJson(*b));
    EXPECT_EQ(a->Diamond, 42.0f);
}

TEST_F(DataServiceTest, CorruptFileIsKeptAsideAndLoadGivesAFreshRecord) {
    // The first text breaks off in the middle of a member. The second is valid JSON but names
    // another class, and its Level of 4 must not reach the player, who starts at 1.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "{\"Level\":"},
        {"other class", R"({"$type":"CampFireModel, GameAssembly","Level":4})"},
    };
    for (const auto& [what, text] : cases) {
        fs::remove_all(folder);
        engine::Log::Clear();
        Write("player_data.json", text);
        auto player = DataService::LoadObjectWithKey<Player>("player_data");
        EXPECT_EQ(player->Level, 1) << what;
        const auto files = Files();
        // A single file shows that the corrupt one was renamed rather than copied, and that no
        // fresh record was written in its place.
        ASSERT_EQ(files.size(), 1u) << what;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with the prefix.
        EXPECT_EQ(files[0].rfind("player_data.json.", 0), 0u) << files[0];
        EXPECT_TRUE(files[0].ends_with(".corrupt")) << files[0];
        EXPECT_EQ(Read(files[0]), text);
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << what;
        EXPECT_NE(engine::Log::Lines()[0].find(files[0]), std::string::npos) << engine::Log::Lines()[0];
    }
}

TEST_F(DataServiceTest, TwoCorruptFilesInOneSecondAreBothKept) {
    // With the clock held still both files are set aside at the same moment, so a name built from
    // the time alone would let the second replace the first.
    engine::Clock::SetFixedNow(engine::Clock::Now());
    for (int i = 0; i < 2; ++i) {
        Write("hospital_data0.json", "{oops" + std::to_string(i));
        EXPECT_EQ(DataService::LoadObjectWithKey<HospitalModel>("hospital_data0")->IsChanged, false);
    }
    // The fixed time is shared by the whole process and set-up does not clear it, so it is lifted
    // here.
    engine::Clock::SetFixedNow(std::nullopt);
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(DataServiceTest, ASaveTheDiskRefusesLeavesTheOldFileAndLandsOnceItCan) {
    Player player;
    player.WoodCount = 10.0f;
    player.SaveData();
    const std::string old = Read("player_data.json");
    // The temporary file's place is taken by a folder, so the write cannot even start.
    const fs::path blocker = folder / ("player_data.json.tmp" + std::to_string(::getpid()));
    // The inner folder keeps the blocker from being empty, so a plain remove of the temporary path
    // fails as well.
    fs::create_directories(blocker / "blocker");
    EXPECT_NO_THROW(player.IncreaseWood(5.0f)) << "a refused save must not end the game";
    EXPECT_EQ(Read("player_data.json"), old);
    EXPECT_FLOAT_EQ(DataService::LoadObjectWithKey<Player>("player_data")->WoodCount, 15.0f)
        << "a record read back during play is the save the disk refused, not the older file";
    fs::remove_all(blocker);
    // Passing the whole retry interval makes the waiting save due in this one call.
    engine::PendingWrites::Tick(engine::PendingWrites::RETRY_SECONDS);
    EXPECT_FLOAT_EQ(DataService::LoadObjectWithKey<Player>("player_data")->WoodCount, 15.0f);
    // The load above would give 15 from the waiting save too; that nothing waits any more is what
    // shows the write reached the disk.
    EXPECT_FALSE(engine::PendingWrites::Any());
    // Waiting writes are shared by the process and set-up does not drop them, so one left by a
    // failed check would follow into the next test.
    engine::PendingWrites::Reset();
}

TEST_F(DataServiceTest, ClearDeletesOnlyTheFilesDirectlyInTheFolder) {
    Player().SaveData();
    fs::create_directories(folder / "prefs");
    std::ofstream(folder / "prefs" / "keep.txt") << "x";
    DataService::Clear();
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(fs::exists(folder / "prefs" / "keep.txt"));
}

TEST_F(DataServiceTest, DamagedNumbersAreKeptAsideAndOnlyTheirFieldsStartAfresh) {
    Player good;
    good.Level = 3;
    good.Diamond = 7.0f;
    good.WoodCount = 120.0f;
    good.IronCount = 9.0f;
    good.CollectWood = true;
    good.ActiveHumanModels.push_back(std::make_shared<HumanModel>());
    good.ActiveHumanModels[0]->ID = 5;
    good.ActiveHumanModels[0]->IsSick = true;
    // Kept above the villager's ID of 5, so the mending of villager numbers has nothing to change
    // and each case shows only the damage it made.
    good.HumanCount = 6;
    // The writer's own text is the starting point for each case, so the damaged file differs from
    // a good one in a single member.
    const std::string text = engine::ToTypedJson(good);

    struct Case {
        const char* stored;   // a member as the writer put it
        const char* damaged;  // what the damaged file holds instead
    };
    // The whole numbers lie at the edges of the integer types. 2147483648 and -2147483649 are one
    // step outside 32 bits, 18446744073709551615 would become -1 if cut to 32 bits, and 4294967296
    // would become 0. That last one equals a fresh ID, so for it the file set aside and the log
    // line are what prove the damage was noticed.
    const Case cases[] = {
        {R"("WoodCount":120.0)", R"("WoodCount":"NaN")"},
        {R"("WoodCount":120.0)", R"("WoodCount":"Infinity")"},
        {R"("WoodCount":120.0)", R"("WoodCount":"-Infinity")"},
        // Beyond float range, which the parser alone would refuse for the whole file.
        {R"("WoodCount":120.0)", R"("WoodCount":1e39)"},
        {R"("WoodCount":120.0)", R"("WoodCount":-3.5E+38)"},
        {R"("WoodCount":120.0)", R"("WoodCount":1e99999999999)"},
        {R"("WoodCount":120.0)", R"("WoodCount":1000000000000000000000000000000000000000)"},
        {R"("Level":3)", R"("Level":1e39)"},
        {R"("Level":3)", R"("Level":18446744073709551616)"},
        {R"("Level":3)", R"("Level":-9.3e18)"},
        {R"("Level":3)", R"("Level":18446744073709551615)"},
        {R"("Level":3)", R"("Level":2147483648)"},
        {R"("Level":3)", R"("Level":-2147483649)"},
        {R"("ID":5)", R"("ID":4294967296)"},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder);
        engine::Log::Clear();
        std::string damaged = text;
        const size_t at = damaged.find(c.stored);
        // If the writer's format changes, the member is not found and the test stops here, rather
        // than going on with undamaged text.
        ASSERT_NE(at, std::string::npos) << c.stored << " in " << text;
        damaged.replace(at, std::string(c.stored).size(), c.damaged);
        Write("player_data.json", damaged);

        auto player = DataService::LoadObjectWithKey<Player>("player_data");
        // The member named in the stored text decides which field is expected to start afresh:
        // wood at 0, the level at 1, an ID at 0. The other fields must keep the values given to
        // them above.
        const bool woodHit = std::string(c.stored).find("WoodCount") != std::string::npos;
        const bool levelHit = std::string(c.stored).find("Level") != std::string::npos;
        const bool idHit = std::string(c.stored).find("ID") != std::string::npos;
        EXPECT_EQ(player->WoodCount, woodHit ? 0.0f : 120.0f) << c.damaged;
        EXPECT_EQ(player->Level, levelHit ? 1 : 3) << c.damaged;
        // The rest of the record is the player's: flags, diamonds, villagers.
        EXPECT_EQ(player->Diamond, 7.0f) << c.damaged;
        EXPECT_EQ(player->IronCount, 9.0f) << c.damaged;
        EXPECT_TRUE(player->CollectWood) << c.damaged;
        ASSERT_EQ(player->ActiveHumanModels.size(), 1u) << c.damaged;
        EXPECT_EQ(player->ActiveHumanModels[0]->ID, idHit ? 0 : 5) << c.damaged;
        EXPECT_TRUE(player->ActiveHumanModels[0]->IsSick) << c.damaged;

        // The damaged text is kept aside and the mended record takes its place at once.
        auto files = Files();
        ASSERT_EQ(files.size(), 2u) << c.damaged;
        // The plain name is a prefix of the name set aside, so after sorting it comes first.
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files[0], "player_data.json");
        EXPECT_TRUE(files[1].ends_with(".corrupt")) << files[1];
        EXPECT_EQ(Read(files[1]), damaged);
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << c.damaged;
        EXPECT_NE(engine::Log::Lines()[0].find(files[1]), std::string::npos) << engine::Log::Lines()[0];
        EXPECT_EQ(Read("player_data.json"), engine::ToTypedJson(*player));

        engine::Log::Clear();
        // Loading the mended file must find nothing more to mend, or each start of the game would
        // set another file aside.
        auto again = DataService::LoadObjectWithKey<Player>("player_data");
        EXPECT_TRUE(engine::Log::Lines().empty()) << c.damaged << ": " << Read("player_data.json");
        EXPECT_EQ(again->Level, player->Level) << c.damaged;
        EXPECT_EQ(again->WoodCount, player->WoodCount) << c.damaged;
    }
}

TEST_F(DataServiceTest, NoVillagerIdIsHandedOutTwice) {
    struct Case {
        int humanCount;
        std::vector<int> ids;
        int mendedCount;
        std::vector<int> mendedIds;
    };
    // The count is the next ID to hand out, so it must be above each ID in use. In the first case
    // the highest ID is 4 and the count rises from 2 to 5. In the second the first villager keeps
    // 3, the other takes the count's 9, and the count becomes 10. A negative ID is replaced in the
    // same way.
    const Case cases[] = {
        {2, {0, 4}, 5, {0, 4}},   // the next ID would be a live villager's
        {9, {3, 3}, 10, {3, 9}},  // two villagers share one ID
        {9, {-1, 2}, 10, {9, 2}},
        {9, {3, 5}, 9, {3, 5}},  // sound
    };
    for (const Case& c : cases) {
        Player player;
        player.HumanCount = c.humanCount;
        for (int id : c.ids) {
            player.ActiveHumanModels.push_back(std::make_shared<HumanModel>());
            player.ActiveHumanModels.back()->ID = id;
        }
        player.SaveData();
        auto loaded = DataService::LoadObjectWithKey<Player>("player_data");
        std::vector<int> ids;
        for (const auto& human : loaded->ActiveHumanModels) ids.push_back(human->ID);
        EXPECT_EQ(loaded->HumanCount, c.mendedCount) << c.humanCount;
        EXPECT_EQ(ids, c.mendedIds) << c.humanCount;
        // A second load gives the same count, so mending does not use up another ID each time.
        EXPECT_EQ(DataService::LoadObjectWithKey<Player>("player_data")->HumanCount, c.mendedCount);
    }
}

TEST_F(DataServiceTest, AMendedRecordThatCannotBeSavedLeavesTheDamagedFileInItsPlace) {
    // The text parses and -4 fits the type, but it is no valid level, so only Level is reset and
    // the wood of 50 stays.
    const std::string damaged = R"({"$type":"TRUV.Player, GameAssembly","Level":-4,"WoodCount":50.0})";
    Write("player_data.json", damaged);
    const fs::path blocker = folder / ("player_data.json.tmp" + std::to_string(::getpid()));
    fs::create_directories(blocker / "blocker");
    // The caller gets the mended record even though its save has just been refused.
    EXPECT_EQ(DataService::LoadObjectWithKey<Player>("player_data")->Level, 1);
    // A quit now must find the damaged text at the next start, never no file at all.
    EXPECT_EQ(Read("player_data.json"), damaged);
    // The old text is not moved away while its replacement cannot be written.
    for (const std::string& name : Files()) EXPECT_FALSE(name.ends_with(".corrupt")) << name;
    fs::remove_all(blocker);
    engine::PendingWrites::Tick(engine::PendingWrites::RETRY_SECONDS);
    EXPECT_FALSE(engine::PendingWrites::Any());
    // Once the retry has gone through, the file itself holds the mended level beside the wood that
    // was kept.
    const auto mended = DataService::LoadObjectWithKey<Player>("player_data");
    EXPECT_EQ(mended->Level, 1);
    EXPECT_FLOAT_EQ(mended->WoodCount, 50.0f);
    engine::PendingWrites::Reset();
}

namespace {

// A building's record loaded from its file and saved straight back.
template <class T>
void LoadAndSave(const std::string& key) {
    // The pointer returned by the load is a temporary that lives until the whole statement ends,
    // so the reference given to Save stays valid during the call.
    DataService::Save(key, *DataService::LoadObjectWithKey<T>(key));
}

// The model's type has to be known when compiling, so the table holds a function made for each
// type, and one loop can run them all.
struct StoredRecord {
    const char* key;
    void (*loadAndSave)(const std::string&);
};

}  // namespace

// Files saved by an earlier build, every state field away from its initial value: a member that
// moves, changes its type or loses its name in any building's record shows here.
TEST_F(DataServiceTest, StoredBuildingRecordsReadAndWriteBackByteForByte) {
    const StoredRecord records[] = {
        {"campfire_data0", &LoadAndSave<CampFireModel>},
        {"coal_mine_data0", &LoadAndSave<CoalMineModel>},
        {"dining_hall_data0", &LoadAndSave<DiningHallModel>},
        {"hospital_data0", &LoadAndSave<HospitalModel>},
        {"iron_factory_data0", &LoadAndSave<IronFactoryModel>},
        {"water_tank_data0", &LoadAndSave<WaterTankModel>},
        {"wood_factory_data0", &LoadAndSave<WoodFactoryModel>},
        {"refuge_data2", &LoadAndSave<RefugeModel>},
    };
    for (const StoredRecord& record : records) {
        const std::string name = std::string(record.key) + ".json";
        // The fixture is copied into the test's folder, so the save overwrites the copy and not
        // the stored original.
        const std::string stored =
            engine::FileSystem::ReadAllText(fs::path(SNOWHOLD_TEST_DIR) / "core/fixtures/records" / name);
        Write(name, stored);
        record.loadAndSave(record.key);
        // Comparing the whole text also holds the order of the members and the way numbers are
        // written.
        EXPECT_EQ(Read(name), stored) << name;
    }
    EXPECT_EQ(Files().size(), std::size(records)) << "nothing was kept aside as damaged";
}
