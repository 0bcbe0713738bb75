/*
 * Runs the iron mine's pile on top of the shared building logic. Created iron adds pieces and
 * raises CurrentIronCount, a collection pays the pile out to the player and resets the count, and
 * a restore rebuilds the visible pieces from it. The saved count and the shown pieces therefore
 * have to change together. Purchases and panel opening travel as events.
 */
#include "game/buildings/IronFactoryComponent.h"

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

void IronFactoryComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    VisitSiteFields(v);
    v.Field("m_workSlotParent", m_workSlotParent);
    v.Field("m_irons", m_irons);
    v.Field("m_spawnWoodPos", m_spawnWoodPos);
    v.Field("m_ironObject", m_ironObject);
    v.Field("m_workSlots", m_workSlots);
}

void IronFactoryComponent::LoadRecord() {
    m_ironFactoryModel =
        LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetIronFactoryModelByID);
}

void IronFactoryComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeIronFactoryEvent>::Of<&IronFactoryComponent::OnIronFactoryBought>(this));
    EventService::AddListener(EventCallback<CreateIronEvent>::Of<&IronFactoryComponent::OnIronCreated>(this));
}

void IronFactoryComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeIronFactoryEvent>::Of<&IronFactoryComponent::OnIronFactoryBought>(this));
    EventService::RemoveListener(
        EventCallback<CreateIronEvent>::Of<&IronFactoryComponent::OnIronCreated>(this));
}

void IronFactoryComponent::OnIronFactoryBought(BuyAndUpgradeIronFactoryEvent& e) {
    OnBought(e.ID, e.IsDiamond);
}

void IronFactoryComponent::RaiseOpenPanelEvent() {
    OpenIronFactoryPanelEvent e(this);
    EventService::Dispatch(e);
}

// Only the pile restore is particular to this mine; it uses the saved count, so the record must
// already be loaded.
void IronFactoryComponent::RunOwnSoldStep(SoldStep step) {
    switch (step) {
        case SoldStep::RESTORE_PILE:
            RestorePile(m_irons, m_ironFactoryModel->CurrentIronCount, false);
            return;
        default:
            return;
    }
}

// Not a coroutine itself: the payment, the reset and the save all happen during the call, and the
// returned routine covers only what FinishCollection does afterwards.
engine::Routine IronFactoryComponent::CollectIronFromIronsStackArea() {
    // Despite its name, EarnWoodMultiplierForPlayer supplies the iron amount here, read for the
    // current level.
    const float amount = PerLevel(m_ironFactoryModel->EarnWoodMultiplierForPlayer, m_ironFactoryModel->Level);
    const float total = PayPile(m_irons, amount, &Player::IncreaseIron, nullptr, *this);
    // Reset only after PayPile has worked through the pieces and before the save, so the file does
    // not keep iron that was already paid.
    m_ironFactoryModel->CurrentIronCount = 0;
    // Saved at once: a start shows the pile its saved count says.
    SaveData();
    return FinishCollection(*this, m_ironObject, m_spawnWoodPos, CharacterIcon(&PlayerComponent::GetIronIcon),
                            total);
}

void IronFactoryComponent::OnIronCreated(CreateIronEvent&) {
    // Writes the file only when AddPiece reports true.
    if (AddPiece(m_irons, m_ironFactoryModel->CurrentIronCount, false)) SaveData();
}

engine::Routine IronFactoryComponent::SpawnIrons() {
    return SpawnFlyingCopies(m_ironObject, m_spawnWoodPos);
}

// Reads the defaults as loaded, not this mine's live record, so the amount does not depend on
// saved progress. A matching record whose first resource has counts {30, 60} gives 30. Without a
// registry, a matching ID or any counts the result is 0.
float IronFactoryComponent::FirstGrantAmount() const {
    const SaveManager* defaults = SaveManager::Registered();
    if (defaults)
        for (const IronFactoryModel& record : defaults->DefaultsAsLoaded().IronFactoryModel)
            if (record.ID == m_id && !record.RequiredResources.empty() &&
                !record.RequiredResources[0].ResourcesCount.empty())
                return static_cast<float>(record.RequiredResources[0].ResourcesCount[0]);
    return 0.0f;
}

}  // namespace TRUV
