#include "game/buildings/BuildingHooks.h"

namespace TRUV {

namespace {
// Made with the program, not at first use, so the installation check knows the set.
BuildingHooks g_hooks;
}  // namespace

BuildingHooks& Buildings() {
    return g_hooks;
}

void ResetBuildingHooks() {
    Buildings().Clear();
}

}  // namespace TRUV
