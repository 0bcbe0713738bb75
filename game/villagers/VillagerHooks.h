#pragma once
// The villagers' calls into the interface, filled by the interface when it is installed; an
// empty hook does nothing.

#include <functional>

namespace TRUV {

struct VillagerHookSet {
    // The worker-management panel's sick-villager count (UIWorkerManagementPanel.ShowHastaCount).
    std::function<void()> showHastaCount;
};

VillagerHookSet& VillagerHooks();
// Empties every villager hook (tests).
void ResetVillagerHooks();

}  // namespace TRUV
