#pragma once
// The interface's calls into the tutorial, which is built on it. The tutorial fills these when it
// is installed; an empty hook does nothing, so the panels work on their own.

#include <functional>

namespace engine {
class Behaviour;
}

namespace TRUV {

struct InterfaceHooks {
    // The resources button's first tap, and the routine that puts the hand away after it (hosted
    // on the behaviour given).
    std::function<void()> clickResourceStartFinish;
    std::function<void(engine::Behaviour& host)> closeHand;
    std::function<void()> clickEmployeeButtonCompleteText;
    // Worker management: the first minus moves the hint to the plus; the first plus ends the step
    // with the lumberjack's tour and, a routine hosted on the row, the dining hall's step.
    std::function<void()> showManageItemIncreaseButton;
    std::function<void()> showWoodWorkerAndWoodStackArea;
    std::function<void(engine::Behaviour& host)> buildDiningHallText;
    // The first opening of a building's panel before that building was ever bought.
    std::function<void()> buildCampFireCompleteText;
    std::function<void()> buildLumberjackCompleteText;
    std::function<void()> buildDiningHallCompleteText;
    std::function<void()> buildHutCompleteText;
    // After the first hut purchase, a routine hosted on the panel.
    std::function<void(engine::Behaviour& host)> clickEmployeeButtonText;
    // The "Upgrade Campfire" hint.
    std::function<void()> showCampFireForUpgrade;
    // The dining hall's furniture steps.
    std::function<void()> selectFurnitureCompleteText;
    std::function<void()> upgradeFurnitureText;
    std::function<void()> upgradeFurnitureCompleteText;
};

// The one set of interface hooks of the process.
InterfaceHooks& Interface();
// Empties every interface hook (tests).
void ResetInterfaceHooks();

}  // namespace TRUV
