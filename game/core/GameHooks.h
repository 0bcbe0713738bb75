#pragma once
// The game core's calls into the subsystems built on it (the level registry, the HUD and panels,
// the villagers, the tutorial, the character). Each subsystem fills its own hooks when it is
// installed; an empty hook does nothing, so the core runs on its own.

#include "engine/content/TemplateRef.h"
#include "engine/scene/Handle.h"
#include "game/core/Hook.h"

#include <memory>
#include <utility>

namespace engine {
class UiGroup;
class GameObject;
}  // namespace engine

namespace TRUV {

class HumanComponent;
class HumanModel;
class LevelComponent;
class PlayerComponent;

struct GameHooks : HookSet {
    GameHooks() : HookSet("GameHooks") {}

    // HUD refreshes after a counter changes (InterfaceManager).
    TRUV_HOOK(updateWoodText, void());
    TRUV_HOOK(updateIronText, void());
    TRUV_HOOK(updateWaterText, void());
    TRUV_HOOK(updateCoalMineText, void());
    TRUV_HOOK(updateDiamondText, void());
    TRUV_HOOK(findMaksResource, void());
    // The campfire panel's re-check after every wood gain (UICampFirePanel.CampFireCanBeUpgrade).
    TRUV_HOOK(campFireCanBeUpgrade, void());

    // World start. The level template has been instantiated at the scene root: findLevel gives
    // its LevelComponent, which the game manager holds before initializeLevel starts it (and
    // every building, which may already ask the manager for the registry).
    TRUV_HOOK(findLevel, engine::Handle<LevelComponent>(engine::GameObject& levelRoot));
    TRUV_HOOK(initializeLevel, void(LevelComponent& level));
    // InterfaceManager.Initialize: the HUD and every panel.
    TRUV_HOOK(initializeInterface, void());
    // InterfaceManager.ChangePanelState(group, visible): hides the loading screen.
    TRUV_HOOK(changePanelState, void(engine::UiGroup* group, bool visible));
    // Instantiates a villager from `tmpl` under the level's villager parent, hands it `record`
    // (UpdateHumanModel, which saves it) and initialises it.
    TRUV_HOOK(spawnHuman, engine::Handle<HumanComponent>(const engine::TemplateRef& tmpl,
                                                         std::shared_ptr<HumanModel> record));
    // Instantiates a new villager from `tmpl`, gives its own record the ID `id`, saves and
    // initialises it; returns the villager and its record.
    TRUV_HOOK(createHuman, std::pair<engine::Handle<HumanComponent>, std::shared_ptr<HumanModel>>(
                               const engine::TemplateRef& tmpl, int id));
    // The worker-management panel's villager count (UIWorkerManagementPanel.ShowTotalHumanCount).
    TRUV_HOOK(showTotalHumanCount, void());
    // The first tutorial step (TutorialManager.CollectTheWoodText).
    TRUV_HOOK(collectTheWoodText, void());

    // The character's PlayerComponent on the object the game manager's m_playerComponent names;
    // none when the object has none.
    TRUV_HOOK(findPlayerComponent, engine::Handle<PlayerComponent>(engine::GameObject& character));
    // The character (PlayerComponent): speed switch during camera tours, walking switch.
    TRUV_HOOK(updateUpdateSpeed, void(bool));
    TRUV_HOOK(updateIsCanWalk, void(bool));
};

// The one set of hooks of the process.
GameHooks& Hooks();
// Empties every hook (tests).
void ResetHooks();

}  // namespace TRUV
