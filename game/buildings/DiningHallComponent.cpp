/*
 * Connects the dining hall to the shared building flow: it loads its record, listens for its
 * purchase event, opens its panel and runs its own level-up steps. A purchase event goes to the
 * base class's OnBought. The two level-up steps write the hall's progress to the player rather
 * than to the building's record.
 */
#include "game/buildings/DiningHallComponent.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingRecord.h"
#include "game/buildings/DiningHallTableSlot.h"
#include "game/buildings/DiningHallTakeCookSlot.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace TRUV {

void DiningHallComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    VisitSiteFields(v);
    VisitTutorialTargets(v);
    v.Field("m_workSlots", m_workSlots);
    v.Field("m_tableSlotsForMesh_01", m_tableSlotsForMesh_01);
    v.Field("m_tableSlotsForMesh_02", m_tableSlotsForMesh_02);
    // CookSlots and m_cookSlots are separate lists, filled separately. Villagers look for soup in
    // the first, while UpdatePlaces opens and restarts the cooks of the second.
    v.Field("CookSlots", CookSlots);
    v.Field("m_cookSlots", m_cookSlots);
    v.Field("m_tutorialHuman", m_tutorialHuman);
    v.Field("m_earnDiamondCountPerLevel", m_earnDiamondCountPerLevel);
}

void DiningHallComponent::LoadRecord() {
    m_diningHallModel =
        LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetDiningHallModelByID);
}

// RemoveListeners has to name the same handler and object as here, or the purchase event would
// still be delivered after removal.
void DiningHallComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeDiningHallEvent>::Of<&DiningHallComponent::OnDiningHallBought>(this));
}

void DiningHallComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeDiningHallEvent>::Of<&DiningHallComponent::OnDiningHallBought>(this));
}

void DiningHallComponent::OnDiningHallBought(BuyAndUpgradeDiningHallEvent& e) {
    OnBought(e.ID, e.IsDiamond);
}

void DiningHallComponent::RaiseOpenPanelEvent() {
    OpenDiningHallPanelEvent e(this);
    EventService::Dispatch(e);
}

void DiningHallComponent::RunOwnLevelUpStep(LevelUpStep step) {
    Player* player = ThePlayer();
    switch (step) {
        case LevelUpStep::DINING_HALL_TUTORIAL:
            // SetTutorialFlag both sets the flag and decides whether the tutorial hook runs: the
            // hook is called only when it returns true. Without a player, neither happens.
            if (player && player->SetTutorialFlag(&Player::BuildDiningHall))
                CallHook(Buildings().diningHallTutorial, *this);
            return;
        case LevelUpStep::DINING_HALL_OPEN:
            if (player) {
                // Set on each run of this step, whatever the level; repeating it leaves the same
                // value. The save follows at once so that the opening is kept.
                player->IsDiningHallOpen = true;
                player->SaveData();
            }
            return;
        default:
            return;
    }
}

}  // namespace TRUV
