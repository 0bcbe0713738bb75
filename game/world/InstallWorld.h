#pragma once
// Fills the game core's hooks that the world answers: the game manager's character and the camera
// tour's hold on it.

namespace TRUV {

// Idempotent; the program calls it once the game's components are registered.
void InstallWorld();

}  // namespace TRUV
