// Damaged save files and values, every kind of damage against every record the game reads at
// start: the real program starts on a folder holding the damaged file, keeps the damaged text
// aside, and saves the mended record back at once, so that a second start still holds the sound
// fields and the bad one at its mended value.
#include "engine/content/ContentPaths.h"
#include "engine/content/TypedJson.h"
#include "engine/platform/FileSystem.h"
#include "game/core/Player.h"
#include "game/core/SaveManager.h"

#include "tests/support/GameRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::ordered_json;
using testsupport::Joined;
using testsupport::RunGame;
using testsupport::RunResult;

namespace {

enum class Damage { BEYOND_FLOAT, NOT_A_NUMBER, BEYOND_64_BITS, NEGATIVE, ABOVE_MAX_LEVEL };

struct DamageCase {
    Damage damage;
    const char* name;
    const char* text;  // what the file holds in place of the value
};

const DamageCase DAMAGES[] = {
    {Damage::BEYOND_FLOAT, "BeyondFloatRange", "1e400"},
    {Damage::NOT_A_NUMBER, "NotANumber", "\"NaN\""},
    {Damage::BEYOND_64_BITS, "Beyond64Bits", "18446744073709551615"},
    {Damage::NEGATIVE, "Negative", "-3"},
    {Damage::ABOVE_MAX_LEVEL, "AboveMaxLevel", "2147483647"},
};

// One record the game reads at start, and the value its damaged member takes.
struct RecordCase {
    std::string file;  // in the data folder
    ordered_json sound;
    std::string member;    // a JSON pointer into `sound`
    ordered_json mended;   // what a value that cannot be the member's becomes (null: absent)
    bool negativeIsSound;  // counters (and the level counter) may go below zero
    bool wholeNumber;      // false for a float member, which holds 2^64 soundly
    std::optional<int> maxLevel;
};

// The editor defaults, from which the building and furniture records take their tables.
const TRUV::SaveDefaults& Defaults() {
    static const TRUV::SaveDefaults defaults = [] {
        TRUV::SaveDefaults d;
        engine::FromTypedJson(
            engine::FileSystem::ReadAllText(engine::ContentFile("defaults/SaveDefaults.json")), d);
        return d;
    }();
    return defaults;
}

// A record as the game saves it after play: adopted, changed from its default.
template <class Model>
ordered_json Played(Model record) {
    record.IsGameSettingsDefault = false;
    if constexpr (requires { record.IsChanged; }) record.IsChanged = true;
    if constexpr (requires { record.IsChaged; }) record.IsChaged = true;
    return ordered_json::parse(engine::ToTypedJson(record));
}

template <class Model>
RecordCase Building(const char* file, const std::vector<Model>& defaults, const char* member = "/Level") {
    Model record = defaults.front();
    record.Level = 2;
    // A sold building keeps at least its first level; a campfire's level-ups are counted.
    int mended = 0;
    if constexpr (requires { record.IsSold; }) {
        record.IsSold = true;
        mended = 1;
    }
    if constexpr (requires { record.FireTimePerWoodIndex; }) {
        record.FireTimePerWoodIndex = record.DistanceIndex = 2;
        mended = 2;
    }
    const std::string_view at = member;
    if (at == "/MaxLevel")
        return {file, Played(record), member, record.MaxLevel, false, true, record.MaxLevel};
    if (at == "/CurrentWorkerCount") return {file, Played(record), member, 0, false, true, std::nullopt};
    return {file, Played(record), member, mended, false, true, record.MaxLevel};
}

std::vector<RecordCase> Records() {
    TRUV::Player player;
    player.Level = 4;
    player.Diamond = 7.0f;
    player.WoodCount = 120.0f;
    player.HumanCount = 7;
    player.TotalWorkerCount = 1;
    player.CollectWood = true;
    player.BuildCampFire = true;
    for (int id : {3, 5}) {
        auto human = std::make_shared<TRUV::HumanModel>();
        human->ID = id;
        player.ActiveHumanModels.push_back(human);
    }
    const ordered_json playerJson = ordered_json::parse(engine::ToTypedJson(player));

    const TRUV::SaveDefaults& d = Defaults();
    TRUV::FurnitureComponentModel piece = d.AllFurnitureComponentModels.front();
    piece.Level = 2;
    piece.IsOpen = true;
    TRUV::FurnitureModel item = d.UIWoodFactoryFurnitureModels.front();
    item.UpgradeIndex = 2;

    return {
        {"player_data.json", playerJson, "/Level", 1, false, true, std::nullopt},
        {"player_data.json", playerJson, "/WoodCount", 0.0, true, false, std::nullopt},
        // The next villager's ID: above every live one's.
        {"player_data.json", playerJson, "/HumanCount", 6, false, true, std::nullopt},
        {"player_data.json", playerJson, "/TotalWorkerCount", 0, false, true, std::nullopt},
        Building("campfire_data0.json", d.CampFireModel),
        Building("coal_mine_data0.json", d.CoalMineModel),
        Building("dining_hall_data0.json", d.DiningHallModel),
        Building("hospital_data0.json", d.HospitalModel),
        Building("iron_factory_data0.json", d.IronFactoryModel),
        Building("refuge_data0.json", d.AllRefugeModels),
        Building("water_tank_data0.json", d.WaterTankModel),
        Building("wood_factory_data0.json", d.WoodFactoryModel),
        // A damaged MaxLevel, or one beyond them, is read off the per-level tables.
        Building("campfire_data0.json", d.CampFireModel, "/MaxLevel"),
        Building("wood_factory_data0.json", d.WoodFactoryModel, "/CurrentWorkerCount"),
        {"furniture_component_data" + std::to_string(piece.ID) + ".json", Played(piece), "/Level", 0, false,
         true, std::nullopt},
        {"furniture_data" + std::to_string(item.ID) + ".json", Played(item), "/UpgradeIndex", 0, false, true,
         std::nullopt},
        {"prefs/preferences.json",
         {{"level_data", {{"int", 3}}}, {"sound_state_data", {{"int", 1}}}},
         "/level_data/int",
         nullptr,
         true,
         true,
         std::nullopt},
    };
}

// The member's value after the mend, or none when the damage does not apply to the member.
std::optional<ordered_json> Mended(const RecordCase& record, const DamageCase& damage) {
    switch (damage.damage) {
        case Damage::NEGATIVE:
            return record.negativeIsSound ? ordered_json(-3) : record.mended;
        case Damage::BEYOND_64_BITS:
            if (!record.wholeNumber) return std::nullopt;
            return record.mended;
        case Damage::ABOVE_MAX_LEVEL:
            if (!record.maxLevel) return std::nullopt;
            return ordered_json(*record.maxLevel);
        default:
            return record.mended;
    }
}

std::string DamagedText(const RecordCase& record, const DamageCase& damage) {
    ordered_json damaged = record.sound;
    const ordered_json::json_pointer at(record.member);
    damaged[at] = "@damage@";
    std::string text = damaged.dump();
    text.replace(text.find("\"@damage@\""), 10, damage.text);
    return text;
}

std::vector<std::string> CorruptCopies(const fs::path& folder, const std::string& file) {
    std::vector<std::string> copies;
    const fs::path where = (folder / file).parent_path();
    for (const fs::path& path : engine::FileSystem::ListFiles(where))
        if (path.filename().string().ends_with(".corrupt")) copies.push_back(path.string());
    return copies;
}

// The member, or null when the file lacks it.
ordered_json At(const ordered_json& json, const std::string& pointer) {
    const ordered_json::json_pointer at(pointer);
    return json.contains(at) ? json[at] : ordered_json(nullptr);
}

// One case: the damaged file, a start, and a second start on what the first left.
void StartTwiceOnDamagedFile(const RecordCase& record, const DamageCase& damage, const ordered_json& mended) {
    const std::string what = record.file + " " + record.member + " = " + damage.text;
    const testsupport::RunFolder folder("e2e-damaged");
    const fs::path file = folder.Path() / record.file;
    fs::create_directories(file.parent_path());
    const std::string damagedText = DamagedText(record, damage);
    engine::FileSystem::WriteAllText(file, damagedText);

    const std::string arguments = "--headless --seconds 5.5 --data-dir " + folder.Path().string();
    const RunResult first = RunGame(arguments);
    ASSERT_EQ(first.status, 0) << what << "\n" << Joined(first);
    const bool negativeKept = damage.damage == Damage::NEGATIVE && record.negativeIsSound;
    const std::vector<std::string> kept = CorruptCopies(folder.Path(), record.file);
    if (negativeKept) {
        EXPECT_TRUE(kept.empty()) << what << "\n" << Joined(first);
    } else {
        ASSERT_EQ(kept.size(), 1u) << what << "\n" << Joined(first);
        EXPECT_EQ(engine::FileSystem::ReadAllText(kept[0]), damagedText) << what;
    }

    const RunResult second = RunGame(arguments);
    ASSERT_EQ(second.status, 0) << what << "\n" << Joined(second);
    EXPECT_EQ(CorruptCopies(folder.Path(), record.file).size(), kept.size())
        << what << ": the second start found damage again\n"
        << Joined(second);
    ASSERT_TRUE(fs::exists(file)) << what << ": the record is gone\n" << Joined(first);
    const ordered_json after = ordered_json::parse(engine::FileSystem::ReadAllText(file));
    EXPECT_EQ(At(after, record.member), mended) << what << "\n" << after.dump();
    // Every other member is as the player left it.
    const ordered_json held = after.flatten();
    const ordered_json sound = record.sound.flatten();
    for (const auto& [pointer, value] : sound.items()) {
        if (pointer == record.member) continue;
        const auto it = held.find(pointer);
        EXPECT_EQ(it == held.end() ? ordered_json(nullptr) : *it, value) << what << ": " << pointer;
    }
}

// One cell of the table: a damage to one record's member, and what the member becomes.
struct TableCase {
    DamageCase damage;
    RecordCase record;
    ordered_json mended;
};

std::vector<TableCase> Table() {
    std::vector<TableCase> cases;
    for (const DamageCase& damage : DAMAGES)
        for (const RecordCase& record : Records())
            if (std::optional<ordered_json> mended = Mended(record, damage))
                cases.push_back({damage, record, std::move(*mended)});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<TableCase>& info) {
    std::string name = std::string(info.param.damage.name) + "_";
    for (char c :
         info.param.record.file.substr(0, info.param.record.file.find('.')) + info.param.record.member)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.record.file << " " << c.record.member << " = " << c.damage.text;
}

class DamagedSaveTest : public ::testing::TestWithParam<TableCase> {};

}  // namespace

TEST_P(DamagedSaveTest, TheStartMendsTheRecordAndASecondStartStillHoldsItsSoundFields) {
    StartTwiceOnDamagedFile(GetParam().record, GetParam().damage, GetParam().mended);
}

INSTANTIATE_TEST_SUITE_P(EveryRecordKind, DamagedSaveTest, ::testing::ValuesIn(Table()), CaseName);
