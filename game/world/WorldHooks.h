#pragma once
// The world's calls into the interface and the tutorial, which are built on it. Each is filled by
// its subsystem when it is installed; an empty hook does nothing, so the world runs on its own.

#include <functional>

namespace TRUV {

struct WorldHooks {
    // InterfaceManager.CloseAllCanvasGroup: leaving any trigger closes the building panels.
    std::function<void()> closeAllCanvasGroup;
    // The hut panel's ChangeFurnitureContainersState(false), on leaving a hut.
    std::function<void(bool)> changeRefugeFurnitureContainersState;

    // Tutorial steps (TutorialManager) and the guide arrow.
    std::function<void()> showSnowAreaCompleteText;
    std::function<void()> showWaterTankCam;
    std::function<void()> coalChopText;
    std::function<void()> clickResourceStart;
    std::function<void(float)> updateCollect100WoodsText;
    std::function<void()> deactivateLine;
    std::function<void()> collectTheWoodCompleteText;
    std::function<void()> buildCampFireText;
    std::function<void()> collectDiningHallWoodsCompleteText;
    // True while the tutorial's step that sends the player to the dining hall's wood pile is under
    // way (read when the pile starts, so a restart mid-step shows it again). The step shows the
    // pile when it begins with WoodStackArea::ShowDiningHallWoods.
    std::function<bool()> diningHallWoodsAsked;
};

// The one set of world hooks of the process.
WorldHooks& World();
// Empties every world hook (tests).
void ResetWorldHooks();

}  // namespace TRUV
