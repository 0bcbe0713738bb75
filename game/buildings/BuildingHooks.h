#pragma once
// The buildings' calls into the interface, the tutorial and the villagers, which are built on
// them. Each is filled by its subsystem when it is installed; an empty hook does nothing, so the
// buildings run on their own (the campfire's gate, the task rows and the tutorial steps then
// simply do not happen).

#include "game/core/Enums.h"
#include "game/core/Hook.h"

#include <string>

namespace TRUV {

class BuildComponent;
class CampFireModel;

struct BuildingHooks : HookSet {
    BuildingHooks() : HookSet("BuildingHooks") {}

    // The building panel of a kind, applied to its current building (the one last opened).
    TRUV_HOOK(showGereklilikTexts, void(EBuildType));
    TRUV_HOOK(calculateProcessForUpgradeBuild, void(EBuildType));
    // The every-fifth-tick diamond price refresh of the building counting down, asked of its
    // kind's panel; false when that panel has no current building yet.
    TRUV_HOOK(showDiamondPriceText, bool(BuildComponent& building, int count));
    // The hut panel's ChangeFurnitureContainersState(false), on leaving a hut.
    TRUV_HOOK(changeRefugeFurnitureContainersState, void(bool));
    // The campfire panel.
    TRUV_HOOK(updateBuildLevel, void(const CampFireModel&));
    // The task list and the worker-management panel.
    TRUV_HOOK(controlAllTaskStatus, void());
    TRUV_HOOK(createRelatedTasks, void());
    TRUV_HOOK(updateHeaderWorker, void());
    TRUV_HOOK(updateWorkerImages, void());
    // UIWorkerManagePanel.ShowCalisanCount, after every worker added or removed.
    TRUV_HOOK(showCalisanCount, void());
    // The HUD temperature.
    TRUV_HOOK(updateDerece, void());
    // The tutorial banner (shown or hidden, with its text).
    TRUV_HOOK(tutorialBanner, void(bool shown, const std::string& text));
    // Tutorial steps; the ones taking a building run as routines of that building.
    TRUV_HOOK(diningHallTutorial, void(BuildComponent&));
    TRUV_HOOK(hospitalTutorial, void(BuildComponent&));
    TRUV_HOOK(collect100WoodsText, void(BuildComponent&));
    TRUV_HOOK(buildLumberjackText, void(BuildComponent&));
    TRUV_HOOK(collectDiningHallWoods, void(BuildComponent&));
    TRUV_HOOK(goCoalChop, void());
    TRUV_HOOK(showSnowAreaText, void());
    TRUV_HOOK(clearArrowAfterUpgradeCampFire, void());
    // The villagers' places of a building's current variant update their use (start-up and
    // level-up), and the hut shows or hides its villagers.
    TRUV_HOOK(updatePlaces, void(BuildComponent&, bool levelUp));
    TRUV_HOOK(updateActiveHumansState, void(BuildComponent&, bool shown));
};

// The one set of building hooks of the process.
BuildingHooks& Buildings();
// Empties every building hook (tests).
void ResetBuildingHooks();

}  // namespace TRUV
