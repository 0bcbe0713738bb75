/*
 * Holds the one hook set, built on first use and emptied in place.
 */
#include "game/buildings/BuildingHooks.h"

namespace TRUV {

BuildingHooks& Buildings() {
    static BuildingHooks hooks;
    return hooks;
}

void ResetBuildingHooks() {
    Buildings() = BuildingHooks();
}

}  // namespace TRUV
