#include "game/world/InstallWorld.h"

#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

namespace {

PlayerComponent* TheCharacter() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetPlayerComponent() : nullptr;
}

}  // namespace

void InstallWorld() {
    GameHooks& hooks = Hooks();
    hooks.updateUpdateSpeed = [](bool value) {
        if (PlayerComponent* character = TheCharacter()) character->UpdateUpdateSpeed(value);
    };
    hooks.updateIsCanWalk = [](bool value) {
        if (PlayerComponent* character = TheCharacter()) character->UpdateIsCanWalk(value);
    };
}

}  // namespace TRUV
