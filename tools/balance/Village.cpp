/*
 * Turns the content files into the village that gets played: a list of sites, each bound to its
 * default record, furniture rows and production figures. LoadVillage fills the defaults first,
 * then walks the level's objects and lets a table of building classes pick the binder for each
 * component. Binding stores pointers into the defaults instead of copies, so a play changes those
 * records in place and their lists must not be resized afterwards. A missing record, clip or
 * campfire ends the load with an exception.
 */
#include "tools/balance/Village.h"

#include "engine/content/TypedJson.h"
#include "engine/platform/FileSystem.h"
#include "game/buildings/WorkSlot.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace balance {

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(engine::FileSystem::ReadAllText(file));
}

template <class Model>
Model& ById(std::vector<Model>& records, int id, const std::string& object) {
    // Of records that share an id the first is taken, and the reference lasts only while the list
    // is not resized.
    for (Model& record : records)
        if (record.ID == id) return record;
    throw std::runtime_error(object + ": no default record with the id " + std::to_string(id));
}

// Gives pointers to the rows themselves, since the play counts each row's steps in place. An empty
// `hut` takes every row.
std::vector<FurnitureModel*> RowsOf(std::vector<FurnitureModel>& rows, const std::string& hut = {}) {
    std::vector<FurnitureModel*> out;
    for (FurnitureModel& row : rows)
        if (hut.empty() || row.FurnitureNameForRefuge == hut) out.push_back(&row);
    return out;
}

float ClipSeconds(const nlohmann::json& controller, const char* clip) {
    for (const auto& entry : controller.at("clips"))
        if (entry.value("name", "") == clip) return entry.at("length").get<float>();
    // Thrown instead of returning 0, because a clip of 0 seconds would pass for a producer that
    // never strikes and could surface much later as a dead end.
    throw std::runtime_error(std::string("a controller has no clip \"") + clip + "\"");
}

// The workers' and the character's controllers.
struct Clips {
    nlohmann::json workers;
    nlohmann::json player;
};

// The site's default record, by its level object's id, and its panel's furniture rows.
template <class Model>
Model& BindRecord(Site& site, std::vector<Model>& records, int id, std::vector<FurnitureModel>* rows) {
    Model& record = ById(records, id, site.object);
    site.record = ViewOf(&record);
    // Without a list the rows stay empty, as for the campfire, or the caller fills them, as for a
    // hut.
    if (rows) site.rows = RowsOf(*rows);
    return record;
}

// A producer whose workers strike a tree or a rock with `clip` (chop, dig, mine) and whose trees
// or rocks the character also strikes by hand (`playerClip`), at the same pay.
template <class Model>
void BindStrikes(Site& site, Model& record, EResourcesType kind, const std::vector<float>& speed,
                 const Clips& clips, const char* clip, const char* playerClip) {
    // Addresses are kept, not values, so `speed` has to be a member of the record: a temporary
    // would bind to the reference and leave a dangling pointer.
    site.handPay = &record.EarnWoodMultiplierForPlayer;
    site.handClipSeconds = ClipSeconds(clips.player, playerClip);
    const bool tree = kind == EResourcesType::WOOD;
    // Filled by position, so the order must follow Production's fields; the last ones, for the
    // snow workers, are left at their defaults.
    site.production = {kind,
                       &speed,
                       &record.EarnWoodMultiplierForPlayer,
                       ClipSeconds(clips.workers, clip),
                       tree ? WorkSlot::TREE_HEALTH : WorkSlot::ROCK_HEALTH,
                       tree ? WorkSlot::TREE_REGROW_SECONDS : WorkSlot::ROCK_REGROW_SECONDS};
}

// One building class of the level: its kind, and where its site finds its defaults.
struct BuildingClass {
    const char* component;
    EBuildType type;
    // A plain function pointer, which a lambda converts to only while it captures nothing.
    void (*bind)(Site& site, int id, SaveDefaults& d, const Clips& clips);
};

