/*
 * Supplies the water tank's own steps to the building flow of BuildComponent and keeps its pile of
 * water pieces in line with the count in its record. CreateWaterEvent adds to the pile, and a
 * collection by the character pays it out. Both work on m_waterTankModel and use it without a null
 * check, so LoadRecord has to fill it before a sale step, a creation event or a collection
 * arrives.
 */
#include "game/buildings/WaterTankComponent.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingRecord.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/buildings/ProductionPile.h"
#include "game/buildings/WaterTakeSlot.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/world/PerLevel.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

void WaterTankComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    VisitSiteFields(v);
    v.Field("m_snowArea", m_snowArea);
    v.Field("m_kova", m_kova);
    v.Field("m_tutorialCam", m_tutorialCam);
    v.Field("m_waters", m_waters);
    v.Field("m_spawnWoodPos", m_spawnWoodPos);
    v.Field("m_waterObject", m_waterObject);
    v.Field("m_workSlots", m_workSlots);
    v.Field("m_waterTakeSlot", m_waterTakeSlot);
    v.Field("m_tutorialHuman", m_tutorialHuman);
    v.Field("m_earnDiamondCountPerLevel", m_earnDiamondCountPerLevel);
}

// The save key comes from the building's kind and the record is picked by m_id, so two tanks with
// different IDs keep separate levels and counts.
void WaterTankComponent::LoadRecord() {
    m_waterTankModel =
        LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetWaterTankModelByID);
}

// Both callbacks are bound to this component, so an event added here needs its twin in
// RemoveListeners, or the service would keep calling a tank that has left.
void WaterTankComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeWaterTankEvent>::Of<&WaterTankComponent::OnWaterTankBought>(this));
    EventService::AddListener(EventCallback<CreateWaterEvent>::Of<&WaterTankComponent::OnWaterCreated>(this));
}

void WaterTankComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeWaterTankEvent>::Of<&WaterTankComponent::OnWaterTankBought>(this));
    EventService::RemoveListener(
        EventCallback<CreateWaterEvent>::Of<&WaterTankComponent::OnWaterCreated>(this));
}

void WaterTankComponent::OnWaterTankBought(BuyAndUpgradeWaterTankEvent& e) {
    OnBought(e.ID, e.IsDiamond);
}

void WaterTankComponent::RaiseOpenPanelEvent() {
    // The event lives on the stack and is gone once Dispatch returns, so a listener may keep the
    // tank but not the event.
    OpenWaterTankPanelEvent e(this);
    EventService::Dispatch(e);
}

void WaterTankComponent::RunOwnSoldStep(SoldStep step) {
    // The pile is rebuilt from the saved count. The last argument has to match the one
    // OnWaterCreated gives AddPiece, so that both treat the pile alike.
    if (step == SoldStep::RESTORE_PILE) RestorePile(m_waters, m_waterTankModel->CurrentWaterCount, true);
}

void WaterTankComponent::RunOwnLevelUpStep(LevelUpStep step) {
    Player* player = ThePlayer();
    switch (step) {
        case LevelUpStep::SHOW_SNOW_AREA:
            SetShown(m_snowArea, true);
            return;
        case LevelUpStep::SHOW_BUCKET:
            SetShown(m_kova, true);
            return;
        case LevelUpStep::SNOW_AREA_TUTORIAL:
            // The hint is shown only until the player's ShowSnowArea flag is set, and is skipped
            // when there is no player.
            if (player && !player->ShowSnowArea) CallHook(Buildings().showSnowAreaText);
            return;
        default:
            return;
    }
}

// The bucket hidden here comes back with LevelUpStep::SHOW_BUCKET. Other values need nothing from
// the tank.
void WaterTankComponent::HideForCountdown(CountdownHides hides) {
    switch (hides) {
        case CountdownHides::BUCKET:
            SetShown(m_kova, false);
            return;
        default:
            return;
    }
}

void WaterTankComponent::ShowBuiltExtras() {
    SetShown(m_snowArea, true);
}

// Not a coroutine itself: the payment is made during the call, and only the routine from
// FinishCollection runs over time. The caller has to run that routine for the total to be shown.
engine::Routine WaterTankComponent::CollectWaterFromWatersStackArea() {
    // Despite its name, EarnWoodMultiplierForPlayer sets the water paid here, looked up by the
    // record's level.
    const float amount = PerLevel(m_waterTankModel->EarnWoodMultiplierForPlayer, m_waterTankModel->Level);
    // PayPile receives the address of the saved count, so the count is read again afterwards to
    // show what is left.
    const float total =
        PayPile(m_waters, amount, &Player::IncreaseWater, &m_waterTankModel->CurrentWaterCount, *this);
    // What the pile could not show comes out now.
    ShowPile(m_waters, m_waterTankModel->CurrentWaterCount);
    return FinishCollection(*this, m_waterObject, m_spawnWoodPos, CharacterWaterIcon(), total);
}

void WaterTankComponent::OnWaterCreated(CreateWaterEvent&) {
    // The record is saved only when AddPiece returns true, so an event that adds nothing causes no
    // write.
    if (AddPiece(m_waters, m_waterTankModel->CurrentWaterCount, true)) SaveData();
}

engine::Routine WaterTankComponent::SpawnWaters() {
    return SpawnFlyingCopies(m_waterObject, m_spawnWoodPos);
}

}  // namespace TRUV
