#pragma once
// The campfire: the village's progression hub; its level gates every other building and sets the character's
// speed and work pace. For now it restores its record and level and opens its panel through the open-panel
// fill; buying, countdowns and the rest build on this.

#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"

#include <memory>

namespace TRUV {

class CampFireComponent final : public BuildComponent {
    ENGINE_COMPONENT(CampFireComponent)
public:
    CampFireComponent() { m_buildType = EBuildType::CAMP_FIRE; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "campfire_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    CampFireModel& GetCampFireModel() const { return *m_campFireModel; }
    bool HasRecord() const { return m_campFireModel != nullptr; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenCampFirePanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<CampFireModel> m_campFireModel;
};

}  // namespace TRUV
