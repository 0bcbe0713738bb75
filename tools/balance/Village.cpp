#include "tools/balance/Village.h"

#include "engine/content/TypedJson.h"
#include "engine/platform/FileSystem.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace balance {

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(engine::FileSystem::ReadAllText(file));
}

const std::map<std::string, EBuildType>& BuildingClasses() {
    static const std::map<std::string, EBuildType> classes = {
        {"CampFireComponent", EBuildType::CAMP_FIRE},
        {"RefugeComponent", EBuildType::REFUGE},
        {"DiningHallComponent", EBuildType::DINING_HALL},
        {"HospitalComponent", EBuildType::HOSPITAL},
        {"WaterTankComponent", EBuildType::WATER_TANK},
        {"WoodFactoryComponent", EBuildType::WOOD_FACTORY},
        {"IronFactoryComponent", EBuildType::IRON_FACTORY},
        {"CoalMineComponent", EBuildType::COAL_MINE_FACTORY},
    };
    return classes;
}

template <class Model>
Model& ById(std::vector<Model>& records, int id, const std::string& object) {
    for (Model& record : records)
        if (record.ID == id) return record;
    throw std::runtime_error(object + ": no default record with the id " + std::to_string(id));
}

std::vector<FurnitureModel*> RowsOf(std::vector<FurnitureModel>& rows, const std::string& hut = {}) {
    std::vector<FurnitureModel*> out;
    for (FurnitureModel& row : rows)
        if (hut.empty() || row.FurnitureNameForRefuge == hut) out.push_back(&row);
    return out;
}

float ClipSeconds(const nlohmann::json& controller, const char* clip) {
    for (const auto& entry : controller.at("clips"))
        if (entry.value("name", "") == clip) return entry.at("length").get<float>();
    throw std::runtime_error(std::string("the workers' controller has no clip \"") + clip + "\"");
}

// Fills the site's record and what it earns from the defaults of its kind.
void BindRecord(Site& site, int id, SaveDefaults& d, const nlohmann::json& clips) {
    switch (site.type) {
        case EBuildType::CAMP_FIRE:
            site.record = ViewOf(&ById(d.CampFireModel, id, site.object));
            return;
        case EBuildType::REFUGE: {
            RefugeModel& record = ById(d.AllRefugeModels, id, site.object);
            site.record = ViewOf(&record);
            site.rows = RowsOf(d.UIRefugeFurnitureModels, record.FurnitureName);
            return;
        }
        case EBuildType::DINING_HALL:
            site.record = ViewOf(&ById(d.DiningHallModel, id, site.object));
            site.rows = RowsOf(d.UIDiningHallFurnitureModels);
            return;
        case EBuildType::HOSPITAL:
            site.record = ViewOf(&ById(d.HospitalModel, id, site.object));
            site.rows = RowsOf(d.UIHospitalFurnitureModels);
            return;
        case EBuildType::WATER_TANK: {
            WaterTankModel& record = ById(d.WaterTankModel, id, site.object);
            site.record = ViewOf(&record);
            site.rows = RowsOf(d.UIWaterTankFurnitureModels);
            site.handPay = nullptr;
            site.production = {EResourcesType::WATER,
                               nullptr,
                               &record.EarnWoodMultiplierForPlayer,
                               0.0f,
                               &record.EarnWaterCountPerLevel,
                               &record.MeltSnowSpeed};
            return;
        }
        case EBuildType::WOOD_FACTORY: {
            WoodFactoryModel& record = ById(d.WoodFactoryModel, id, site.object);
            site.record = ViewOf(&record);
            site.rows = RowsOf(d.UIWoodFactoryFurnitureModels);
            site.handPay = &record.EarnWoodMultiplierForPlayer;
            site.production = {EResourcesType::WOOD, &record.ChoppingWoodSpeed,
                               &record.EarnWoodMultiplierForPlayer, ClipSeconds(clips, "Chop")};
            return;
        }
        case EBuildType::IRON_FACTORY: {
            IronFactoryModel& record = ById(d.IronFactoryModel, id, site.object);
            site.record = ViewOf(&record);
            site.rows = RowsOf(d.UIIronFactoryFurnitureModels);
            site.handPay = &record.EarnWoodMultiplierForPlayer;
            site.production = {EResourcesType::IRON, &record.IronDiggSpeed,
                               &record.EarnWoodMultiplierForPlayer, ClipSeconds(clips, "Dig")};
            return;
        }
        case EBuildType::COAL_MINE_FACTORY: {
            CoalMineModel& record = ById(d.CoalMineModel, id, site.object);
            site.record = ViewOf(&record);
            site.rows = RowsOf(d.UICoalMineFurnitureModels);
            site.handPay = &record.EarnWoodMultiplierForPlayer;
            site.production = {EResourcesType::COAL, &record.ChoppingMineSpeed,
                               &record.EarnWoodMultiplierForPlayer, ClipSeconds(clips, "Mine")};
            return;
        }
        case EBuildType::NONE:
            return;
    }
}

void ReadUnlocks(const nlohmann::json& campFire, Village& village) {
    for (const auto& list : campFire.at("m_buildComponentsForOpenPerLevel")) {
        std::vector<std::string> objects;
        for (const auto& name : list.at("UpcomingBuildComponents"))
            objects.push_back(name.get<std::string>());
        village.unlocks.push_back(std::move(objects));
    }
}

// The rows of the panels whose specific type is the hut's bunk.
void ReadBunkRows(const nlohmann::json& object, std::set<int>& out) {
    constexpr int BUNK = static_cast<int>(EFurnitureSpecificType::BARINAK_RANZA);
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == "UIFurnitureItem" &&
            component.value("m_furnitureSpecificType", 0) == BUNK)
            out.insert(component.value("m_id", -1));
    for (const auto& child : object.value("children", nlohmann::json::array())) ReadBunkRows(child, out);
}

}  // namespace

Site* Village::Find(const std::string& object) {
    for (Site& site : sites)
        if (site.object == object) return &site;
    return nullptr;
}

Site* Village::FirstOf(EBuildType type) {
    for (Site& site : sites)
        if (site.type == type) return &site;
    return nullptr;
}

void LoadVillage(const fs::path& content, Village& village) {
    const fs::path defaultsFile = content / "defaults/SaveDefaults.json";
    if (!engine::FromTypedJson(engine::FileSystem::ReadAllText(defaultsFile), village.defaults))
        throw std::runtime_error(defaultsFile.string() + ": holds no defaults");
    const nlohmann::json clips = ReadJson(content / "controllers/WorkerA.json");
    ReadBunkRows(ReadJson(content / "ui/Hud.json"), village.bunkRows);
    const nlohmann::json level = ReadJson(content / "levels/LevelTemplate0.json");
    for (const auto& child : level.at("children"))
        for (const auto& component : child.value("components", nlohmann::json::array())) {
            const auto kind = BuildingClasses().find(component.value("type", ""));
            if (kind == BuildingClasses().end()) continue;
            Site site;
            site.object = child.at("name").get<std::string>();
            site.type = kind->second;
            BindRecord(site, component.value("m_id", 0), village.defaults, clips);
            if (site.type == EBuildType::CAMP_FIRE) {
                ReadUnlocks(component, village);
                site.open = true;
                village.sites.insert(village.sites.begin(), std::move(site));
            } else {
                village.sites.push_back(std::move(site));
            }
        }
    if (village.sites.empty() || village.sites.front().type != EBuildType::CAMP_FIRE)
        throw std::runtime_error("the level has no campfire");
}

}  // namespace balance
