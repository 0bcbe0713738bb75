/*
 * Declares a building that adds a record, two bed lists and a tutorial patient to BuildComponent.
 * The base class reaches the hospital's data through the protected overrides, while villagers use
 * the public place methods. The record pointer starts out null and is filled by LoadRecord.
 */
#pragma once
// The hospital: its doctors heal the sick villagers in its beds.

#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/BuildingModels.h"

#include <memory>
#include <vector>

namespace TRUV {

class BuyAndUpgradeHospitalEvent;
class HospitalBedSlot;
class PlaceVisitor;

class HospitalComponent final : public BuildComponent {
    ENGINE_COMPONENT(HospitalComponent)
public:
    HospitalComponent() : BuildComponent(EBuildType::HOSPITAL) {}
    void VisitFields(engine::FieldVisitor& v) override;
    void OnHospitalBought(BuyAndUpgradeHospitalEvent& e);
    // Dereferences the record without a check, so call it only after LoadRecord has run.
    HospitalModel& GetHospitalModel() const { return *m_hospitalModel; }

    // Villagers' places (HospitalPlaces.cpp): the beds of the variant the record's
    // MeshComponentIndex names.
    const std::vector<engine::Handle<HospitalBedSlot>>& GetRelatedBedFurnitureList() const;
    void EarnDiamond();
    int GetEarnDiamondCountByLevel() const;
    void TutorialHumanWalk();
    void UpdatePlaces() const;

protected:
    BuildingRecordView View() const override { return ViewOf(m_hospitalModel.get()); }
    void LoadRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void RaiseOpenPanelEvent() override;
    engine::CancelSlot& TimedCountdownCancellation() override { return timeForUpgradeHospitalCancellation; }
    void RunOwnLevelUpStep(LevelUpStep step) override;

private:
    std::shared_ptr<HospitalModel> m_hospitalModel;
    // Beds used while MeshComponentIndex is 0 or no record is loaded; the second list serves the
    // other indexes.
    std::vector<engine::Handle<HospitalBedSlot>> m_bedSlotsForMesh_01;
    std::vector<engine::Handle<HospitalBedSlot>> m_bedSlotsForMesh_02;
    engine::Handle<PlaceVisitor> m_tutorialHuman;
    // Separate from the per-level diamond list in the record, which is what EarnDiamond pays from.
    std::vector<int> m_earnDiamondCountPerLevel;
    engine::CancelSlot timeForUpgradeHospitalCancellation{*this};
};

}  // namespace TRUV
