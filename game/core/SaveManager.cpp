/*
 * Loads the registry's default records from one JSON text and finds single records in them by id.
 * A text is parsed, passed to the installed check if there is one, and only then put in place of
 * the current lists, so a text that fails either step leaves them as they were. The parse can be
 * done ahead: PrepareDefaults keeps its result in a slot shared by the whole program, and Awake
 * takes it from there if path and text still match. Lookups return references into m_defaults, so
 * loading again invalidates those handed out before.
 */
#include "game/core/SaveManager.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/TypedJson.h"
#include "engine/platform/FileSystem.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TRUV {

namespace {

// Defaults parsed ahead, with the text they were parsed from.
struct PreparedDefaults {
    std::string path;
    std::string text;
    SaveDefaults defaults;
};

// The slot holds one parse at most and outlives any single SaveManager, which lets it be filled
// before the manager exists.
std::optional<PreparedDefaults>& Prepared() {
    static std::optional<PreparedDefaults> prepared;
    return prepared;
}

// The early parse and LoadDefaults both come through here, so they accept and refuse the same
// texts. When several members are damaged, the error names the first.
SaveDefaults ParseDefaults(const std::string& text) {
    SaveDefaults loaded;
    std::vector<std::string> damaged;
    engine::FromTypedJson(text, loaded, &damaged);
    // Defaults are content: a number that no record may hold is a fault of the file, not damage.
    if (!damaged.empty())
        throw engine::TypedJsonError("member \"" + damaged.front() + "\" is not a finite number in range");
    return loaded;
}

// Searches from the front, so the first of two records with the same id wins. An empty list throws
// like any other list without the id.
template <class T>
T& FindById(std::vector<T>& list, int id, const char* what) {
    for (T& record : list)
        if (record.ID == id) return record;
    throw MissingDefaultError(std::string("no default ") + what + " record has the id " + std::to_string(id));
}
}  // namespace

// The strings are the member names in the defaults file; changing one here means changing the file
// too.
void SaveDefaults::VisitFields(engine::FieldVisitor& v) {
    v.Field("UIRefugeFurnitureModels", UIRefugeFurnitureModels);
    v.Field("UIHospitalFurnitureModels", UIHospitalFurnitureModels);
    v.Field("UIDiningHallFurnitureModels", UIDiningHallFurnitureModels);
    v.Field("UIWaterTankFurnitureModels", UIWaterTankFurnitureModels);
    v.Field("UIWoodFactoryFurnitureModels", UIWoodFactoryFurnitureModels);
    v.Field("UIIronFactoryFurnitureModels", UIIronFactoryFurnitureModels);
    v.Field("UICoalMineFurnitureModels", UICoalMineFurnitureModels);
    v.Field("AllRefugeModels", AllRefugeModels);
    v.Field("CampFireModel", CampFireModel);
    v.Field("WoodFactoryModel", WoodFactoryModel);
    v.Field("IronFactoryModel", IronFactoryModel);
    v.Field("CoalMineModel", CoalMineModel);
    v.Field("WaterTankModel", WaterTankModel);
    v.Field("HospitalModel", HospitalModel);
    v.Field("DiningHallModel", DiningHallModel);
    v.Field("AllFurnitureComponentModels", AllFurnitureComponentModels);
}

// Visits only the path of the defaults file. The lists themselves are filled in Awake, so the path
// must be set before that.
void SaveManager::VisitFields(engine::FieldVisitor& v) {
    Singleton::VisitFields(v);
    v.Asset("m_defaults", engine::AssetSlot(&m_defaultsPath, "defaults"));
}

// With an empty path nothing is read and the manager still registers, with whatever lists it
// already has. Registration comes last, so a manager whose defaults fail throws before others can
// reach it as the registered one.
void SaveManager::Awake() {
    if (!m_defaultsPath.empty()) {
        const std::string label = engine::ContentLabel(m_defaultsPath);
        try {
            // The file is read even when a parse is waiting, because comparing the texts is what
            // shows that the parse is still current. Only the parsing is saved.
            const std::string text = engine::FileSystem::ReadAllText(engine::ContentFile(m_defaultsPath));
            std::optional<PreparedDefaults>& prepared = Prepared();
            if (prepared && prepared->path == m_defaultsPath && prepared->text == text) {
                // The slot is emptied before the records are checked, so records that the check
                // refuses do not stay behind in it.
                SaveDefaults loaded = std::move(prepared->defaults);
                prepared.reset();
                TakeDefaults(std::move(loaded));
            } else {
                LoadDefaults(text);
            }
        } catch (const std::exception& e) {
            // Read, parse and check errors all end here and gain the content label and the name of
            // this scene object.
            throw engine::ContentError(label, GetGameObject().GetName(), e.what());
        }
    }
    Singleton::Awake();
}

