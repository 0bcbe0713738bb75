#include "game/world/InstallWorld.h"

#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/LevelService.h"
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

// The villagers walk on the navigation mesh baked with the level (tools/navbake, run by
// tools/levelgen); a level without it, or whose content changed since, is bad content.
void LoadNavigationMesh(LevelComponent& level) {
    if (!engine::Engine::HasCurrent()) return;
    engine::NavSystem* nav = engine::Engine::Current().GetSystem<engine::NavSystem>();
    const Level* current = LevelService::GetCurrentLevel();
    if (!nav || !current) return;
    const std::string baked = engine::NavBake::BakedPath(current->LevelTemplate.Path());
    if (const std::string problem = nav->LoadBaked(level.GetGameObject(), engine::ContentFile(baked));
        !problem.empty())
        throw engine::ContentError(engine::ContentLabel(baked), "", problem);
}

void InitializeLevel(LevelComponent& level) {
    LoadNavigationMesh(level);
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
