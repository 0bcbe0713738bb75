#pragma once
// The buildings' calls into the interface, the tutorial and the villagers, which are built on
// them. Each is filled by its subsystem when it is installed; an empty hook does nothing, so the
// buildings run on their own (the campfire's gate, the task rows and the tutorial steps then
// simply do not happen).

#include "game/core/Enums.h"

#include <functional>
#include <string>

namespace TRUV {

class BuildComponent;
class CampFireModel;

struct BuildingHooks {
    // The building panel of a kind, applied to its current building (the one last opened).
    std::function<void(EBuildType)> showGereklilikTexts;
    std::function<void(EBuildType)> calculateProcessForUpgradeBuild;
    // The every-fifth-tick diamond price refresh of the building counting down, asked of its
    // kind's panel; false when that panel has no current building yet.
    std::function<bool(BuildComponent& building, int count)> showDiamondPriceText;
    // The campfire panel.
    std::function<void(const CampFireModel&)> updateBuildLevel;
    // The task list and the worker-management panel.
    std::function<void()> controlAllTaskStatus;
    std::function<void()> createRelatedTasks;
    std::function<void()> updateHeaderWorker;
    std::function<void()> updateWorkerImages;
    // UIWorkerManagePanel.ShowCalisanCount, after every worker added or removed.
    std::function<void()> showCalisanCount;
    // The HUD temperature.
    std::function<void()> updateDerece;
    // The tutorial banner (shown or hidden, with its text).
    std::function<void(bool shown, const std::string& text)> tutorialBanner;
    // Tutorial steps; the ones taking a building run as routines of that building.
    std::function<void(BuildComponent&)> diningHallTutorial;
    std::function<void(BuildComponent&)> hospitalTutorial;
    std::function<void(BuildComponent&)> collect100WoodsText;
    std::function<void(BuildComponent&)> buildLumberjackText;
    std::function<void(BuildComponent&)> collectDiningHallWoods;
    std::function<void()> goCoalChop;
    std::function<void()> showSnowAreaText;
    std::function<void()> clearArrowAfterUpgradeCampFire;
    // The villagers' places of a building's current variant update their use (start-up and
    // level-up), and the hut shows or hides its villagers.
    std::function<void(BuildComponent&, bool levelUp)> updatePlaces;
    std::function<void(BuildComponent&, bool shown)> updateActiveHumansState;
};

// The one set of building hooks of the process.
BuildingHooks& Buildings();
// Empties every building hook (tests).
void ResetBuildingHooks();

}  // namespace TRUV
