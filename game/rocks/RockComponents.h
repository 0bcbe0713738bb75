#pragma once
// The rock tool's components, for content to name.

namespace engine {
class ComponentRegistry;
}

namespace TRUV {

// Registers RockGenerator and RuntimeDemoTest (idempotent).
void RegisterRockComponents(engine::ComponentRegistry& registry);

}  // namespace TRUV
