#pragma once
// The tutorial's calls into the interface, filled by it when it is installed, and into the
// villagers, filled by the tutorial's own install; an empty hook does nothing, so the tutorial
// runs on its own.

#include "game/core/Hook.h"

namespace TRUV {

class BuildComponent;

struct TutorialHooks : HookSet {
    TutorialHooks() : HookSet("TutorialHooks") {}

    // The HUD's resources button becomes usable (the coal step).
    TRUV_HOOK(enableResourcesButton, void());
    // The tutorial villager of the dining hall, hospital or water tank walks (TutorialHumanWalk).
    TRUV_HOOK(tutorialHumanWalk, void(BuildComponent&));
};

// The one set of tutorial hooks of the process.
TutorialHooks& Tutorial();
// Empties every tutorial hook (tests).
void ResetTutorialHooks();

}  // namespace TRUV
