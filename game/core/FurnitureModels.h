#pragma once
// The records of furniture: a piece standing in a building (FurnitureComponentModel) and a row of
// a building panel's furniture tab (FurnitureModel).

#include "game/core/BaseModel.h"
#include "game/core/RequiredResources.h"

#include <string>
#include <vector>

namespace TRUV {

class FurnitureComponentModel : public BaseModel {
    TRUV_RECORD("FurnitureComponentModel, GameAssembly")
public:
    int ID = 0;
    int Level = 0;
    bool IsOpen = false;
    bool IsChaged = false;  // the pieces' spelling of IsChanged
    bool IsGameSettingsDefault = false;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

class FurnitureModel : public BaseModel {
    TRUV_RECORD("FurnitureModel, GameAssembly")
public:
    std::string FurnitureNameForRefuge;
    int ID = 0;
    int UpcomingLevel = 0;
    int UpgradeIndex = 0;
    bool IsChanged = false;
    bool IsGameSettingsDefault = false;
    std::vector<RequiredResources> PerLevelRequiredResources;

    std::string GetDataKey() const override;
    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace TRUV
