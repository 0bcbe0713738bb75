#pragma once
// The water tank; its level sets the water a snow melt pays, and its workers melt snow into its pile.

#include "engine/content/TemplateRef.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/ResourcePieces.h"
#include "game/core/BuildingModels.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeWaterTankEvent;
class CreateWaterEvent;
class PlaceVisitor;
class WaterTakeSlot;

class WaterTankComponent final : public BuildComponent {
    ENGINE_COMPONENT(WaterTankComponent)
public:
    WaterTankComponent() : BuildComponent(EBuildType::WATER_TANK) {}
    // The camera of the tutorial's tour over the snow area.
    engine::VirtualCamera* GetTutorialCam() const { return m_tutorialCam.Get(); }
    void VisitFields(engine::FieldVisitor& v) override;
    void OnWaterTankBought(BuyAndUpgradeWaterTankEvent& e);
    WaterTankModel& GetWaterTankModel() const { return *m_waterTankModel; }
    // True when no piece of the output pile is in stock.
    bool AllPiecesClosed() const { return TRUV::AllPiecesClosed(m_waters); }
    // The pile collection, run as a routine of the character: pays the water in stock and shows the
    // total on the character's badge.
    engine::Routine CollectWaterFromWatersStackArea();
    const std::vector<engine::Handle<WaterComponent>>& GetPieces() const { return m_waters; }
    const std::vector<engine::Handle<WaterComponent>>& GetAllWaterComponents() const { return m_waters; }
    // A worker produced a piece; every building of the kind counts it.
    void OnWaterCreated(CreateWaterEvent& e);
    // The flying copies of a collection, a routine of this building.
    engine::Routine SpawnWaters();

    // Villagers' place (WaterTankPlaces.cpp): the one tap.
    WaterTakeSlot* GetWaterTakeSlot() const { return m_waterTakeSlot.Get(); }
    engine::GameObject* GetSnowArea() const { return m_snowArea.Get(); }
    void EarnDiamond();
    int GetEarnDiamondCountByLevel() const;
    void TutorialHumanWalk();

protected:
    BuildingRecordView View() const override { return ViewOf(m_waterTankModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeWaterTankCancellation; }
    void RunOwnSoldStep(SoldStep step) override;
    void RunOwnLevelUpStep(LevelUpStep step) override;
    void HideForCountdown(CountdownHides hides) override;
    void ShowBuiltExtras() override;

private:
    std::shared_ptr<WaterTankModel> m_waterTankModel;
    std::vector<engine::Handle<WaterComponent>> m_waters;
    engine::Handle<engine::GameObject> m_spawnWoodPos;
    engine::TemplateRef m_waterObject;
    engine::Handle<engine::GameObject> m_snowArea;
    engine::Handle<engine::GameObject> m_kova;
    engine::Handle<engine::VirtualCamera> m_tutorialCam;
    engine::Handle<WaterTakeSlot> m_waterTakeSlot;
    engine::Handle<PlaceVisitor> m_tutorialHuman;
    std::vector<int> m_earnDiamondCountPerLevel;
    engine::CancelSlot timeForUpgradeWaterTankCancellation{*this};
};

}  // namespace TRUV
