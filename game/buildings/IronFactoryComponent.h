#pragma once
// The iron mine; its level sets the iron the character earns per strike. For now it restores its record and
// level and opens its panel through the open-panel fill; buying, countdowns and the rest build on this.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/buildings/ResourcePieces.h"

#include <memory>
#include <vector>

namespace TRUV {

class IronFactoryComponent final : public BuildComponent {
    ENGINE_COMPONENT(IronFactoryComponent)
public:
    IronFactoryComponent() { m_buildType = EBuildType::IRON_FACTORY; }
    void VisitFields(engine::FieldVisitor& v) override;
    // Loads "iron_factory_data" + m_id or adopts the default of m_id, then copies its level.
    void Initialize() override;
    // Writes the record under its key and id.
    void SaveData();
    IronFactoryModel& GetIronFactoryModel() const { return *m_ironFactoryModel; }
    bool HasRecord() const { return m_ironFactoryModel != nullptr; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const;
    // The pile collection, run as a routine of the character: pays the iron in stock and shows the
    // total on the character's badge. Empty until the pile logic lands.
    engine::Routine CollectIronFromIronsStackArea();
    const std::vector<engine::Handle<IronComponent>>& GetPieces() const { return m_irons; }

protected:
    std::string_view OpenPanelTweenId() const override { return "OpenIronFactoryPanel"; }
    void RaiseOpenPanelEvent() override;

private:
    std::shared_ptr<IronFactoryModel> m_ironFactoryModel;
    std::vector<engine::Handle<IronComponent>> m_irons;
};

}  // namespace TRUV
