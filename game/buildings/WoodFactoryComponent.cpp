/*
 * Supplies the lumberjack's own steps to the building flow of BuildComponent: loading its record,
 * showing its extra objects, and filling and emptying its pile of logs. CreateWoodEvent raises the
 * pile and its saved count, while a collection pays the logs and sets the count to zero. Both
 * handlers use m_woodFactoryModel without a null check, so LoadRecord must have filled it first.
 */
#include "game/buildings/WoodFactoryComponent.h"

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

// The base and site fields are visited before the lumberjack's own. A new editor field has to be
// listed here as well as declared in the class.
void WoodFactoryComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    VisitSiteFields(v);
    VisitTutorialTargets(v);
    v.Field("m_woodSlotsParent", m_woodSlotsParent);
    v.Field("m_woodsStackArea", m_woodsStackArea);
    v.Field("WorkerCam", WorkerCam);
    v.Field("WoodStackAreaVirtualCamera", WoodStackAreaVirtualCamera);
    v.Field("Arrow", Arrow);
    v.Field("m_woods", m_woods);
    v.Field("m_spawnWoodPos", m_spawnWoodPos);
    v.Field("m_woodObject", m_woodObject);
    v.Field("m_workSlots", m_workSlots);
}

// The record is found by the kind's save key and m_id, and is held through a shared pointer, so
// this component works on the same object as its other holders.
void WoodFactoryComponent::LoadRecord() {
    m_woodFactoryModel =
        LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetWoodFactoryModelByID);
}

void WoodFactoryComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeWoodFactoryEvent>::Of<&WoodFactoryComponent::OnWoodFactoryBought>(this));
    EventService::AddListener(EventCallback<CreateWoodEvent>::Of<&WoodFactoryComponent::OnWoodCreated>(this));
}

// Mirrors AddListeners entry for entry, with the same method and the same `this`, so that each
// callback can be matched and removed.
void WoodFactoryComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeWoodFactoryEvent>::Of<&WoodFactoryComponent::OnWoodFactoryBought>(this));
    EventService::RemoveListener(
        EventCallback<CreateWoodEvent>::Of<&WoodFactoryComponent::OnWoodCreated>(this));
}

void WoodFactoryComponent::OnWoodFactoryBought(BuyAndUpgradeWoodFactoryEvent& e) {
    OnBought(e.ID, e.IsDiamond);
}

void WoodFactoryComponent::RaiseOpenPanelEvent() {
    OpenWoodFactoryPanelEvent e(this);
    EventService::Dispatch(e);
}

void WoodFactoryComponent::RunOwnSoldStep(SoldStep step) {
    switch (step) {
        case SoldStep::RESTORE_PILE:
            // Passes false where the water tank passes true. OnWoodCreated gives AddPiece the same
            // value, and the two should change together.
            RestorePile(m_woods, m_woodFactoryModel->CurrentWoodCount, false);
            return;
        default:
            return;
    }
}

void WoodFactoryComponent::RunOwnLevelUpStep(LevelUpStep step) {
    Player* player = ThePlayer();
    switch (step) {
        case LevelUpStep::SHOW_WOOD_SLOTS_PARENT:
            SetShown(m_woodSlotsParent, true);
            return;
        case LevelUpStep::COLLECT_WOODS_HINT:
            // The hint needs both flags: BuildLumberjack already set and Collect100Wood not yet
            // set. Once the wood has been collected, later level-ups leave the stack area alone.
            if (player && !player->Collect100Wood && player->BuildLumberjack) {
                // The stack area is hidden before the hook is called, so the hook finds it already
                // off. It receives this building and can reach the area through GetWoodStackArea.
                SetShown(m_woodsStackArea, false);
                CallHook(Buildings().collect100WoodsText, *this);
            }
            return;
        default:
            return;
    }
}

// Turns on the stack area that the tutorial hint may have hidden, along with the slots and the
// canvas inherited from the base.
void WoodFactoryComponent::ShowBuiltExtras() {
    SetShown(m_woodSlotsParent, true);
    SetShown(m_woodsStackArea, true);
    SetShown(m_canvas, true);
}

engine::Routine WoodFactoryComponent::CollectWoodFromWoodsStackArea() {
    const float amount = PerLevel(m_woodFactoryModel->EarnWoodMultiplierForPlayer, m_woodFactoryModel->Level);
    // The null argument means PayPile is not given the saved count, unlike in the water tank, so
    // the next line has to clear it. Without that, the paid logs would return at the next start.
    const float total = PayPile(m_woods, amount, &Player::IncreaseWood, nullptr, *this);
    m_woodFactoryModel->CurrentWoodCount = 0;
    // Saved at once: a start shows the pile its saved count says.
    SaveData();
    // Payment and save are finished before this routine is even returned, so stopping it midway
    // costs the player no wood. It only needs the total for display.
    return FinishCollection(*this, m_woodObject, m_spawnWoodPos, CharacterIcon(&PlayerComponent::GetWoodIcon),
                            total);
}

void WoodFactoryComponent::OnWoodCreated(CreateWoodEvent&) {
    // AddPiece decides whether the log counts. A false result leaves the save untouched.
    if (AddPiece(m_woods, m_woodFactoryModel->CurrentWoodCount, false)) SaveData();
}

engine::Routine WoodFactoryComponent::SpawnWoods() {
    return SpawnFlyingCopies(m_woodObject, m_spawnWoodPos);
}

}  // namespace TRUV
