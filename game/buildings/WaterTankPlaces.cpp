// The water tank's side of its villagers' place: the diamonds a served villager brings and the
// tutorial's first buyer of water.

#include "game/buildings/WaterTankComponent.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/buildings/VillagerPlaceHelpers.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"

namespace TRUV {

void WaterTankComponent::EarnDiamond() {
    if (m_waterTankModel)
        places::PayDiamonds(m_waterTankModel->EarnDiamondFromHumansPerLevel, m_waterTankModel->Level);
}

int WaterTankComponent::GetEarnDiamondCountByLevel() const {
    return places::EntryOfLevel(m_earnDiamondCountPerLevel, level);
}

void WaterTankComponent::TutorialHumanWalk() {
    PlaceVisitor* human = places::WakeTutorialHuman(m_tutorialHuman);
    if (human) {
        human->GetHumanModel()->IsBuyWater = true;
        human->CreateHuman();
        human->Walk();
    }
    if (Player* player = ThePlayer()) player->SetTutorialFlag(&Player::WaterTankTutorial);
}

}  // namespace TRUV
