/*
 * Builds the save key of each building record and mends loaded values through one shared template.
 * MendBuilding settles MaxLevel first, because Level is then held against it. Optional members are
 * found by name at compile time, so one template serves records of different shapes.
 */
#include "game/core/BuildingModels.h"

#include "game/core/CommonTypes.h"

#include <algorithm>
#include <climits>

namespace TRUV {

namespace {
std::string KeyWithId(const char* prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}
// The shared fields of every building record.
template <class Model>
void MendBuilding(Model& m, LoadDamage& damage) {
    // The tables cover the levels 0 to MaxLevel; a file without them (an older shape) says nothing.
    const size_t levels = std::min(m.RequiredResources.size(), m.UpgradeCompleteTimes.size());
    // The shorter table decides: 6 and 5 entries give a top of 4. Without tables the record's own
    // level stands in, never below 0.
    const int top =
        levels > 0 ? static_cast<int>(std::min<size_t>(levels - 1, INT_MAX)) : std::max(m.Level, 0);
    // A MaxLevel below the top is kept; only a damaged, negative or too high one is replaced, such
    // as 9 becoming 4.
    if (damage.Has("MaxLevel") || m.MaxLevel < 0 || (levels > 0 && m.MaxLevel > top)) {
        m.MaxLevel = top;
        damage.Add("MaxLevel");
    }
    // A paid building is never lost: sold means it reached level 1, and every campfire level-up
    // raises its fire-time index with its level.
    int paid = 0;
    if constexpr (requires { m.IsSold; }) paid = m.IsSold ? 1 : 0;
    if constexpr (requires { m.FireTimePerWoodIndex; }) paid = std::max(m.FireTimePerWoodIndex, 0);
    // The damage list is asked as well, since a field the reader has reset to 0 looks valid. A
    // campfire with index 3 and a damaged level returns to level 3, unless MaxLevel is lower.
    if (damage.Has("Level") || m.Level < 0) {
        m.Level = std::min(paid, m.MaxLevel);
        damage.Add("Level");
    }
    if (m.Level > m.MaxLevel) {
        m.Level = m.MaxLevel;
        damage.Add("Level");
    }
    // Left out for records without workers, the campfire and the hut.
    if constexpr (requires { m.CurrentWorkerCount; })
        damage.ResetBelow(m.CurrentWorkerCount, 0, 0, "CurrentWorkerCount");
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

std::string RefugeModel::GetDataKey() const {
    return CommonTypes::REFUGE_DATA_KEY;
}

void CampFireModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

void CoalMineModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

void DiningHallModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

void HospitalModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

void IronFactoryModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

void WaterTankModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

void WoodFactoryModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

void RefugeModel::MendValues(LoadDamage& damage) {
    MendBuilding(*this, damage);
}

}  // namespace TRUV
