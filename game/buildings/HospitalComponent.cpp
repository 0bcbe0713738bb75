/*
 * Supplies the hospital's own parts to the shared building logic: its fields, its saved record,
 * its purchase event, its panel event and two level-up steps. A purchase arrives as an event and
 * goes straight to the inherited OnBought. The record has to be loaded before GetHospitalModel is
 * called, since that getter dereferences it.
 */
#include "game/buildings/HospitalComponent.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingRecord.h"
#include "game/buildings/HospitalBedSlot.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace TRUV {

void HospitalComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    VisitSiteFields(v);
    v.Field("m_workSlots", m_workSlots);
    v.Field("m_bedSlotsForMesh_01", m_bedSlotsForMesh_01);
    v.Field("m_bedSlotsForMesh_02", m_bedSlotsForMesh_02);
    v.Field("m_tutorialHuman", m_tutorialHuman);
    v.Field("m_earnDiamondCountPerLevel", m_earnDiamondCountPerLevel);
}

// The save key, m_id and the registry getter go in together, so the shared loader can serve a
// hospital record without knowing the type.
void HospitalComponent::LoadRecord() {
    m_hospitalModel =
        LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetHospitalModelByID);
}

void HospitalComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeHospitalEvent>::Of<&HospitalComponent::OnHospitalBought>(this));
}

// Must name the same method and object as AddListeners, or the subscription would outlive its
// removal.
void HospitalComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeHospitalEvent>::Of<&HospitalComponent::OnHospitalBought>(this));
}

void HospitalComponent::OnHospitalBought(BuyAndUpgradeHospitalEvent& e) {
    OnBought(e.ID, e.IsDiamond);
}

void HospitalComponent::RaiseOpenPanelEvent() {
    OpenHospitalPanelEvent e(this);
    EventService::Dispatch(e);
}

// Handles just the two hospital steps; others fall through without effect. Without a player the
// open flag is left unset.
void HospitalComponent::RunOwnLevelUpStep(LevelUpStep step) {
    Player* player = ThePlayer();
    switch (step) {
        case LevelUpStep::HOSPITAL_TUTORIAL:
            CallHook(Buildings().hospitalTutorial, *this);
            return;
        case LevelUpStep::HOSPITAL_OPEN:
            if (player) player->IsHospitalOpen = true;
            return;
        default:
            return;
    }
}

}  // namespace TRUV
