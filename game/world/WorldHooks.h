#pragma once
// The world's calls into the interface and the tutorial, which are built on it. Each is filled by
// its subsystem when it is installed; an empty hook does nothing, so the world runs on its own.

#include "game/core/Hook.h"

namespace TRUV {

struct WorldHooks : HookSet {
    WorldHooks() : HookSet("WorldHooks") {}

    // InterfaceManager.CloseAllCanvasGroup: leaving any trigger closes the building panels.
    TRUV_HOOK(closeAllCanvasGroup, void());
    // The hut panel's ChangeFurnitureContainersState(false), on leaving a hut.
    TRUV_HOOK(changeRefugeFurnitureContainersState, void(bool));

    // Tutorial steps (TutorialManager) and the guide arrow.
    TRUV_HOOK(showSnowAreaCompleteText, void());
    TRUV_HOOK(showWaterTankCam, void());
    TRUV_HOOK(coalChopText, void());
    TRUV_HOOK(clickResourceStart, void());
    TRUV_HOOK(updateCollect100WoodsText, void(float));
    TRUV_HOOK(deactivateLine, void());
    TRUV_HOOK(collectTheWoodCompleteText, void());
    TRUV_HOOK(buildCampFireText, void());
    TRUV_HOOK(collectDiningHallWoodsCompleteText, void());
    // True while the tutorial's step that sends the player to the dining hall's wood pile is under
    // way (read when the pile starts, so a restart mid-step shows it again). The step shows the
    // pile when it begins with WoodStackArea::ShowDiningHallWoods.
    TRUV_HOOK(diningHallWoodsAsked, bool());
};

// The one set of world hooks of the process.
WorldHooks& World();
// Empties every world hook (tests).
void ResetWorldHooks();

}  // namespace TRUV
