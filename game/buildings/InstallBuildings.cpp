/*
 * Connects the game and world layers to the buildings by storing function pointers in their hook
 * tables, so those layers can call in without including building headers. InstallBuildings only
 * assigns pointers; the level itself is looked up and started later, when the hooks are called.
 */
#include "game/buildings/InstallBuildings.h"

#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/CharacterContacts.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/GameHooks.h"
#include "game/world/LevelNavigation.h"
#include "game/world/WorldHooks.h"

namespace TRUV {

namespace {

// Stops with a content error naming the root, so callers never receive an empty handle.
engine::Handle<LevelComponent> FindLevel(engine::GameObject& root) {
    LevelComponent* level = root.GetComponent<LevelComponent>();
    if (!level)
        throw engine::ContentError("level template", root.GetName(),
                                   "the level's root has no LevelComponent");
    return engine::HandleOf(*level);
}

void InitializeLevel(LevelComponent& level) {
    // The navigation mesh is loaded first, so it is in place when the buildings start.
    LoadLevelNavigationMesh(level.GetGameObject());
    level.Initialize();
}

}  // namespace

void InstallBuildings() {
    GameHooks& hooks = Hooks();
    hooks.findLevel = &FindLevel;
    hooks.initializeLevel = &InitializeLevel;

    WorldHooks& world = World();
    world.enterBuildingZone = &EnterBuildingZone;
    world.enterPile = &EnterPile;
    world.leaveBuildingZone = &LeaveBuildingZone;
    world.campFireRecord = &CampFireRecord;
    world.woodPerStrike = &WoodPerStrike;
    world.ironPerStrike = &IronPerStrike;
    world.coalPerStrike = &CoalPerStrike;
    world.waterPerGrant = &WaterPerGrant;
}

}  // namespace TRUV