const std::vector<BuildingClass>& BuildingClasses() {
    using J = const Clips&;
    // Built at the first call and kept for the whole run, so the pointers ClassOf returns stay
    // valid.
    static const std::vector<BuildingClass> classes = {
        {"CampFireComponent", EBuildType::CAMP_FIRE,
         [](Site& site, int id, SaveDefaults& d, J) { BindRecord(site, d.CampFireModel, id, nullptr); }},
        // A hut's rows are the ones named for it.
        {"RefugeComponent", EBuildType::REFUGE,
         [](Site& site, int id, SaveDefaults& d, J) {
             // The huts share one list of rows, so BindRecord gets none and the record's own name
             // picks them.
             const RefugeModel& record = BindRecord(site, d.AllRefugeModels, id, nullptr);
             site.rows = RowsOf(d.UIRefugeFurnitureModels, record.FurnitureName);
         }},
        {"DiningHallComponent", EBuildType::DINING_HALL,
         [](Site& site, int id, SaveDefaults& d, J) {
             BindRecord(site, d.DiningHallModel, id, &d.UIDiningHallFurnitureModels);
         }},
        {"HospitalComponent", EBuildType::HOSPITAL,
         [](Site& site, int id, SaveDefaults& d, J) {
             BindRecord(site, d.HospitalModel, id, &d.UIHospitalFurnitureModels);
         }},
        // Snow workers: water at each patrol step, nothing by hand.
        {"WaterTankComponent", EBuildType::WATER_TANK,
         [](Site& site, int id, SaveDefaults& d, J) {
             WaterTankModel& record = BindRecord(site, d.WaterTankModel, id, &d.UIWaterTankFurnitureModels);
             // HandRate answers for water before it would read the hand pay.
             site.handPay = nullptr;
             // The null strike speed sends WorkerRate to its patrol branch, which does not read
             // the clip, health and regrowth zeros.
             site.production = {EResourcesType::WATER,
                                nullptr,
                                &record.EarnWoodMultiplierForPlayer,
                                0.0f,
                                0,
                                0.0f,
                                &record.EarnWaterCountPerLevel,
                                &record.MeltSnowSpeed};
         }},
        {"WoodFactoryComponent", EBuildType::WOOD_FACTORY,
         [](Site& site, int id, SaveDefaults& d, J clips) {
             WoodFactoryModel& record =
                 BindRecord(site, d.WoodFactoryModel, id, &d.UIWoodFactoryFurnitureModels);
             BindStrikes(site, record, EResourcesType::WOOD, record.ChoppingWoodSpeed, clips, "Chop", "Chop");
         }},
        {"IronFactoryComponent", EBuildType::IRON_FACTORY,
         [](Site& site, int id, SaveDefaults& d, J clips) {
             IronFactoryModel& record =
                 BindRecord(site, d.IronFactoryModel, id, &d.UIIronFactoryFurnitureModels);
             BindStrikes(site, record, EResourcesType::IRON, record.IronDiggSpeed, clips, "Dig", "DigIron");
         }},
        {"CoalMineComponent", EBuildType::COAL_MINE_FACTORY,
         [](Site& site, int id, SaveDefaults& d, J clips) {
             CoalMineModel& record = BindRecord(site, d.CoalMineModel, id, &d.UICoalMineFurnitureModels);
             BindStrikes(site, record, EResourcesType::COAL, record.ChoppingMineSpeed, clips, "Mine",
                         "DigCoal");
         }},
    };
    return classes;
}

const BuildingClass* ClassOf(const std::string& component) {
    for (const BuildingClass& c : BuildingClasses())
        if (component == c.component) return &c;
    return nullptr;
}

void ReadUnlocks(const nlohmann::json& campFire, Village& village) {
    for (const auto& list : campFire.at("m_buildComponentsForOpenPerLevel")) {
        std::vector<std::string> objects;
        for (const auto& name : list.at("UpcomingBuildComponents"))
            objects.push_back(name.get<std::string>());
        // Pushed even when empty, because the position is the campfire's level less one: dropping
        // an empty list would open later buildings a level early.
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

// The sites' order decides, so this is the one that comes first in the level. The pointer holds
// only while `sites` does not grow.
Site* Village::FirstOf(EBuildType type) {
    for (Site& site : sites)
        if (site.type == type) return &site;
    return nullptr;
}

void LoadVillage(const fs::path& content, Village& village) {
    const fs::path defaultsFile = content / "defaults/SaveDefaults.json";
    // Loaded whole before any site is bound, as the sites point into it.
    if (!engine::FromTypedJson(engine::FileSystem::ReadAllText(defaultsFile), village.defaults))
        throw std::runtime_error(defaultsFile.string() + ": holds no defaults");
    const Clips clips{ReadJson(content / "controllers/WorkerA.json"),
                      ReadJson(content / "controllers/Player.json")};
    ReadBunkRows(ReadJson(content / "ui/Hud.json"), village.bunkRows);
    const nlohmann::json level = ReadJson(content / "levels/LevelTemplate0.json");
    for (const auto& child : level.at("children"))
        for (const auto& component : child.value("components", nlohmann::json::array())) {
            const BuildingClass* kind = ClassOf(component.value("type", ""));
            if (!kind) continue;
            Site site;
            site.object = child.at("name").get<std::string>();
            site.type = kind->type;
            // The object's name has to be set by now, as a failed lookup reports it. A component
            // without an id asks for record 0.
            kind->bind(site, component.value("m_id", 0), village.defaults, clips);
            if (site.type == EBuildType::CAMP_FIRE) {
                ReadUnlocks(component, village);
                site.open = true;
                // Moved to the front wherever the level has it: hut, campfire, tank becomes
                // campfire, hut, tank. HandRate and CampFireMayRise rely on that place, and
                // AssignWorkers on the level's order of the others.
                village.sites.insert(village.sites.begin(), std::move(site));
            } else {
                village.sites.push_back(std::move(site));
            }
        }
    // The play takes the first site for the campfire without checking, so a level without one has
    // to stop here.
    if (village.sites.empty() || village.sites.front().type != EBuildType::CAMP_FIRE)
        throw std::runtime_error("the level has no campfire");
}

}  // namespace balance
