#pragma once
// The campfire: the village's progression hub. Its level gates every other building and sets the
// character's speed and work pace; each of its level-ups unlocks the buildings listed for the new
// level (granting the mines' first stock), tours the camera over them, announces the wider
// village and grows the fire.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildList.h"
#include "game/core/BuildingModels.h"

#include <memory>
#include <vector>

namespace engine {
class BlendShapes;
}

namespace TRUV {

class BuyAndUpgradeCampFireEvent;

class CampFireComponent final : public BuildComponent {
    ENGINE_COMPONENT(CampFireComponent)
public:
    CampFireComponent() : BuildComponent(EBuildType::CAMP_FIRE) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    void OnCampFireBought(BuyAndUpgradeCampFireEvent& e);

    // Shows the fire model of the current level (none at level 0).
    void OpenCurrentModel();
    // Tweens the fire from the previous level's weight to the current one; dropped while the
    // previous tween runs.
    void ChangeBlendShape();
    // Unlocks the buildings of the level just reached, pays the mines' grants, starts the tour
    // and the announcement.
    void OpenNextComingBuilds();
    // The campfire's own form: tests without paying when asked by the upgrade hint.
    bool CheckResources(bool isComingFromCampFireCanBeUpgrade);
    bool CheckResourcesForControl(bool) const { return BuildComponent::CheckResourcesForControl(); }
    const std::vector<BuildList>& GetUpcomingBuilds() const { return m_buildComponentsForOpenPerLevel; }
    CampFireModel& GetCampFireModel() const { return *m_campFireModel; }

protected:
    BuildingRecordView View() const override { return ViewOf(m_campFireModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeRefugeCancellation; }
    void RunOwnStartStep(StartStep step) override;
    void RunOwnLevelUpStep(LevelUpStep step) override;
    std::vector<GrantLedger::Grant> GrantsOfNextRise() const override;

private:
    // The grants of the mines among `list`, in list order.
    static std::vector<GrantLedger::Grant> GrantsOf(const BuildList& list);
    void SetBlendWeight(float weight) const;
    void OpenBuilding(BuildComponent& building) const;
    engine::Routine ShowExpandedText();

    std::shared_ptr<CampFireModel> m_campFireModel;
    std::vector<engine::Handle<engine::GameObject>> m_campFireAllObjects;
    std::vector<float> m_allLevelBlendValue;
    std::vector<BuildList> m_buildComponentsForOpenPerLevel;
    float m_blendCompleteTime = 1.0f;
    engine::Handle<engine::BlendShapes> m_skinnedMeshRendererForBlendShape;
    engine::CancelSlot timeForUpgradeRefugeCancellation{*this};
    std::vector<engine::VirtualCamera*> tourCameras;
};

}  // namespace TRUV
