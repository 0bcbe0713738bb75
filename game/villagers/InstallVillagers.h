#pragma once
// Fills the game core's hooks that make villagers (the ones the player record lists at world
// start and the new ones a hut's bunks bring) and the buildings' hooks into their villagers and
// workers.

namespace TRUV {

class BuildComponent;

// Idempotent; the program calls it once the game's components are registered.
void InstallVillagers();
// Wakes the tutorial villager of a dining hall, hospital or water tank; the tutorial's install
// gives it to the tutorial's step.
void TutorialHumanWalk(BuildComponent& building);

}  // namespace TRUV
