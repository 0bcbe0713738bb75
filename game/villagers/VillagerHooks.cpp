#include "game/villagers/VillagerHooks.h"

namespace TRUV {

namespace {
// Made with the program, not at first use, so the installation check knows the set.
VillagerHookSet g_hooks;
}  // namespace

VillagerHookSet& VillagerHooks() {
    return g_hooks;
}

void ResetVillagerHooks() {
    VillagerHooks().Clear();
}

}  // namespace TRUV
