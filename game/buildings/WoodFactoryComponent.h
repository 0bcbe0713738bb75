#pragma once
// The lumberjack; its level sets the wood the character earns per strike and its workers chop logs into
// its pile.

#include "engine/content/TemplateRef.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/buildings/ResourcePieces.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeWoodFactoryEvent;
class CreateWoodEvent;

class WoodFactoryComponent final : public BuildComponent {
    ENGINE_COMPONENT(WoodFactoryComponent)
public:
    WoodFactoryComponent() : BuildComponent(EBuildType::WOOD_FACTORY) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnWoodFactoryBought(BuyAndUpgradeWoodFactoryEvent& e);
    WoodFactoryModel& GetWoodFactoryModel() const { return *m_woodFactoryModel; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const { return TRUV::AllPiecesClosed(m_woods); }
    bool AllPiecesOpen() const { return TRUV::AllPiecesOpen(m_woods); }
    // The pile collection, run as a routine of the character: pays the logs in stock and shows the
    // total on the character's badge.
    engine::Routine CollectWoodFromWoodsStackArea();
    const std::vector<engine::Handle<WoodComponent>>& GetPieces() const { return m_woods; }
    const std::vector<engine::Handle<WoodComponent>>& GetAllWoodComponents() const { return m_woods; }
    // The pile's stack area.
    engine::GameObject* GetWoodStackArea() const { return m_woodsStackArea.Get(); }
    // A worker produced a piece; every building of the kind counts it.
    void OnWoodCreated(CreateWoodEvent& e);
    // The flying copies of a collection, a routine of this building.
    engine::Routine SpawnWoods();
    // The tutorial's targets: the arrow over the tree of the wood step and the tour after the
    // first worker.
    engine::GameObject* GetArrow() const { return Arrow.Get(); }
    engine::VirtualCamera* GetWorkerCam() const { return WorkerCam.Get(); }
    engine::VirtualCamera* GetWoodStackAreaVirtualCamera() const { return WoodStackAreaVirtualCamera.Get(); }

protected:
    BuildingRecordView View() const override { return ViewOf(m_woodFactoryModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeRefugeCancellation; }
    void RunOwnSoldStep(SoldStep step) override;
    void RunOwnLevelUpStep(LevelUpStep step) override;
    void ShowBuiltExtras() override;

private:
    std::shared_ptr<WoodFactoryModel> m_woodFactoryModel;
    std::vector<engine::Handle<WoodComponent>> m_woods;
    engine::Handle<engine::GameObject> m_spawnWoodPos;
    engine::TemplateRef m_woodObject;
    engine::Handle<engine::GameObject> m_woodSlotsParent;
    engine::Handle<engine::GameObject> m_woodsStackArea;
    engine::Handle<engine::VirtualCamera> WorkerCam;
    engine::Handle<engine::VirtualCamera> WoodStackAreaVirtualCamera;
    engine::Handle<engine::GameObject> Arrow;
    engine::CancelSlot timeForUpgradeRefugeCancellation{*this};
};

}  // namespace TRUV
