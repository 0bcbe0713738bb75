// The hospital's side of its villagers' places: the beds of the current variant, the diamonds a
// healed villager brings, and the tutorial's first patient.

#include "game/buildings/HospitalComponent.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/HospitalBedSlot.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/buildings/VillagerPlaceHelpers.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"

namespace TRUV {

// A missing record counts as variant 0. The second list answers for every other index, so 1 and 2
// both give m_bedSlotsForMesh_02.
const std::vector<engine::Handle<HospitalBedSlot>>& HospitalComponent::GetRelatedBedFurnitureList() const {
    const bool first = !m_hospitalModel || m_hospitalModel->MeshComponentIndex == 0;
    return first ? m_bedSlotsForMesh_01 : m_bedSlotsForMesh_02;
}

void HospitalComponent::EarnDiamond() {
    if (m_hospitalModel)
        places::PayDiamonds(m_hospitalModel->EarnDiamondFromHumansPerLevel, m_hospitalModel->Level);
}

// Reads the component's own list at the inherited level, whereas EarnDiamond takes both list and
// level from the record.
int HospitalComponent::GetEarnDiamondCountByLevel() const {
    return places::EntryOfLevel(m_earnDiamondCountPerLevel, level);
}

void HospitalComponent::UpdatePlaces() const {
    places::UpdateUsable(GetRelatedBedFurnitureList());
}

void HospitalComponent::TutorialHumanWalk() {
    PlaceVisitor* human = places::WakeTutorialHuman(m_tutorialHuman);
    if (human) {
        // Marked sick before Initialize, so the villager's start already finds the illness in its
        // model.
        human->GetHumanModel()->IsSick = true;
        human->Initialize();
    }
    // Set even when no tutorial villager could be woken.
    if (Player* player = ThePlayer()) player->SetTutorialFlag(&Player::HospitalTutorial);
}

}  // namespace TRUV
