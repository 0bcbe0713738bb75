#pragma once
// Installs the engine's standard systems on an engine, in frame-loop order. The program calls
// this once; tests may install only what they exercise.

namespace engine {

class Engine;

void InstallEngineSystems(Engine& engine);

}  // namespace engine
