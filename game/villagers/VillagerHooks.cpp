/*
 * Keeps one shared hook set, built on first use and emptied by assignment.
 */
#include "game/villagers/VillagerHooks.h"

namespace TRUV {

VillagerHookSet& VillagerHooks() {
    static VillagerHookSet hooks;
    return hooks;
}

void ResetVillagerHooks() {
    VillagerHooks() = VillagerHookSet();
}

}  // namespace TRUV
