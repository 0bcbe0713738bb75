// What each kind of building makes of its record at start: without a save file it adopts the
// default registry's own record; with a sold one (the campfire: above level 0) its sold block
// shows it and its sign, and the producers' piles keep their saved count.

#include "tests/buildings/MainSceneFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/SaveManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace TRUV;
using testsupport::FirstOf;
using testsupport::Must;
namespace fs = std::filesystem;

namespace {

// One kind: where its default lives, its save file, the registry's lookup, the building in the
// level and its pile count (empty when it has none).
struct Kind {
    // Doubles as the trace label and as the key the second test compares with "campfire" to find
    // the one kind without an IsSold mark, so renaming that row changes which branch it takes.
    const char* name;
    // Top-level key in SaveDefaults.json; the record used is the first entry of its "$values"
    // list.
    const char* defaults;
    // File name without its extension; ".json" is added where the file is written and where its
    // absence is checked.
    const char* file;
    // Returns a reference so that the tests can compare addresses: they ask whether the building
    // holds this very object, not one with equal values.
    std::function<BaseModel&(SaveManager&)> registry;
    // A function rather than a stored pointer, because this table is built before any level exists
    // and each test looks the building up again after a start.
    std::function<BuildComponent&(const LevelComponent&)> building;
    // The record's JSON key for the pile. Kinds without one use "" and not null, since the save
    // step dereferences the pointer to see whether it is empty.
    const char* pile;
    // Left null for kinds without a pile and tested as a bool before the call; calling an empty
    // std::function would throw.
    std::function<int(const LevelComponent&)> pileCount;
};

// Each row must speak of one building throughout: ID 0 in the registry, the file ending in 0 and,
// save for the campfire, the first component of its list. Mixing indexes would compare one
// building with another's record.
const Kind KINDS[] = {
    {"campfire", "CampFireModel", "campfire_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetCampFireModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return Must(l.GetCampFireComponent()); }, "", nullptr},
    {"hut", "AllRefugeModels", "refuge_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetRefugeModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllRefugeComponents()); }, "",
     nullptr},
    {"dining hall", "DiningHallModel", "dining_hall_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetDiningHallModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllDiningComponents()); }, "",
     nullptr},
    {"hospital", "HospitalModel", "hospital_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetHospitalModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllHospitalComponents()); }, "",
     nullptr},
    {"water tank", "WaterTankModel", "water_tank_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetWaterTankModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllWaterTankComponents()); },
     "CurrentWaterCount",
     [](const LevelComponent& l) {
         // Read from the building's own model and not from the registry, so a saved record that
         // was dropped at start would show up as a wrong count.
         return FirstOf(l.GetAllWaterTankComponents()).GetWaterTankModel().CurrentWaterCount;
     }},
    {"lumberjack", "WoodFactoryModel", "wood_factory_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetWoodFactoryModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllWoodFactoryComponents()); },
     "CurrentWoodCount",
     [](const LevelComponent& l) {
         return FirstOf(l.GetAllWoodFactoryComponents()).GetWoodFactoryModel().CurrentWoodCount;
     }},
    {"iron mine", "IronFactoryModel", "iron_factory_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetIronFactoryModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllIronFactoryComponents()); },
     "CurrentIronCount",
     [](const LevelComponent& l) {
         return FirstOf(l.GetAllIronFactoryComponents()).GetIronFactoryModel().CurrentIronCount;
     }},
    {"stone mine", "CoalMineModel", "coal_mine_data0",
     [](SaveManager& s) -> BaseModel& { return s.GetCoalMineModelByID(0); },
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllCoalMineComponents()); },
     "CurrentCoalCount",
     [](const LevelComponent& l) {
         return FirstOf(l.GetAllCoalMineComponents()).GetCoalMineModel().CurrentCoalCount;
     }},
};

