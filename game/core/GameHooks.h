#pragma once
// The game core's calls into the subsystems built on it (the level registry, the HUD and panels,
// the villagers, the tutorial, the character). Each subsystem fills its own hooks when it is
// installed; an empty hook does nothing, so the core runs on its own.

#include "engine/content/TemplateRef.h"
#include "engine/scene/Handle.h"

#include <functional>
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

struct GameHooks {
    // HUD refreshes after a counter changes (InterfaceManager).
    std::function<void()> updateWoodText;
    std::function<void()> updateIronText;
    std::function<void()> updateWaterText;
    std::function<void()> updateCoalMineText;
    std::function<void()> updateDiamondText;
    std::function<void()> findMaksResource;
    // The campfire panel's re-check after every wood gain (UICampFirePanel.CampFireCanBeUpgrade).
    std::function<void()> campFireCanBeUpgrade;

    // World start. The level template has been instantiated at the scene root: findLevel gives
    // its LevelComponent, which the game manager holds before initializeLevel starts it (and
    // every building, which may already ask the manager for the registry).
    std::function<engine::Handle<LevelComponent>(engine::GameObject& levelRoot)> findLevel;
    std::function<void(LevelComponent& level)> initializeLevel;
    // InterfaceManager.Initialize: the HUD and every panel.
    std::function<void()> initializeInterface;
    // InterfaceManager.ChangePanelState(group, visible): hides the loading screen.
    std::function<void(engine::UiGroup* group, bool visible)> changePanelState;
    // Instantiates a villager from `tmpl` under the level's villager parent, hands it `record`
    // (UpdateHumanModel, which saves it) and initialises it.
    std::function<engine::Handle<HumanComponent>(const engine::TemplateRef& tmpl,
                                                 std::shared_ptr<HumanModel> record)>
        spawnHuman;
    // Instantiates a new villager from `tmpl`, gives its own record the ID `id`, saves and
    // initialises it; returns the villager and its record.
    std::function<std::pair<engine::Handle<HumanComponent>, std::shared_ptr<HumanModel>>(
        const engine::TemplateRef& tmpl, int id)>
        createHuman;
    // The worker-management panel's villager count (UIWorkerManagementPanel.ShowTotalHumanCount).
    std::function<void()> showTotalHumanCount;
    // The first tutorial step (TutorialManager.CollectTheWoodText).
    std::function<void()> collectTheWoodText;

    // The character (PlayerComponent): speed switch during camera tours, walking switch.
    std::function<void(bool)> updateUpdateSpeed;
    std::function<void(bool)> updateIsCanWalk;
};

// The one set of hooks of the process.
GameHooks& Hooks();
// Empties every hook (tests).
void ResetHooks();

// Calls a hook when it is set.
template <class F, class... Args>
void CallHook(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace TRUV
