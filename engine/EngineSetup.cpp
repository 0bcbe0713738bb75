#include "engine/EngineSetup.h"

#include "engine/Engine.h"

namespace engine {

void InstallEngineSystems(Engine& engine) {
    // The order of AddSystem is the order each frame stage visits the systems.
    // input (stage 1)
    // physics (stage 2)
    // routines and tasks (stage 4)
    // tweens, animation, navigation (stage 5)
    // cameras (after the things they follow have moved)
    (void)engine;
}

}  // namespace engine
