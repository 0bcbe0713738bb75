#include "game/InstallGame.h"

#include "engine/content/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/core/DataService.h"
#include "game/world/InstallWorld.h"

namespace TRUV {

void InstallGame(engine::Engine&) {
    RegisterGameComponents(engine::ComponentRegistry::Instance());
    InstallWorld();
    // The data folder is known by now (the command line has set it).
    DataService::Init();
}

}  // namespace TRUV
