#pragma once
// The eight building records. Each carries its saved state and the per-level tables designers
// fill in (entry L describes level L, or the upgrade from L to L + 1). Members are declared in the
// order of the save files, which differs a little between buildings.

#include "game/core/BaseModel.h"
#include "game/core/RequiredResources.h"

#include <string>
#include <vector>

namespace TRUV {

class CampFireModel : public BaseModel {
    TRUV_RECORD("CampFireModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    int FireTimePerWoodIndex = 0;
    int DistanceIndex = 0;
    bool IsUpgradeStateActive = false;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    std::vector<float> FireTimePerWood;
    std::vector<RequiredResourcesForCampFire> RequiredResources;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<float> PlayerSpeedPerUpgrade;
    std::vector<float> ResourceSpeedPerUpgrade;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class CoalMineModel : public BaseModel {
    TRUV_RECORD("CoalMineModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    bool IsSold = false;
    bool IsUpgradeStateActive = false;
    int MeshComponentIndex = 0;
    int CurrentWorkerCount = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    int CurrentCoalCount = 0;
    std::vector<float> ChoppingMineSpeed;
    std::vector<int> EarnMineMultiplier;
    std::vector<RequiredResourcesForCoalMine> RequiredResources;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<int> TotalUpgradeIndexForAllFurniture;
    std::vector<float> EarnWoodMultiplierForPlayer;
    std::vector<int> WorkerCountPerLevel;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class DiningHallModel : public BaseModel {
    TRUV_RECORD("DiningHallModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    bool IsSold = false;
    bool IsUpgradeStateActive = false;
    int MeshComponentIndex = 0;
    int CurrentWorkerCount = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<float> CookTime;
    std::vector<float> TakeCookTime;
    std::vector<float> EatTime;
    std::vector<int> EarnDiamondFromHumansPerLevel;
    std::vector<RequiredResourcesForDiningHall> RequiredResources;
    std::vector<int> WorkerCountPerLevel;
    std::vector<int> TotalUpgradeIndexForAllFurniture;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

// Here the upgrading flag comes before the sold flag.
class HospitalModel : public BaseModel {
    TRUV_RECORD("HospitalModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    int HealSpeedIndex = 0;
    int CapacityIndex = 0;
    float PeopleStayTime = 0.0f;
    bool IsUpgradeStateActive = false;
    bool IsSold = false;
    int MeshComponentIndex = 0;
    int CurrentWorkerCount = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    std::vector<float> HealSpeed;
    std::vector<RequiredResourcesForHospital> RequiredResources;
    std::vector<int> EarnDiamondFromHumansPerLevel;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<int> WorkerCountPerLevel;
    std::vector<int> TotalUpgradeIndexForAllFurniture;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class IronFactoryModel : public BaseModel {
    TRUV_RECORD("IronFactoryModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    bool IsSold = false;
    bool IsUpgradeStateActive = false;
    int MeshComponentIndex = 0;
    int CurrentWorkerCount = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    int CurrentIronCount = 0;
    std::vector<float> IronDiggSpeed;
    std::vector<int> EarnIronCount;
    std::vector<RequiredResourcesForIronFactory> RequiredResources;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<int> TotalUpgradeIndexForAllFurniture;
    std::vector<float> EarnWoodMultiplierForPlayer;
    std::vector<int> WorkerCountPerLevel;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class WaterTankModel : public BaseModel {
    TRUV_RECORD("WaterTankModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    bool IsSold = false;
    bool IsUpgradeStateActive = false;
    int MeshComponentIndex = 0;
    int CurrentWorkerCount = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    int CurrentWaterCount = 0;
    std::vector<float> MeltSnowSpeed;
    std::vector<int> EarnWaterCountPerLevel;
    std::vector<int> EarnDiamondFromHumansPerLevel;
    std::vector<RequiredResourcesForWaterTank> RequiredResources;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<int> WorkerCountPerLevel;
    std::vector<int> TotalUpgradeIndexForAllFurniture;
    std::vector<float> EarnWoodMultiplierForPlayer;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

// Here the pile count comes before the changed flag.
class WoodFactoryModel : public BaseModel {
    TRUV_RECORD("WoodFactoryModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    bool IsSold = false;
    bool IsUpgradeStateActive = false;
    int MeshComponentIndex = 0;
    int CurrentWorkerCount = 0;
    int CurrentWoodCount = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    std::vector<float> ChoppingWoodSpeed;
    std::vector<float> EarnWoodMultiplier;
    std::vector<RequiredResourcesForWoodFactory> RequiredResources;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<int> TotalUpgradeIndexForAllFurniture;
    std::vector<float> EarnWoodMultiplierForPlayer;
    std::vector<int> WorkerCountPerLevel;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

// The hut. Its own key has no id, but huts save under the key plus their id.
class RefugeModel : public BaseModel {
    TRUV_RECORD("TRUV.RefugeModel, GameAssembly")
public:
    std::string FurnitureName;
    int ID = 0;
    int Level = 0;
    int MaxLevel = 0;
    bool IsSold = false;
    bool IsUpgradeStateActive = false;
    int MeshComponentIndex = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    std::vector<int> HumanCapacity;
    std::vector<float> UpgradeCompleteTimes;
    std::vector<RequiredResourcesForRefuge> RequiredResources;
    std::vector<int> TotalUpgradeIndexForAllFurniture;
    float OfflineTime = 0.0f;
    std::string OfflineString;
    bool OfflineBool = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace TRUV
