#include "game/core/BuildingModels.h"

#include "game/core/CommonTypes.h"

namespace TRUV {

namespace {
std::string KeyWithId(const char* prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}
}  // namespace

std::string CampFireModel::GetDataKey() const {
    return KeyWithId(CommonTypes::CAMP_FIRE_DATA_KEY, ID);
}

void CampFireModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("FireTimePerWoodIndex", FireTimePerWoodIndex);
    v.Field("DistanceIndex", DistanceIndex);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("FireTimePerWood", FireTimePerWood);
    v.Field("RequiredResources", RequiredResources);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("PlayerSpeedPerUpgrade", PlayerSpeedPerUpgrade);
    v.Field("ResourceSpeedPerUpgrade", ResourceSpeedPerUpgrade);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

std::string CoalMineModel::GetDataKey() const {
    return KeyWithId(CommonTypes::COAL_MINE_DATA_KEY, ID);
}

void CoalMineModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("IsSold", IsSold);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("MeshComponentIndex", MeshComponentIndex);
    v.Field("CurrentWorkerCount", CurrentWorkerCount);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("CurrentCoalCount", CurrentCoalCount);
    v.Field("ChoppingMineSpeed", ChoppingMineSpeed);
    v.Field("EarnMineMultiplier", EarnMineMultiplier);
    v.Field("RequiredResources", RequiredResources);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("TotalUpgradeIndexForAllFurniture", TotalUpgradeIndexForAllFurniture);
    v.Field("EarnWoodMultiplierForPlayer", EarnWoodMultiplierForPlayer);
    v.Field("WorkerCountPerLevel", WorkerCountPerLevel);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

std::string DiningHallModel::GetDataKey() const {
    return KeyWithId(CommonTypes::DINING_HALL_DATA_KEY, ID);
}

void DiningHallModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("IsSold", IsSold);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("MeshComponentIndex", MeshComponentIndex);
    v.Field("CurrentWorkerCount", CurrentWorkerCount);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("CookTime", CookTime);
    v.Field("TakeCookTime", TakeCookTime);
    v.Field("EatTime", EatTime);
    v.Field("EarnDiamondFromHumansPerLevel", EarnDiamondFromHumansPerLevel);
    v.Field("RequiredResources", RequiredResources);
    v.Field("WorkerCountPerLevel", WorkerCountPerLevel);
    v.Field("TotalUpgradeIndexForAllFurniture", TotalUpgradeIndexForAllFurniture);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

std::string HospitalModel::GetDataKey() const {
    return KeyWithId(CommonTypes::HOSPITAL_DATA_KEY, ID);
}

void HospitalModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("HealSpeedIndex", HealSpeedIndex);
    v.Field("CapacityIndex", CapacityIndex);
    v.Field("PeopleStayTime", PeopleStayTime);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("IsSold", IsSold);
    v.Field("MeshComponentIndex", MeshComponentIndex);
    v.Field("CurrentWorkerCount", CurrentWorkerCount);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("HealSpeed", HealSpeed);
    v.Field("RequiredResources", RequiredResources);
    v.Field("EarnDiamondFromHumansPerLevel", EarnDiamondFromHumansPerLevel);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("WorkerCountPerLevel", WorkerCountPerLevel);
    v.Field("TotalUpgradeIndexForAllFurniture", TotalUpgradeIndexForAllFurniture);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

std::string IronFactoryModel::GetDataKey() const {
    return KeyWithId(CommonTypes::IRON_FACTORY_DATA_KEY, ID);
}

void IronFactoryModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("IsSold", IsSold);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("MeshComponentIndex", MeshComponentIndex);
    v.Field("CurrentWorkerCount", CurrentWorkerCount);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("CurrentIronCount", CurrentIronCount);
    v.Field("IronDiggSpeed", IronDiggSpeed);
    v.Field("EarnIronCount", EarnIronCount);
    v.Field("RequiredResources", RequiredResources);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("TotalUpgradeIndexForAllFurniture", TotalUpgradeIndexForAllFurniture);
    v.Field("EarnWoodMultiplierForPlayer", EarnWoodMultiplierForPlayer);
    v.Field("WorkerCountPerLevel", WorkerCountPerLevel);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

std::string WaterTankModel::GetDataKey() const {
    return KeyWithId(CommonTypes::WATER_TANK_DATA_KEY, ID);
}

void WaterTankModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("IsSold", IsSold);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("MeshComponentIndex", MeshComponentIndex);
    v.Field("CurrentWorkerCount", CurrentWorkerCount);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("CurrentWaterCount", CurrentWaterCount);
    v.Field("MeltSnowSpeed", MeltSnowSpeed);
    v.Field("EarnWaterCountPerLevel", EarnWaterCountPerLevel);
    v.Field("EarnDiamondFromHumansPerLevel", EarnDiamondFromHumansPerLevel);
    v.Field("RequiredResources", RequiredResources);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("WorkerCountPerLevel", WorkerCountPerLevel);
    v.Field("TotalUpgradeIndexForAllFurniture", TotalUpgradeIndexForAllFurniture);
    v.Field("EarnWoodMultiplierForPlayer", EarnWoodMultiplierForPlayer);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

std::string WoodFactoryModel::GetDataKey() const {
    return KeyWithId(CommonTypes::WOOD_FACTORY_DATA_KEY, ID);
}

void WoodFactoryModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("IsSold", IsSold);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("MeshComponentIndex", MeshComponentIndex);
    v.Field("CurrentWorkerCount", CurrentWorkerCount);
    v.Field("CurrentWoodCount", CurrentWoodCount);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("ChoppingWoodSpeed", ChoppingWoodSpeed);
    v.Field("EarnWoodMultiplier", EarnWoodMultiplier);
    v.Field("RequiredResources", RequiredResources);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("TotalUpgradeIndexForAllFurniture", TotalUpgradeIndexForAllFurniture);
    v.Field("EarnWoodMultiplierForPlayer", EarnWoodMultiplierForPlayer);
    v.Field("WorkerCountPerLevel", WorkerCountPerLevel);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

std::string RefugeModel::GetDataKey() const {
    return CommonTypes::REFUGE_DATA_KEY;
}

void RefugeModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("FurnitureName", FurnitureName);
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("MaxLevel", MaxLevel);
    v.Field("IsSold", IsSold);
    v.Field("IsUpgradeStateActive", IsUpgradeStateActive);
    v.Field("MeshComponentIndex", MeshComponentIndex);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("HumanCapacity", HumanCapacity);
    v.Field("UpgradeCompleteTimes", UpgradeCompleteTimes);
    v.Field("RequiredResources", RequiredResources);
    v.Field("TotalUpgradeIndexForAllFurniture", TotalUpgradeIndexForAllFurniture);
    v.Field("OfflineTime", OfflineTime);
    v.Field("OfflineString", OfflineString);
    v.Field("OfflineBool", OfflineBool);
    VisitDataKey(v);
}

}  // namespace TRUV
