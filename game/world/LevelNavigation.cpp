/*
 * Derives the baked mesh's path from the current level's template path and hands the file to the
 * navigation system, turning a reported problem into an exception. Without an engine, a navigation
 * system or a current level it returns quietly.
 */
#include "game/world/LevelNavigation.h"

#include "engine/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelService.h"

namespace TRUV {

void LoadLevelNavigationMesh(engine::GameObject& levelRoot) {
    if (!engine::Engine::HasCurrent()) return;
    engine::NavSystem* nav = engine::Engine::Current().GetSystem<engine::NavSystem>();
    const Level* current = LevelService::GetCurrentLevel();
    if (!nav || !current) return;
    const std::string baked = engine::NavBake::BakedPath(current->LevelTemplate.Path());
    // LoadBaked answers with a problem text; an empty one means success.
    if (const std::string problem = nav->LoadBaked(levelRoot, engine::ContentFile(baked)); !problem.empty())
        throw engine::ContentError(engine::ContentLabel(baked), "", problem);
}

}  // namespace TRUV
