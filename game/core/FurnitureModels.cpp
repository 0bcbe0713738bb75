/*
 * Builds the save keys of furniture records as prefix plus ID, so two records of one class with
 * equal IDs share a file.
 */
#include "game/core/FurnitureModels.h"

#include "game/core/CommonTypes.h"

namespace TRUV {

std::string FurnitureComponentModel::GetDataKey() const {
    return CommonTypes::FURNITURE_COMPONENT_DATA_KEY + std::to_string(ID);
}

std::string FurnitureModel::GetDataKey() const {
    return CommonTypes::FURNITURE_DATA_KEY + std::to_string(ID);
}

}  // namespace TRUV
