#pragma once
// The villagers' calls into the interface, filled by the interface when it is installed; an
// empty hook does nothing.

#include "game/core/Hook.h"

namespace TRUV {

struct VillagerHookSet : HookSet {
    VillagerHookSet() : HookSet("VillagerHooks") {}

    // The worker-management panel's sick-villager count (UIWorkerManagementPanel.ShowHastaCount).
    TRUV_HOOK(showHastaCount, void());
};

VillagerHookSet& VillagerHooks();
// Empties every villager hook (tests).
void ResetVillagerHooks();

}  // namespace TRUV
