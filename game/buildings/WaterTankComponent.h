#pragma once
// The water tank; once sold, the snow area pays its per-level water to the character. For now it restores its
// record and level and opens its panel through the open-panel fill; buying, countdowns and the rest build on
// this.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/buildings/ResourcePieces.h"

#include <memory>
#include <vector>

namespace TRUV {

class WaterTankComponent final : public BuildComponent {
    ENGINE_COMPONENT(WaterTankComponent)
public:
    WaterTankComponent() { m_buildType = EBuildType::WATER_TANK; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "water_tank_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    WaterTankModel& GetWaterTankModel() const { return *m_waterTankModel; }
    bool HasRecord() const { return m_waterTankModel != nullptr; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const;
    // The pile collection, run as a routine of the character: pays the water in stock and shows the
    // total on the character's badge. Empty until the pile logic lands.
    engine::Routine CollectWaterFromWatersStackArea();
    const std::vector<engine::Handle<WaterComponent>>& GetPieces() const { return m_waters; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenWaterTankPanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<WaterTankModel> m_waterTankModel;
    std::vector<engine::Handle<WaterComponent>> m_waters;
};

}  // namespace TRUV
