#pragma once
// What the program calls once, after the engine's systems are installed and before the first
// scene loads: registers the game's components and anything the game needs at start. It sits
// above core and the subsystems, which fill core's hooks here, so core includes none of them.
// Throws MissingHookError when an installer left a required hook empty.

namespace engine {
class Engine;
}

namespace TRUV {

void InstallGame(engine::Engine& engine);

}  // namespace TRUV
