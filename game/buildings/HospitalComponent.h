#pragma once
// The hospital, where sick villagers are healed. For now it restores its record and level and
// opens its panel through the open-panel fill; buying, countdowns and the rest build on this.

#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"

#include <memory>

namespace TRUV {

class HospitalComponent final : public BuildComponent {
    ENGINE_COMPONENT(HospitalComponent)
public:
    HospitalComponent() { m_buildType = EBuildType::HOSPITAL; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "hospital_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    HospitalModel& GetHospitalModel() const { return *m_hospitalModel; }
    bool HasRecord() const { return m_hospitalModel != nullptr; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenHospitalPanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<HospitalModel> m_hospitalModel;
};

}  // namespace TRUV
