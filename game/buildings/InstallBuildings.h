#pragma once
// Fills the hooks of the folders below that the buildings answer: starting the level registry at
// world start (with the level's navigation mesh) and the character's contacts with the buildings.

namespace TRUV {

// Idempotent; the program calls it once the game's components are registered.
void InstallBuildings();

}  // namespace TRUV
