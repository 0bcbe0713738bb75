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
class PlaceVisitor;
class RefugeBedComponet;

class RefugeComponent final : public BuildComponent {
    ENGINE_COMPONENT(RefugeComponent)
public:
    RefugeComponent() : BuildComponent(EBuildType::REFUGE) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnRefugeBought(BuyAndUpgradeRefugeEvent& e);
    RefugeModel& GetRefugeModel() const { return *m_refugeModel; }

    // Villagers' places (RefugePlaces.cpp). activeHumanComponents: the villagers that claimed
    // a bunk, until they wake.
    std::vector<engine::Handle<PlaceVisitor>> activeHumanComponents;
    const std::vector<engine::Handle<RefugeBedComponet>>& GetAllRefugeBeds() const { return m_allBeds; }
    std::vector<engine::Handle<PlaceVisitor>>& GetActiveHumanComponents() { return activeHumanComponents; }
    engine::Transform* GetBedSlotsParent() const;
    // The first purchase pops the decorations in.
    void OpenGameObjectsAfterFirstBuy();
    // Shows or hides the villagers sleeping in its bunks.
    void UpdateActiveHumansState(bool value) const;
    void UpdatePlaces();
    void Awake() override;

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
    std::vector<engine::Handle<RefugeBedComponet>> m_allBeds;
    std::vector<engine::Handle<engine::GameObject>> m_allGameObjects;
    engine::Handle<engine::GameObject> BedSlotsParent;
    // The decorations' authored scales, taken once, so a pop-in always ends at full size.
    std::vector<engine::Vec3> decorationScales;
    engine::CancelSlot timeForUpgradeRefugeCancellation{*this};
};

}  // namespace TRUV
