#include "game/world/InstallWorld.h"

#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/world/LevelComponent.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

namespace {

PlayerComponent* TheCharacter() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetPlayerComponent() : nullptr;
}

engine::Handle<LevelComponent> FindLevel(engine::GameObject& root) {
    LevelComponent* level = root.GetComponent<LevelComponent>();
    if (!level)
        throw engine::ContentError("level template", root.GetName(),
                                   "the level's root has no LevelComponent");
    return engine::HandleOf(*level);
}

void InitializeLevel(LevelComponent& level) {
    // The villagers walk on the ground the level brings. In the window the build runs in the
    // background (it would hold a frame for several); agents asking for paths wait for it.
    if (engine::Engine::HasCurrent())
        if (engine::NavSystem* nav = engine::Engine::Current().GetSystem<engine::NavSystem>())
            nav->RequestBuild(level.GetGameObject().GetScene());
    level.Initialize();
}

}  // namespace

void InstallWorld() {
    GameHooks& hooks = Hooks();
    hooks.findLevel = &FindLevel;
    hooks.initializeLevel = &InitializeLevel;
    hooks.updateUpdateSpeed = [](bool value) {
        if (PlayerComponent* character = TheCharacter()) character->UpdateUpdateSpeed(value);
    };
    hooks.updateIsCanWalk = [](bool value) {
        if (PlayerComponent* character = TheCharacter()) character->UpdateIsCanWalk(value);
    };
}

}  // namespace TRUV
