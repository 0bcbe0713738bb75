#include "game/villagers/InstallVillagers.h"

#include "engine/content/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/VillagerModels.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/villagers/HumanComponent.h"

namespace TRUV {
namespace {

engine::Handle<HumanComponent> SpawnHuman(const engine::TemplateRef& tmpl,
                                          std::shared_ptr<HumanModel> record) {
    GameManager* manager = GameManager::Registered();
    LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    engine::GameObject* object =
        engine::Instantiate(tmpl, level ? level->GetHumanComponentParent() : nullptr);
    auto* human = object->GetComponent<HumanComponent>();
    if (!human) {
        object->GetScene().Destroy(object);
        return {};
    }
    human->UpdateHumanModel(std::move(record));
    human->Initialize();
    return engine::HandleOf(*human);
}

std::pair<engine::Handle<HumanComponent>, std::shared_ptr<HumanModel>> CreateHuman(
    const engine::TemplateRef& tmpl, int id) {
    auto record = std::make_shared<HumanModel>();
    record->ID = id;
    engine::Handle<HumanComponent> human = SpawnHuman(tmpl, record);
    if (!human) return {};
    return {human, record};
}

void UpdatePlaces(BuildComponent& building, bool levelUp) {
    switch (building.GetBuildType()) {
        case EBuildType::DINING_HALL:
            static_cast<DiningHallComponent&>(building).UpdatePlaces(levelUp);
            return;
        case EBuildType::HOSPITAL:
            static_cast<HospitalComponent&>(building).UpdatePlaces();
            return;
        case EBuildType::REFUGE:
            static_cast<RefugeComponent&>(building).UpdatePlaces();
            return;
        default:
            return;
    }
}

void UpdateActiveHumansState(BuildComponent& building, bool shown) {
    if (building.GetBuildType() == EBuildType::REFUGE)
        static_cast<RefugeComponent&>(building).UpdateActiveHumansState(shown);
}

void TutorialHumanWalk(BuildComponent& building) {
    switch (building.GetBuildType()) {
        case EBuildType::DINING_HALL:
            static_cast<DiningHallComponent&>(building).TutorialHumanWalk();
            return;
        case EBuildType::HOSPITAL:
            static_cast<HospitalComponent&>(building).TutorialHumanWalk();
            return;
        case EBuildType::WATER_TANK:
            static_cast<WaterTankComponent&>(building).TutorialHumanWalk();
            return;
        default:
            return;
    }
}

}  // namespace

void InstallVillagers() {
    Hooks().spawnHuman = &SpawnHuman;
    Hooks().createHuman = &CreateHuman;
    Buildings().updatePlaces = &UpdatePlaces;
    Buildings().updateActiveHumansState = &UpdateActiveHumansState;
    Tutorial().tutorialHumanWalk = &TutorialHumanWalk;
}

}  // namespace TRUV
