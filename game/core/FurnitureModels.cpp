#include "game/core/FurnitureModels.h"

#include "game/core/CommonTypes.h"

namespace TRUV {

std::string FurnitureComponentModel::GetDataKey() const {
    return CommonTypes::FURNITURE_COMPONENT_DATA_KEY + std::to_string(ID);
}

void FurnitureComponentModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("Level", Level);
    v.Field("IsOpen", IsOpen);
    v.Field("IsChaged", IsChaged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    VisitDataKey(v);
}

std::string FurnitureModel::GetDataKey() const {
    return CommonTypes::FURNITURE_DATA_KEY + std::to_string(ID);
}

void FurnitureModel::VisitFields(engine::FieldVisitor& v) {
    v.Field("FurnitureNameForRefuge", FurnitureNameForRefuge);
    v.Field("ID", ID);
    v.Field("UpcomingLevel", UpcomingLevel);
    v.Field("UpgradeIndex", UpgradeIndex);
    v.Field("IsChanged", IsChanged);
    v.Field("IsGameSettingsDefault", IsGameSettingsDefault);
    v.Field("PerLevelRequiredResources", PerLevelRequiredResources);
    VisitDataKey(v);
}

}  // namespace TRUV
