#pragma once
// The coal mine (the stone mine to the player); its level sets the coal the character earns per strike. For
// now it restores its record and level and opens its panel through the open-panel fill; buying, countdowns
// and the rest build on this.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/buildings/ResourcePieces.h"

#include <memory>
#include <vector>

namespace TRUV {

class CoalMineComponent final : public BuildComponent {
    ENGINE_COMPONENT(CoalMineComponent)
public:
    CoalMineComponent() { m_buildType = EBuildType::COAL_MINE_FACTORY; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "coal_mine_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    CoalMineModel& GetCoalMineModel() const { return *m_coalMineModel; }
    bool HasRecord() const { return m_coalMineModel != nullptr; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const;
    // The pile collection, run as a routine of the character: pays the coal in stock and shows the
    // total on the character's badge. Empty until the pile logic lands.
    engine::Routine CollectCoalFromCoalsStackArea();
    const std::vector<engine::Handle<CoalComponent>>& GetPieces() const { return m_coals; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenCoalMinePanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<CoalMineModel> m_coalMineModel;
    std::vector<engine::Handle<CoalComponent>> m_coals;
};

}  // namespace TRUV
