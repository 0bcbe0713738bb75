#include "game/InstallGame.h"

#include "engine/content/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/buildings/BuildingDefaultsCheck.h"
#include "game/buildings/InstallBuildings.h"
#include "game/core/DataService.h"
#include "game/core/Hook.h"
#include "game/core/SaveManager.h"
#include "game/tutorial/InstallTutorial.h"
#include "game/ui/InstallInterface.h"
#include "game/villagers/InstallVillagers.h"
#include "game/world/InstallWorld.h"

namespace TRUV {

void InstallGame(engine::Engine&) {
    RegisterGameComponents(engine::ComponentRegistry::Instance());
    InstallWorld();
    InstallBuildings();
    InstallVillagers();
    InstallTutorial();
    InstallInterface();
    SaveManager::SetDefaultsCheck(&CheckBuildingDefaults);
    // A hook left empty here would make some step of the game silently never happen.
    CheckHooksSet();
    // The data folder is known by now (the command line has set it).
    DataService::Init();
}

}  // namespace TRUV
