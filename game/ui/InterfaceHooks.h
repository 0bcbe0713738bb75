#pragma once
// The interface's calls into the tutorial, which is built on it. The tutorial fills these when it
// is installed; an empty hook does nothing, so the panels work on their own.

#include "game/core/Hook.h"

namespace engine {
class Behaviour;
}

namespace TRUV {

struct InterfaceHooks : HookSet {
    InterfaceHooks() : HookSet("InterfaceHooks") {}

    // The resources button's first tap, and the routine that puts the hand away after it (hosted
    // on the behaviour given).
    TRUV_HOOK(clickResourceStartFinish, void());
    TRUV_HOOK(closeHand, void(engine::Behaviour& host));
    TRUV_HOOK(clickEmployeeButtonCompleteText, void());
    // Worker management: the first minus moves the hint to the plus; the first plus ends the step
    // with the lumberjack's tour and, a routine hosted on the row, the dining hall's step.
    TRUV_HOOK(showManageItemIncreaseButton, void());
    TRUV_HOOK(showWoodWorkerAndWoodStackArea, void());
    TRUV_HOOK(buildDiningHallText, void(engine::Behaviour& host));
    // The first opening of a building's panel before that building was ever bought.
    TRUV_HOOK(buildCampFireCompleteText, void());
    TRUV_HOOK(buildLumberjackCompleteText, void());
    TRUV_HOOK(buildDiningHallCompleteText, void());
    TRUV_HOOK(buildHutCompleteText, void());
    // After the first hut purchase, a routine hosted on the panel.
    TRUV_HOOK(clickEmployeeButtonText, void(engine::Behaviour& host));
    // The "Upgrade Campfire" hint.
    TRUV_HOOK(showCampFireForUpgrade, void());
    // The dining hall's furniture steps.
    TRUV_HOOK(selectFurnitureCompleteText, void());
    TRUV_HOOK(upgradeFurnitureText, void());
    TRUV_HOOK(upgradeFurnitureCompleteText, void());
};

// The one set of interface hooks of the process.
InterfaceHooks& Interface();
// Empties every interface hook (tests).
void ResetInterfaceHooks();

}  // namespace TRUV
