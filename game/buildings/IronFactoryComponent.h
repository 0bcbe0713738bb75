#pragma once
// The iron mine; its level sets the iron the character earns per strike and its workers dig iron into its
// pile.

#include "engine/content/TemplateRef.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/buildings/ResourcePieces.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeIronFactoryEvent;
class CreateIronEvent;

class IronFactoryComponent final : public BuildComponent {
    ENGINE_COMPONENT(IronFactoryComponent)
public:
    IronFactoryComponent() : BuildComponent(EBuildType::IRON_FACTORY) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnIronFactoryBought(BuyAndUpgradeIronFactoryEvent& e);
    IronFactoryModel& GetIronFactoryModel() const { return *m_ironFactoryModel; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const { return TRUV::AllPiecesClosed(m_irons); }
    // The pile collection, run as a routine of the character: pays the iron in stock and shows the
    // total on the character's badge.
    engine::Routine CollectIronFromIronsStackArea();
    const std::vector<engine::Handle<IronComponent>>& GetPieces() const { return m_irons; }
    const std::vector<engine::Handle<IronComponent>>& GetAllIronComponents() const { return m_irons; }
    // A worker produced a piece; every building of the kind counts it.
    void OnIronCreated(CreateIronEvent& e);
    // The flying copies of a collection, a routine of this building.
    engine::Routine SpawnIrons();

protected:
    BuildingRecordView View() const override { return ViewOf(m_ironFactoryModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeRefugeCancellation; }
    void RunOwnSoldStep(SoldStep step) override;
    float FirstGrantAmount() const override;

private:
    std::shared_ptr<IronFactoryModel> m_ironFactoryModel;
    std::vector<engine::Handle<IronComponent>> m_irons;
    engine::Handle<engine::GameObject> m_spawnWoodPos;
    engine::TemplateRef m_ironObject;
    engine::CancelSlot timeForUpgradeRefugeCancellation{*this};
};

}  // namespace TRUV
