/*
 * Forms the storage keys of the furniture records and checks their counters after a load.
 */
#include "game/core/FurnitureModels.h"

#include "game/core/CommonTypes.h"

namespace TRUV {

// The ID alone tells records of this type apart: two pieces with the same ID share one key.
std::string FurnitureComponentModel::GetDataKey() const {
    return CommonTypes::FURNITURE_COMPONENT_DATA_KEY + std::to_string(ID);
}

std::string FurnitureModel::GetDataKey() const {
    return CommonTypes::FURNITURE_DATA_KEY + std::to_string(ID);
}

// Levels and upgrade counts start at 0 and only rise.
void FurnitureComponentModel::MendValues(LoadDamage& damage) {
    damage.ResetBelow(Level, 0, 0, "Level");
}

void FurnitureModel::MendValues(LoadDamage& damage) {
    damage.ResetBelow(UpgradeIndex, 0, 0, "UpgradeIndex");
}

}  // namespace TRUV
