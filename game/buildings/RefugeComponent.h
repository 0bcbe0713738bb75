#pragma once
// A hut: its bunks house the villagers. The level holds several, each with its own record and id.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"
#include "game/world/HumanRandomWalkPointComponent.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeRefugeEvent;

class RefugeComponent final : public BuildComponent {
    ENGINE_COMPONENT(RefugeComponent)
public:
    RefugeComponent() : BuildComponent(EBuildType::REFUGE) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnRefugeBought(BuyAndUpgradeRefugeEvent& e);
    RefugeModel& GetRefugeModel() const { return *m_refugeModel; }

protected:
    BuildingRecordView View() const override { return ViewOf(m_refugeModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeRefugeCancellation; }
    void RunOwnSoldStep(SoldStep step) override;
    void RunOwnLevelUpStep(LevelUpStep step) override;
    void HideForCountdown(CountdownHides hides) override;

private:
    void OpenWalkPoints(bool open) const;
    std::shared_ptr<RefugeModel> m_refugeModel;
    std::vector<engine::Handle<HumanRandomWalkPointComponent>> m_humanRandomWalkPoints;
    engine::CancelSlot timeForUpgradeRefugeCancellation{*this};
};

}  // namespace TRUV
