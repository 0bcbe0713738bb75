#pragma once
// The registry of the editor-made default records, by id. Its lists are read, when it wakes, from
// the defaults file its m_defaults field names (content/defaults/, in the save-file format
// itself). Lookups hand out the registry's own record, not a copy: an owner that adopts a default
// changes it here. An id the list lacks throws.

#include "game/core/BuildingModels.h"
#include "game/core/FurnitureModels.h"
#include "game/core/Singleton.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace TRUV {

class MissingDefaultError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sixteen lists, as the defaults file holds them.
struct SaveDefaults {
    static constexpr std::string_view TYPE_TAG = "TRUV.SaveManager, GameAssembly";
    std::vector<FurnitureModel> UIRefugeFurnitureModels;
    std::vector<FurnitureModel> UIHospitalFurnitureModels;
    std::vector<FurnitureModel> UIDiningHallFurnitureModels;
    std::vector<FurnitureModel> UIWaterTankFurnitureModels;
    std::vector<FurnitureModel> UIWoodFactoryFurnitureModels;
    std::vector<FurnitureModel> UIIronFactoryFurnitureModels;
    std::vector<FurnitureModel> UICoalMineFurnitureModels;
    std::vector<RefugeModel> AllRefugeModels;
    std::vector<TRUV::CampFireModel> CampFireModel;
    std::vector<TRUV::WoodFactoryModel> WoodFactoryModel;
    std::vector<TRUV::IronFactoryModel> IronFactoryModel;
    std::vector<TRUV::CoalMineModel> CoalMineModel;
    std::vector<TRUV::WaterTankModel> WaterTankModel;
    std::vector<TRUV::HospitalModel> HospitalModel;
    std::vector<TRUV::DiningHallModel> DiningHallModel;
    std::vector<FurnitureComponentModel> AllFurnitureComponentModels;

    void VisitFields(engine::FieldVisitor& v);
};

class SaveManager final : public Singleton<SaveManager> {
    ENGINE_COMPONENT(SaveManager)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Reads the defaults file, then registers.
    void Awake() override;

    FurnitureModel& GetRefugeFurnitureModelByID(int id);
    FurnitureModel& GetHospitalFurnitureModelByID(int id);
    FurnitureModel& GetDiningHallFurnitureModelByID(int id);
    FurnitureModel& GetWaterTankFurnitureModelByID(int id);
    FurnitureModel& GetWoodFactoryFurnitureModelByID(int id);
    FurnitureModel& GetIronFactoryFurnitureModelByID(int id);
    FurnitureModel& GetCoalMineFurnitureModelByID(int id);
    RefugeModel& GetRefugeModelByID(int id);
    TRUV::CampFireModel& GetCampFireModelByID(int id);
    TRUV::WoodFactoryModel& GetWoodFactoryModelByID(int id);
    TRUV::IronFactoryModel& GetIronFactoryModelByID(int id);
    TRUV::CoalMineModel& GetCoalMineModelByID(int id);
    TRUV::WaterTankModel& GetWaterTankModelByID(int id);
    TRUV::HospitalModel& GetHospitalModelByID(int id);
    TRUV::DiningHallModel& GetDiningHallModelByID(int id);
    FurnitureComponentModel& GetFurnitureComponentModelByID(int id);

    SaveDefaults& Defaults() { return m_defaults; }
    const SaveDefaults& Defaults() const { return m_defaults; }
    // The defaults as the content gave them: adopted records change in the registry, this copy
    // does not.
    const SaveDefaults& DefaultsAsLoaded() const { return m_asLoaded; }
    // Reads a defaults text (tests, tools); throws engine::TypedJsonError for a bad one, or the
    // installed check's error for records the game cannot run on.
    void LoadDefaults(const std::string& text);
    // Parses the defaults file at a content path ahead (the start scene's DefaultsPreload), for
    // the next SaveManager that wakes on the same file with the same text to take instead of
    // parsing it. A file that fails is left for that SaveManager to read and report.
    static void PrepareDefaults(const std::string& path);
    // The check every defaults text passes before it is taken (the buildings install theirs).
    static void SetDefaultsCheck(void (*check)(const SaveDefaults&)) { defaultsCheck = check; }

private:
    // Checks the records and makes them the registry's.
    void TakeDefaults(SaveDefaults loaded);

    std::string m_defaultsPath;
    SaveDefaults m_defaults;
    SaveDefaults m_asLoaded;
    static inline void (*defaultsCheck)(const SaveDefaults&) = nullptr;
};

}  // namespace TRUV
