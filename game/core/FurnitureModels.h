#pragma once
// The records of furniture: a piece standing in a building (FurnitureComponentModel) and a row of
// a building panel's furniture tab (FurnitureModel).

#include "game/core/BaseModel.h"
#include "game/core/RequiredResources.h"

#include <string>
#include <vector>

namespace TRUV {

// IsChaged is the pieces' spelling of IsChanged.
#define TRUV_FURNITURE_COMPONENT_MODEL_FIELDS(FIELD) \
    FIELD(int, ID, 0)                                \
    FIELD(int, Level, 0)                             \
    FIELD(bool, IsOpen, false)                       \
    FIELD(bool, IsChaged, false)                     \
    FIELD(bool, IsGameSettingsDefault, false)

class FurnitureComponentModel : public BaseModel {
    TRUV_RECORD("FurnitureComponentModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_FURNITURE_COMPONENT_MODEL_FIELDS)

    std::string GetDataKey() const override;
    void MendValues(LoadDamage& damage) override;
};

#define TRUV_FURNITURE_MODEL_FIELDS(FIELD)         \
    FIELD(std::string, FurnitureNameForRefuge, {}) \
    FIELD(int, ID, 0)                              \
    FIELD(int, UpcomingLevel, 0)                   \
    FIELD(int, UpgradeIndex, 0)                    \
    FIELD(bool, IsChanged, false)                  \
    FIELD(bool, IsGameSettingsDefault, false)      \
    FIELD(std::vector<RequiredResources>, PerLevelRequiredResources, {})

class FurnitureModel : public BaseModel {
    TRUV_RECORD("FurnitureModel, GameAssembly")
public:
    TRUV_RECORD_FIELDS(TRUV_FURNITURE_MODEL_FIELDS)

    std::string GetDataKey() const override;
    void MendValues(LoadDamage& damage) override;
};

}  // namespace TRUV
