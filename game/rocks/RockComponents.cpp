/*
 * Registers the rock tool's two component types with the engine's registry, so that content can
 * name them.
 */
#include "game/rocks/RockComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/rocks/RockGenerator.h"
#include "game/rocks/RuntimeDemoTest.h"

namespace TRUV {

void RegisterRockComponents(engine::ComponentRegistry& registry) {
    registry.Register<RockGenerator>();
    registry.Register<RuntimeDemoTest>();
}

}  // namespace TRUV