// Adds save files made from the shipped defaults and a reader for the sign. Files have to be in
// place before Start(), so the sold test stops the game the fixture runs, writes them and starts
// it again.
class BuildingStartTest : public testsupport::MainSceneFixture {
protected:
    // The kind's shipped default with `edit` applied, written as its save file.
    void WriteSave(const Kind& kind, const std::function<void(nlohmann::json&)>& edit) const {
        // Kept non-const, so operator[] creates a missing key as null instead of failing: a
        // mistyped table key would give a record holding little more than the marks set below.
        nlohmann::json defaults;
        std::ifstream(fs::path(SNOWHOLD_CONTENT_DIR) / "defaults/SaveDefaults.json") >> defaults;
        nlohmann::json record = defaults[kind.defaults]["$values"][0];
        // Both marks go in before `edit` runs, which leaves the caller the last word on every
        // field.
        record["IsChanged"] = true;
        record["IsGameSettingsDefault"] = false;
        edit(record);
        // The temporary stream closes at the end of this statement, so the text is on file before
        // the game starts. It creates no directories; the folder must exist already.
        std::ofstream(folder / (std::string(kind.file) + ".json")) << record.dump();
    }
    // Gives "" when there is no sign, when the sign is switched off or when it has no "Level"
    // child, so an expected "" covers all three. ActiveSelf() reads the sign's own flag, not that
    // of its building.
    static std::string Sign(const BuildComponent& building) {
        const engine::Transform* sign = building.GetGameObject().GetTransform().Find("Sign");
        const engine::Transform* text = sign ? sign->Find("Level") : nullptr;
        if (!sign || !sign->GetGameObject().ActiveSelf() || !text) return "";
        return Must(text->GetGameObject().GetComponent<engine::Label>()).GetText();
    }
};

}  // namespace

TEST_F(BuildingStartTest, WithoutASaveEachKindAdoptsTheRegistrysOwnRecord) {
    SaveManager& registry = Must(SaveManager::Registered());
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        const BuildingRecordView record = kind.building(Level()).Record();
        // Address equality: a copy of the default with the same values would fail here.
        EXPECT_EQ(record.record, &kind.registry(registry));
        EXPECT_FALSE(Must(record.IsGameSettingsDefault)) << "adopting clears the default mark";
        EXPECT_FALSE(fs::exists(folder / (std::string(kind.file) + ".json"))) << "nothing saved yet";
    }
}

TEST_F(BuildingStartTest, ASoldRecordShowsTheBuildingAndItsSignAndKeepsAProducersPile) {
    for (const bool sold : {true, false}) {
        SCOPED_TRACE(sold ? "sold" : "not sold");
        // The running game goes first, so that it is not working in the folder while that is
        // emptied; wiping it also keeps the first round's files out of the second.
        Stop();
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const Kind& kind : KINDS)
            WriteSave(kind, [&](nlohmann::json& record) {
                const bool campFire = std::string(kind.name) == "campfire";
                // The campfire is sold by level alone, so it gets 2 or 0. The others stay at level
                // 2 in both rounds: a hut with Level 2 and IsSold false must still be hidden and
                // without a sign, which shows that the mark decides and not the level.
                record["Level"] = campFire ? (sold ? 2 : 0) : 2;
                if (!campFire) record["IsSold"] = sold;
                if (*kind.pile) record[kind.pile] = 5;
            });
        Start();
        SaveManager& registry = Must(SaveManager::Registered());
        for (const Kind& kind : KINDS) {
            SCOPED_TRACE(kind.name);
            const BuildComponent& building = kind.building(Level());
            // The opposite of the test above: with a save file present the building must hold a
            // record other than the registry's.
            EXPECT_NE(building.Record().record, &kind.registry(registry)) << "the saved record is kept";
            EXPECT_EQ(Sign(building), sold ? "LV 2" : "");
            if (std::string(kind.name) != "campfire") {
                EXPECT_EQ(building.GetGameObject().ActiveSelf(), sold) << "the campfire has unlocked nothing";
            }
            if (kind.pileCount) {
                // Checked in both rounds, so a producer that is not sold keeps its 5 as well.
                EXPECT_EQ(kind.pileCount(Level()), 5) << "no uncollected output is lost at a start";
            }
        }
    }
}