void SaveManager::PrepareDefaults(const std::string& path) {
    // Cleared first, so a failure below leaves an empty slot and not the parse of an earlier call.
    Prepared().reset();
    try {
        std::string text = engine::FileSystem::ReadAllText(engine::ContentFile(path));
        SaveDefaults parsed = ParseDefaults(text);
        // The text is moved only after it has been parsed. The installed check has not run yet; it
        // runs when Awake takes the records.
        Prepared() = PreparedDefaults{path, std::move(text), std::move(parsed)};
    } catch (const std::exception&) {
        // The SaveManager that reads the file says what is wrong with it, naming itself.
    }
}

void SaveManager::LoadDefaults(const std::string& text) {
    TakeDefaults(ParseDefaults(text));
}

// The check comes before both assignments, so a throw from it changes neither copy. The untouched
// copy must be made before the move, which empties the lists of `loaded`.
void SaveManager::TakeDefaults(SaveDefaults loaded) {
    if (defaultsCheck) defaultsCheck(loaded);
    m_asLoaded = loaded;
    m_defaults = std::move(loaded);
}

// Each lookup searches its own list, so an id needs to be unique only within that list. The words
// passed along appear only in the error, for example "no default hut furniture record has the id
// 7".
FurnitureModel& SaveManager::GetRefugeFurnitureModelByID(int id) {
    return FindById(m_defaults.UIRefugeFurnitureModels, id, "hut furniture");
}
FurnitureModel& SaveManager::GetHospitalFurnitureModelByID(int id) {
    return FindById(m_defaults.UIHospitalFurnitureModels, id, "hospital furniture");
}
FurnitureModel& SaveManager::GetDiningHallFurnitureModelByID(int id) {
    return FindById(m_defaults.UIDiningHallFurnitureModels, id, "dining-hall furniture");
}
FurnitureModel& SaveManager::GetWaterTankFurnitureModelByID(int id) {
    return FindById(m_defaults.UIWaterTankFurnitureModels, id, "water-tank furniture");
}
FurnitureModel& SaveManager::GetWoodFactoryFurnitureModelByID(int id) {
    return FindById(m_defaults.UIWoodFactoryFurnitureModels, id, "lumberjack furniture");
}
FurnitureModel& SaveManager::GetIronFactoryFurnitureModelByID(int id) {
    return FindById(m_defaults.UIIronFactoryFurnitureModels, id, "iron-mine furniture");
}
FurnitureModel& SaveManager::GetCoalMineFurnitureModelByID(int id) {
    return FindById(m_defaults.UICoalMineFurnitureModels, id, "coal-mine furniture");
}
RefugeModel& SaveManager::GetRefugeModelByID(int id) {
    return FindById(m_defaults.AllRefugeModels, id, "hut");
}
CampFireModel& SaveManager::GetCampFireModelByID(int id) {
    return FindById(m_defaults.CampFireModel, id, "campfire");
}
WoodFactoryModel& SaveManager::GetWoodFactoryModelByID(int id) {
    return FindById(m_defaults.WoodFactoryModel, id, "lumberjack");
}
IronFactoryModel& SaveManager::GetIronFactoryModelByID(int id) {
    return FindById(m_defaults.IronFactoryModel, id, "iron-mine");
}
CoalMineModel& SaveManager::GetCoalMineModelByID(int id) {
    return FindById(m_defaults.CoalMineModel, id, "coal-mine");
}
WaterTankModel& SaveManager::GetWaterTankModelByID(int id) {
    return FindById(m_defaults.WaterTankModel, id, "water-tank");
}
HospitalModel& SaveManager::GetHospitalModelByID(int id) {
    return FindById(m_defaults.HospitalModel, id, "hospital");
}
DiningHallModel& SaveManager::GetDiningHallModelByID(int id) {
    return FindById(m_defaults.DiningHallModel, id, "dining-hall");
}
FurnitureComponentModel& SaveManager::GetFurnitureComponentModelByID(int id) {
    return FindById(m_defaults.AllFurnitureComponentModels, id, "furniture piece");
}

}  // namespace TRUV
