// Every engine component that content may name. One line per class, grouped by subsystem.

#include "engine/content/ComponentRegistry.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/platform/Audio.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // graphics
    registry.Register<MeshFilter>();
    // platform
    registry.Register<AudioSource>();
    // physics
    // navigation
    // animation
    // ui
    // camera
    // input
}

}  // namespace engine
