#pragma once
// The engine's component classes that content may name, registered with the registry that
// content loading reads.

namespace engine {

class ComponentRegistry;

// Registers every component class of the engine layer (called once at start-up; idempotent).
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
