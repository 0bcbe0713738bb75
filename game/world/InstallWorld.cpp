/*
 * Assigns three game core hooks that lead to the character. One finds the component on a given
 * object; the other two ask the game manager for the character at each call, so they keep no
 * pointer that could outlive it.
 */
#include "game/world/InstallWorld.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

namespace {

// Null while no manager is registered or the manager has no character, so callers check before
// use.
PlayerComponent* TheCharacter() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetPlayerComponent() : nullptr;
}

engine::Handle<PlayerComponent> FindPlayerComponent(engine::GameObject& character) {
    PlayerComponent* component = character.GetComponent<PlayerComponent>();
    return component ? engine::HandleOf(*component) : engine::Handle<PlayerComponent>();
}

}  // namespace

void InstallWorld() {
    GameHooks& hooks = Hooks();
    hooks.findPlayerComponent = &FindPlayerComponent;
    hooks.updateUpdateSpeed = [](bool value) {
        if (PlayerComponent* character = TheCharacter()) character->UpdateUpdateSpeed(value);
    };
    hooks.updateIsCanWalk = [](bool value) {
        if (PlayerComponent* character = TheCharacter()) character->UpdateIsCanWalk(value);
    };
}

}  // namespace TRUV
