#pragma once
// The lumberjack; its level sets the wood the character earns per strike. For now it restores its record and
// level and opens its panel through the open-panel fill; buying, countdowns and the rest build on this.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/buildings/ResourcePieces.h"

#include <memory>
#include <vector>

namespace TRUV {

class WoodFactoryComponent final : public BuildComponent {
    ENGINE_COMPONENT(WoodFactoryComponent)
public:
    WoodFactoryComponent() { m_buildType = EBuildType::WOOD_FACTORY; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "wood_factory_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    WoodFactoryModel& GetWoodFactoryModel() const { return *m_woodFactoryModel; }
    bool HasRecord() const { return m_woodFactoryModel != nullptr; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const;
    // The pile collection, run as a routine of the character: pays the logs in stock and shows the
    // total on the character's badge. Empty until the pile logic lands.
    engine::Routine CollectWoodFromWoodsStackArea();
    const std::vector<engine::Handle<WoodComponent>>& GetPieces() const { return m_woods; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenWoodFactoryPanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<WoodFactoryModel> m_woodFactoryModel;
    std::vector<engine::Handle<WoodComponent>> m_woods;
};

}  // namespace TRUV
