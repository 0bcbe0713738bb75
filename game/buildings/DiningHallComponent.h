#pragma once
// The dining hall: its cooks make the soup the hungry villagers come for.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeDiningHallEvent;
class DiningHallTableSlot;
class DiningHallTakeCookSlot;
class PlaceVisitor;

class DiningHallComponent final : public BuildComponent {
    ENGINE_COMPONENT(DiningHallComponent)
public:
    DiningHallComponent() : BuildComponent(EBuildType::DINING_HALL) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDiningHallBought(BuyAndUpgradeDiningHallEvent& e);
    DiningHallModel& GetDiningHallModel() const { return *m_diningHallModel; }

    // Villagers' places (DiningHallPlaces.cpp). CookSlots are where hungry villagers look for soup.
    std::vector<engine::Handle<DiningHallTakeCookSlot>> CookSlots;
    // The seats of the variant the record's MeshComponentIndex names.
    const std::vector<engine::Handle<DiningHallTableSlot>>& GetRelatedTableSlotsList() const;
    // Pays the diamonds one served villager brings at the current level.
    void EarnDiamond();
    void TutorialHumanWalk();
    // The seats' use and the cook points' opening; a level-up also restarts every cook.
    void UpdatePlaces(bool levelUp);

protected:
    BuildingRecordView View() const override { return ViewOf(m_diningHallModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeRefugeCancellation; }
    void RunOwnLevelUpStep(LevelUpStep step) override;

private:
    std::shared_ptr<DiningHallModel> m_diningHallModel;
    std::vector<engine::Handle<DiningHallTableSlot>> m_tableSlotsForMesh_01;
    std::vector<engine::Handle<DiningHallTableSlot>> m_tableSlotsForMesh_02;
    std::vector<engine::Handle<DiningHallTakeCookSlot>> m_cookSlots;
    engine::Handle<PlaceVisitor> m_tutorialHuman;
    std::vector<int> m_earnDiamondCountPerLevel;
    engine::CancelSlot timeForUpgradeRefugeCancellation{*this};
};

}  // namespace TRUV
