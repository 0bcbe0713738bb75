#pragma once
// The dining hall, where villagers eat. For now it restores its record and level and
// opens its panel through the open-panel fill; buying, countdowns and the rest build on this.

#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"

#include <memory>

namespace TRUV {

class DiningHallComponent final : public BuildComponent {
    ENGINE_COMPONENT(DiningHallComponent)
public:
    DiningHallComponent() { m_buildType = EBuildType::DINING_HALL; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "dining_hall_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    DiningHallModel& GetDiningHallModel() const { return *m_diningHallModel; }
    bool HasRecord() const { return m_diningHallModel != nullptr; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenDiningHallPanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<DiningHallModel> m_diningHallModel;
};

}  // namespace TRUV
