// The dining hall's side of its villagers' places: the tables of the current variant and the
// cook's counters, the diamonds a fed villager brings, and the tutorial's first diner.

#include "game/buildings/DiningHallComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/DiningHallTableSlot.h"
#include "game/buildings/DiningHallTakeCookSlot.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/buildings/VillagerPlaceHelpers.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"

namespace TRUV {

const std::vector<engine::Handle<DiningHallTableSlot>>& DiningHallComponent::GetRelatedTableSlotsList()
    const {
    // A hall without a record counts as variant 0 and uses the first list. Index 0 also gives the
    // first list, while 1, 2 or another value gives the second.
    const bool first = !m_diningHallModel || m_diningHallModel->MeshComponentIndex == 0;
    return first ? m_tableSlotsForMesh_01 : m_tableSlotsForMesh_02;
}

void DiningHallComponent::EarnDiamond() {
    if (m_diningHallModel)
        places::PayDiamonds(m_diningHallModel->EarnDiamondFromHumansPerLevel, m_diningHallModel->Level);
}

// Only the current variant's seats are updated, so the record's mesh index must already be right
// when this is called.
void DiningHallComponent::UpdatePlaces(bool levelUp) {
    places::UpdateUsable(GetRelatedTableSlotsList());
    for (const auto& handle : m_cookSlots)
        if (DiningHallTakeCookSlot* cook = handle.Get()) {
            cook->UpdateSlotOpen();
            // The slot's opening is updated before the cook restarts, so Initialize runs on the
            // new state. Without a level-up, cooks carry on undisturbed.
            if (levelUp) cook->Initialize();
        }
}

void DiningHallComponent::TutorialHumanWalk() {
    PlaceVisitor* human = places::WakeTutorialHuman(m_tutorialHuman);
    if (human) {
        // Marked as eating before Initialize, so the visitor starts with that state in place.
        human->GetHumanModel()->IsEat = true;
        human->Initialize();
    }
    // The flag is set even when there was no human to wake, so the tutorial still moves on.
    if (Player* player = ThePlayer()) player->SetTutorialFlag(&Player::DiningHallTutorial);
    if (human) human->GetGameObject().GetScene().Destroy(&human->GetGameObject(), 25.0f);
}

}  // namespace TRUV
