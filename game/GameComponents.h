#pragma once
// Every component class of the game, registered with the content registry by its type name.

namespace engine {
class ComponentRegistry;
}

namespace TRUV {

// Idempotent; each subsystem adds its lines in GameComponents.cpp.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace TRUV
