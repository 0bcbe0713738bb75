/*
 * Keeps a coal pile in two forms that must agree: the pieces in the scene and the count in the
 * saved record. LoadRecord supplies the record, and the sold step rebuilds the pieces from its
 * count. Each coal event then adds a piece, and a collection pays out the stock, zeroes the count
 * and saves. The other methods plug this building into the purchase, panel and level-up flow of
 * the base class.
 */
#include "game/buildings/CoalMineComponent.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingRecord.h"
#include "game/buildings/ProductionPile.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/world/PerLevel.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

void CoalMineComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    VisitSiteFields(v);
    v.Field("m_workSlotParent", m_workSlotParent);
    v.Field("m_workSlotsForPlayer", m_workSlotsForPlayer);
    v.Field("m_coals", m_coals);
    v.Field("m_spawnWoodPos", m_spawnWoodPos);
    v.Field("m_coalObject", m_coalObject);
    v.Field("m_workSlots", m_workSlots);
}

// The record is looked up by m_id under the kind's save key. The other methods here use it without
// a null test, so it must be loaded before they run.
void CoalMineComponent::LoadRecord() {
    m_coalMineModel =
        LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetCoalMineModelByID);
}

// Each listener added here needs its match in RemoveListeners, with the same handler and object,
// or events could still reach a mine that is gone.
void CoalMineComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeCoalMineEvent>::Of<&CoalMineComponent::OnCoalMineBought>(this));
    EventService::AddListener(EventCallback<CreateCoalEvent>::Of<&CoalMineComponent::OnCoalCreated>(this));
}

void CoalMineComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeCoalMineEvent>::Of<&CoalMineComponent::OnCoalMineBought>(this));
    EventService::RemoveListener(EventCallback<CreateCoalEvent>::Of<&CoalMineComponent::OnCoalCreated>(this));
}

void CoalMineComponent::OnCoalMineBought(BuyAndUpgradeCoalMineEvent& e) {
    OnBought(e.ID, e.IsDiamond);
}

void CoalMineComponent::RaiseOpenPanelEvent() {
    OpenCoalMinePanelEvent e(this);
    EventService::Dispatch(e);
}

void CoalMineComponent::RunOwnSoldStep(SoldStep step) {
    switch (step) {
        case SoldStep::RESTORE_PILE:
            RestorePile(m_coals, m_coalMineModel->CurrentCoalCount, false);
            return;
        default:
            return;
    }
}

void CoalMineComponent::RunOwnLevelUpStep(LevelUpStep step) {
    switch (step) {
        case LevelUpStep::COAL_CHOP_TUTORIAL:
            // The hook runs only while the record stands at level 1; a rise to level 2 or above
            // passes through this step without effect.
            if (m_coalMineModel->Level == 1) CallHook(Buildings().goCoalChop);
            return;
        default:
            return;
    }
}

// This is a plain function that returns a routine, so the payment, the reset and the save are done
// before the routine takes its first step. Stopping the routine later can't undo the payment or
// pay twice.
engine::Routine CoalMineComponent::CollectCoalFromCoalsStackArea() {
    const float amount = PerLevel(m_coalMineModel->EarnWoodMultiplierForPlayer, m_coalMineModel->Level);
    const float total = PayPile(m_coals, amount, &Player::IncreaseCoalMine, nullptr, *this);
    // Zeroed after the payment and before the save; otherwise the next start would restore coal
    // that was already paid.
    m_coalMineModel->CurrentCoalCount = 0;
    // Saved at once: a start shows the pile its saved count says.
    SaveData();
    return FinishCollection(*this, m_coalObject, m_spawnWoodPos, CharacterIcon(&PlayerComponent::GetCoalIcon),
                            total);
}

void CoalMineComponent::OnCoalCreated(CreateCoalEvent&) {
    // Saves only when AddPiece returns true, so a coal event that it turns down causes no write.
    if (AddPiece(m_coals, m_coalMineModel->CurrentCoalCount, false)) SaveData();
}

engine::Routine CoalMineComponent::SpawnCoals() {
    return SpawnFlyingCopies(m_coalObject, m_spawnWoodPos);
}

// Reads the defaults as loaded, not this mine's own record, and takes the first count of the first
// price line. If that count is 50 for this ID, the grant is 50. Both lists are tested for being
// empty before they are indexed; without a usable record the grant is 0.
float CoalMineComponent::FirstGrantAmount() const {
    const SaveManager* defaults = SaveManager::Registered();
    if (defaults)
        for (const CoalMineModel& record : defaults->DefaultsAsLoaded().CoalMineModel)
            if (record.ID == m_id && !record.RequiredResources.empty() &&
                !record.RequiredResources[0].ResourcesCount.empty())
                return static_cast<float>(record.RequiredResources[0].ResourcesCount[0]);
    return 0.0f;
}

}  // namespace TRUV
