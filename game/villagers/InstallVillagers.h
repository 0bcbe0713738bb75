#pragma once
// Fills the game core's hooks that make villagers: the ones the player record lists at world
// start and the new ones a hut's bunks bring.

namespace TRUV {

// Idempotent; the program calls it once the game's components are registered.
void InstallVillagers();

}  // namespace TRUV
