#pragma once
// The dining hall: its cooks make the soup the hungry villagers come for.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeDiningHallEvent;

class DiningHallComponent final : public BuildComponent {
    ENGINE_COMPONENT(DiningHallComponent)
public:
    DiningHallComponent() : BuildComponent(EBuildType::DINING_HALL) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDiningHallBought(BuyAndUpgradeDiningHallEvent& e);
    DiningHallModel& GetDiningHallModel() const { return *m_diningHallModel; }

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
    engine::CancelSlot timeForUpgradeRefugeCancellation{*this};
};

}  // namespace TRUV
