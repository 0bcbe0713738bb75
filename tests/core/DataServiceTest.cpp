#include "CoreTestFolder.h"

#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "game/core/BuildingModels.h"
#include "game/core/CommonTypes.h"
#include "game/core/Player.h"

#include <unistd.h>

#include <fstream>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

class DataServiceTest : public CoreFolderTest {
protected:
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) { return engine::FileSystem::ReadAllText(folder / name); }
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
    EXPECT_EQ(DataService::LoadObjectWithKey<Player>("player_data")->Level, 1);
    for (const char* text : {"", "  \r\n", "null"}) {
        Write("player_data.json", text);
        auto player = DataService::LoadObjectWithKey<Player>("player_data");
        EXPECT_EQ(player->Level, 1);
        EXPECT_EQ(Read("player_data.json"), text) << "a blank file is left as it is";
    }
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(DataServiceTest, LoadingTwiceGivesTwoDistinctEqualRecords) {
    Player player;
    player.Diamond = 42.0f;
    player.SaveData();
    auto a = DataService::LoadObjectWithKey<Player>("player_data");
    auto b = DataService::LoadObjectWithKey<Player>("player_data");
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(engine::ToTypedJson(*a), engine::ToTypedJson(*b));
    EXPECT_EQ(a->Diamond, 42.0f);
}

TEST_F(DataServiceTest, CorruptFileIsKeptAsideAndLoadGivesAFreshRecord) {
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
        ASSERT_EQ(files.size(), 1u) << what;
        EXPECT_EQ(files[0].rfind("player_data.json.", 0), 0u) << files[0];
        EXPECT_TRUE(files[0].ends_with(".corrupt")) << files[0];
        EXPECT_EQ(Read(files[0]), text);
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << what;
        EXPECT_NE(engine::Log::Lines()[0].find(files[0]), std::string::npos) << engine::Log::Lines()[0];
    }
}

TEST_F(DataServiceTest, TwoCorruptFilesInOneSecondAreBothKept) {
    engine::Clock::SetFixedNow(engine::Clock::Now());
    for (int i = 0; i < 2; ++i) {
        Write("hospital_data0.json", "{oops" + std::to_string(i));
        EXPECT_EQ(DataService::LoadObjectWithKey<HospitalModel>("hospital_data0")->IsChanged, false);
    }
    engine::Clock::SetFixedNow(std::nullopt);
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(DataServiceTest, FailedSaveRaisesAndLeavesTheOldFileIntact) {
    Player player;
    player.WoodCount = 10.0f;
    player.SaveData();
    const std::string old = Read("player_data.json");
    // The temporary file's place is taken by a folder, so the write cannot even start.
    fs::create_directories(folder / ("player_data.json.tmp" + std::to_string(::getpid())) / "blocker");
    EXPECT_THROW(player.IncreaseWood(5.0f), engine::FileError);
    EXPECT_EQ(Read("player_data.json"), old);
}

TEST_F(DataServiceTest, ClearDeletesOnlyTheFilesDirectlyInTheFolder) {
    Player().SaveData();
    fs::create_directories(folder / "prefs");
    std::ofstream(folder / "prefs" / "keep.txt") << "x";
    DataService::Clear();
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(fs::exists(folder / "prefs" / "keep.txt"));
}
