#pragma once
// Fills the game core's hooks that the world answers: starting the level registry at world start
// (with the level's navigation mesh) and the camera tour's hold on the character.

namespace TRUV {

// Idempotent; the program calls it once the game's components are registered.
void InstallWorld();

}  // namespace TRUV
