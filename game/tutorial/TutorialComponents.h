#pragma once
// The tutorial's components, registered by the game's component list.

namespace engine {
class ComponentRegistry;
}

namespace TRUV {

void RegisterTutorialComponents(engine::ComponentRegistry& registry);

}  // namespace TRUV
