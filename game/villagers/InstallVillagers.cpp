/*
 * Connects the game core and the buildings to the villager code through function hooks, so that
 * they can call it without including it. Two hooks make villagers, one from an existing record and
 * one with a new record; the second builds on the first. The building hooks look up the building's
 * type in the villager kinds and pass the call on to the function found there. InstallVillagers
 * sets them all and then installs the worker hooks.
 */
#include "game/villagers/InstallVillagers.h"

#include "engine/content/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingKinds.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/InstallWorkers.h"
#include "game/villagers/VillagerBuildingKinds.h"

namespace TRUV {
namespace {

engine::Handle<HumanComponent> SpawnHuman(const engine::TemplateRef& tmpl,
                                          std::shared_ptr<HumanModel> record) {
    GameManager* manager = GameManager::Registered();
    LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    engine::GameObject* object =
        engine::Instantiate(tmpl, level ? level->GetHumanComponentParent() : nullptr);
    auto* human = object->GetComponent<HumanComponent>();
    // A template without the component makes no villager. The copy is destroyed, so that no stray
    // object stays in the scene, and the caller gets an empty handle.
    if (!human) {
        object->GetScene().Destroy(object);
        return {};
    }
    // The record goes in before Initialize, so the villager already has its model when it is
    // initialized.
    human->UpdateHumanModel(std::move(record));
    human->Initialize();
    return engine::HandleOf(*human);
}

// Only the ID is set; the other fields keep their defaults. The returned record is the very object
// handed to the villager, and when the spawn fails both halves of the pair are empty.
std::pair<engine::Handle<HumanComponent>, std::shared_ptr<HumanModel>> CreateHuman(
    const engine::TemplateRef& tmpl, int id) {
    auto record = std::make_shared<HumanModel>();
    record->ID = id;
    engine::Handle<HumanComponent> human = SpawnHuman(tmpl, record);
    if (!human) return {};
    return {human, record};
}

void UpdatePlaces(BuildComponent& building, bool levelUp) {
    // A building type with no function for this is passed over without effect; the two functions
    // like this one do the same.
    if (const auto update = VillagerKindOf(building.GetBuildType()).updatePlaces) update(building, levelUp);
}

void UpdateActiveHumansState(BuildComponent& building, bool shown) {
    if (const auto update = VillagerKindOf(building.GetBuildType()).updateActiveHumansState)
        update(building, shown);
}

}  // namespace

void TutorialHumanWalk(BuildComponent& building) {
    if (const auto walk = VillagerKindOf(building.GetBuildType()).tutorialHumanWalk) walk(building);
}

void InstallVillagers() {
    // The two tables are checked against each other before any hook is set.
    CheckVillagerBuildingKinds(AllBuildingKinds(), AllVillagerBuildingKinds());
    Hooks().spawnHuman = &SpawnHuman;
    Hooks().createHuman = &CreateHuman;
    Buildings().updatePlaces = &UpdatePlaces;
    Buildings().updateActiveHumansState = &UpdateActiveHumansState;
    InstallWorkers();
}

}  // namespace TRUV
