#pragma once
// A hut, where villagers sleep; the level holds several. For now it restores its record and level and
// opens its panel through the open-panel fill; buying, countdowns and the rest build on this.

#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"

#include <memory>

namespace TRUV {

class RefugeComponent final : public BuildComponent {
    ENGINE_COMPONENT(RefugeComponent)
public:
    RefugeComponent() { m_buildType = EBuildType::REFUGE; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "refuge_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    RefugeModel& GetRefugeModel() const { return *m_refugeModel; }
    bool HasRecord() const { return m_refugeModel != nullptr; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenRefugePanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<RefugeModel> m_refugeModel;
};

}  // namespace TRUV
