/*
 * Builds the key each building record is saved under: a fixed prefix from CommonTypes with the
 * record's ID added, except for the refuge, whose key is the bare constant.
 */
#include "game/core/BuildingModels.h"

#include "game/core/CommonTypes.h"

namespace TRUV {

namespace {
// Nothing separates prefix and number: "campfire_data" with ID 2 gives "campfire_data2".
std::string KeyWithId(const char* prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}
}  // namespace

std::string CampFireModel::GetDataKey() const {
    return KeyWithId(CommonTypes::CAMP_FIRE_DATA_KEY, ID);
}

std::string CoalMineModel::GetDataKey() const {
    return KeyWithId(CommonTypes::COAL_MINE_DATA_KEY, ID);
}

std::string DiningHallModel::GetDataKey() const {
    return KeyWithId(CommonTypes::DINING_HALL_DATA_KEY, ID);
}

std::string HospitalModel::GetDataKey() const {
    return KeyWithId(CommonTypes::HOSPITAL_DATA_KEY, ID);
}

std::string IronFactoryModel::GetDataKey() const {
    return KeyWithId(CommonTypes::IRON_FACTORY_DATA_KEY, ID);
}

std::string WaterTankModel::GetDataKey() const {
    return KeyWithId(CommonTypes::WATER_TANK_DATA_KEY, ID);
}

std::string WoodFactoryModel::GetDataKey() const {
    return KeyWithId(CommonTypes::WOOD_FACTORY_DATA_KEY, ID);
}

// The same for every refuge, so SaveData() without a key would put them all under one.
std::string RefugeModel::GetDataKey() const {
    return CommonTypes::REFUGE_DATA_KEY;
}

}  // namespace TRUV
