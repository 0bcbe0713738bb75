/*
 * Connects the tutorial to the core, the world and the buildings by filling their hooks, so those
 * parts can report an event without holding the tutorial manager. Callbacks that need the manager
 * look it up when they fire, and do nothing when none is registered. Immediate steps are called
 * straight through, while a step that waits becomes a routine on the building, pile or character
 * involved. One hook runs the other way, from the tutorial to the villagers.
 */
#include "game/tutorial/InstallTutorial.h"

#include "engine/platform/Log.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/tutorial/ArrowComponent.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/tutorial/TutorialManager.h"
#include "game/villagers/InstallVillagers.h"
#include "game/world/PlayerComponent.h"
#include "game/world/WorldHooks.h"

#include <string>

namespace TRUV {

namespace {

// Null while no manager is registered, so callers test the result each time and do not keep it.
TutorialManager* TheTutorial() {
    return TutorialManager::Registered();
}

// A hook that calls one immediate step of the tutorial, when there is one.
template <void (TutorialManager::*Step)()>
std::function<void()> Call() {
    // The step is a template argument, so the lambda captures nothing and cannot hold a pointer to
    // a manager that has since been destroyed.
    return [] {
        if (TutorialManager* tutorial = TheTutorial()) (tutorial->*Step)();
    };
}

// A hook that starts one of the tutorial's waits on the building that noticed the step.
template <engine::Routine (TutorialManager::*Wait)()>
std::function<void(BuildComponent&)> StartOnBuilding() {
    return [](BuildComponent& building) {
        if (TutorialManager* tutorial = TheTutorial()) engine::StartRoutine(building, (tutorial->*Wait)());
    };
}

// This hook passes no object, so the pile is reached through the game manager and its level. If
// any link is missing, no routine is made and the step does not start.
void StartOnTutorialPile() {
    TutorialManager* tutorial = TheTutorial();
    const GameManager* manager = GameManager::Registered();
    const LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    WoodStackArea* pile = level ? level->GetWoodStackArea() : nullptr;
    if (tutorial && pile) engine::StartRoutine(*pile, tutorial->BuildCampFireText());
}

void StartOnCharacter() {
    TutorialManager* tutorial = TheTutorial();
    const GameManager* manager = GameManager::Registered();
    PlayerComponent* character = manager ? manager->GetPlayerComponent() : nullptr;
    if (tutorial && character) engine::StartRoutine(*character, tutorial->ShowWaterTankCam());
}

// The step's own grant is paid when the step is noticed, in one save with its flag, and only its
// banner and line wait: a quit during the wait then neither loses the grant nor pays it twice.
void CollectDiningHallWoods(BuildComponent& campFire) {
    // The check comes before the grant: without a tutorial, neither the flag nor the wood is
    // touched here.
    TutorialManager* tutorial = TheTutorial();
    if (!tutorial) return;
    const GameManager* manager = GameManager::Registered();
    Player* player = manager ? manager->GetPlayer() : nullptr;
    // The result only decides whether the grant is logged. The wait below starts even when this
    // returns false or there is no player.
    if (player && player->SetTutorialFlagAndGrantWood(&Player::DiningHallFurnitureTutorial,
                                                      WoodStackArea::DINING_HALL_WOOD))
        engine::Log::Info("grant: " + std::to_string(static_cast<int>(WoodStackArea::DINING_HALL_WOOD)) +
                          " wood as the dining hall's wood step starts");
    engine::StartRoutine(campFire, tutorial->CollectDiningHallWoods());
}

// The text matters only when showing, since hiding clears the banner's text as well. Banner(true,
// "") also ends up hidden, because ShowMessage goes through the check for empty text.
void Banner(bool shown, const std::string& text) {
    TutorialManager* tutorial = TheTutorial();
    if (!tutorial) return;
    if (shown)
        tutorial->ShowMessage(text);
    else
        tutorial->CollectTheWoodCompleteText();
}

}  // namespace

void InstallTutorial() {
    GameHooks& core = Hooks();
    core.collectTheWoodText = Call<&TutorialManager::CollectTheWoodText>();

    WorldHooks& world = World();
    world.showSnowAreaCompleteText = Call<&TutorialManager::ShowSnowAreaCompleteText>();
    world.showWaterTankCam = &StartOnCharacter;
    world.coalChopText = Call<&TutorialManager::CoalChopText>();
    world.clickResourceStart = Call<&TutorialManager::ClickResourceStart>();
    // Written out because Call only fits steps without parameters, and this one passes on the
    // count.
    world.updateCollect100WoodsText = [](float count) {
        if (TutorialManager* tutorial = TheTutorial()) tutorial->UpdateCollect100WoodsText(count);
    };
    // Reaches the arrow directly, so the guide line goes off while the banner and its text stay as
    // they are.
    world.deactivateLine = [] {
        TutorialManager* tutorial = TheTutorial();
        if (ArrowComponent* arrow = tutorial ? tutorial->GetArrowComponent() : nullptr)
            arrow->DeactivateLine();
    };
    world.collectTheWoodCompleteText = Call<&TutorialManager::CollectTheWoodCompleteText>();
    world.buildCampFireText = &StartOnTutorialPile;
    world.collectDiningHallWoodsCompleteText = Call<&TutorialManager::CollectDiningHallWoodsCompleteText>();
    // True only between two saved flags: the first set and the second unset gives true, both set
    // gives false, and no player gives false. It reads the player record and not the manager, so
    // it is already true during the wait, the first flag being saved before the wait starts.
    world.diningHallWoodsAsked = [] {
        const GameManager* manager = GameManager::Registered();
        const Player* player = manager ? manager->GetPlayer() : nullptr;
        return player && player->DiningHallFurnitureTutorial && !player->DiningHallCollectWoods;
    };

    BuildingHooks& buildings = Buildings();
    buildings.tutorialBanner = &Banner;
    buildings.diningHallTutorial = StartOnBuilding<&TutorialManager::DiningHallTutorial>();
    buildings.hospitalTutorial = StartOnBuilding<&TutorialManager::HospitalTutorial>();
    buildings.collect100WoodsText = StartOnBuilding<&TutorialManager::Collect100WoodsText>();
    buildings.buildLumberjackText = StartOnBuilding<&TutorialManager::BuildLumberjackText>();
    // Not StartOnBuilding like its neighbours, because the grant has to be paid before the wait
    // begins.
    buildings.collectDiningHallWoods = &CollectDiningHallWoods;
    buildings.goCoalChop = Call<&TutorialManager::GoCoalChop>();
    buildings.showSnowAreaText = Call<&TutorialManager::ShowSnowAreaText>();
    buildings.clearArrowAfterUpgradeCampFire = Call<&TutorialManager::ClearArrowAfterUpgradeCampFire>();

    Tutorial().tutorialHumanWalk = &TutorialHumanWalk;
}

}  // namespace TRUV
