#pragma once
// The coal mine (the stone mine to the player); its level sets the coal the character earns per strike and
// its workers mine coal into its pile.

#include "engine/content/TemplateRef.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/buildings/ResourcePieces.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeCoalMineEvent;
class CreateCoalEvent;
class WorkSlot;

class CoalMineComponent final : public BuildComponent {
    ENGINE_COMPONENT(CoalMineComponent)
public:
    CoalMineComponent() : BuildComponent(EBuildType::COAL_MINE_FACTORY) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnCoalMineBought(BuyAndUpgradeCoalMineEvent& e);
    CoalMineModel& GetCoalMineModel() const { return *m_coalMineModel; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const { return TRUV::AllPiecesClosed(m_coals); }
    // The pile collection, run as a routine of the character: pays the coal in stock and shows the
    // total on the character's badge.
    engine::Routine CollectCoalFromCoalsStackArea();
    const std::vector<engine::Handle<CoalComponent>>& GetPieces() const { return m_coals; }
    const std::vector<engine::Handle<CoalComponent>>& GetAllCoalComponents() const { return m_coals; }
    // A worker produced a piece; every building of the kind counts it.
    void OnCoalCreated(CreateCoalEvent& e);
    // The flying copies of a collection, a routine of this building.
    engine::Routine SpawnCoals();
    // The coal rocks the player digs; the tutorial's coal step points at the first.
    const std::vector<engine::Handle<WorkSlot>>& GetWorkSlotsForPlayer() const {
        return m_workSlotsForPlayer;
    }

protected:
    BuildingRecordView View() const override { return ViewOf(m_coalMineModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeCoalMineCancellation; }
    void RunOwnSoldStep(SoldStep step) override;
    float FirstGrantAmount() const override;
    void RunOwnLevelUpStep(LevelUpStep step) override;

private:
    std::shared_ptr<CoalMineModel> m_coalMineModel;
    std::vector<engine::Handle<WorkSlot>> m_workSlotsForPlayer;
    std::vector<engine::Handle<CoalComponent>> m_coals;
    engine::Handle<engine::GameObject> m_spawnWoodPos;
    engine::TemplateRef m_coalObject;
    engine::CancelSlot timeForUpgradeCoalMineCancellation{*this};
};

}  // namespace TRUV
