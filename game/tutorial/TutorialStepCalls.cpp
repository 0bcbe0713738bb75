// The tutorial's step operations, as the game's callers know them: each shows or ends its step
// through the step's row, or waits and then shows it.
#include "game/tutorial/TutorialManager.h"

#include "engine/time/Wait.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/TutorialTargets.h"

namespace TRUV {

namespace {

constexpr const char* SELECT_TABLE = "Select Table";

}  // namespace

// The wait comes from the step's row, for example 0.5 seconds for BUILD_CAMPFIRE and 8 for
// BUILD_LUMBERJACK. The tutorial is looked up again afterwards because it may have gone during the
// wait; the step is then dropped.
engine::Routine TutorialManager::ShowStepAfterItsWait(ETutorialStep step) {
    co_await engine::WaitSeconds(TutorialStepTable::Of(step).wait);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowStep(step);
}

// The flag comes as a member pointer and the building as a function, so both are read when needed
// and not when the routine is made. A flag already set skips the wait.
engine::Routine TutorialManager::WalkVillagerAfterAWhile(bool Player::*walked,
                                                         BuildComponent* (*building)()) {
    const Player* player = ThePlayer();
    if (!player || player->*walked) co_return;
    co_await engine::WaitSeconds(0.5f);
    // The player and the flag may both have changed during the wait, so they are read again. The
    // building is looked up just now, and a null one is ignored by WalkTutorialHuman.
    player = ThePlayer();
    if (player && !(player->*walked)) tutorial::WalkTutorialHuman(building());
}

void TutorialManager::CollectTheWoodText() {
    ShowStep(ETutorialStep::COLLECT_THE_WOOD);
}

void TutorialManager::CollectTheWoodCompleteText() {
    EndStep(ETutorialStep::COLLECT_THE_WOOD);
}

engine::Routine TutorialManager::BuildCampFireText() {
    return ShowStepAfterItsWait(ETutorialStep::BUILD_CAMPFIRE);
}

void TutorialManager::BuildCampFireCompleteText() {
    EndStep(ETutorialStep::BUILD_CAMPFIRE);
}

engine::Routine TutorialManager::BuildLumberjackText() {
    return ShowStepAfterItsWait(ETutorialStep::BUILD_LUMBERJACK);
}

void TutorialManager::BuildLumberjackCompleteText() {
    EndStep(ETutorialStep::BUILD_LUMBERJACK);
}

// The row asks for 40 woods whatever the name says, and UpdateCollect100WoodsText brings the step
// to its end.
engine::Routine TutorialManager::Collect100WoodsText() {
    return ShowStepAfterItsWait(ETutorialStep::COLLECT_40_WOODS);
}

engine::Routine TutorialManager::BuildHutText() {
    return ShowStepAfterItsWait(ETutorialStep::BUILD_HUT);
}

void TutorialManager::BuildHutCompleteText() {
    EndStep(ETutorialStep::BUILD_HUT);
}

engine::Routine TutorialManager::ClickEmployeeButtonText() {
    return ShowStepAfterItsWait(ETutorialStep::CLICK_EMPLOYEE_BUTTON);
}

// The end scene hides the panel hand and clears the banner before the next step shows its own
// hand. WORKER_ROW leaves the banner alone, so it stays cleared.
void TutorialManager::ClickEmployeeButtonCompleteText() {
    EndStep(ETutorialStep::CLICK_EMPLOYEE_BUTTON);
    ShowManageItemDecreaseButton();
}

void TutorialManager::ShowManageItemDecreaseButton() {
    ShowStep(ETutorialStep::WORKER_ROW);
}

// The second half of WORKER_ROW, with no row of its own. It has to run before the step ends, since
// the row's end scene hides the plus hand but not the minus one.
void TutorialManager::ShowManageItemIncreaseButton() {
    SetShown(WorkerManageItemDecreaseButton, false);
    SetShown(WorkerManageItemIncreaseButton, true);
}

void TutorialManager::ShowWoodWorkerAndWoodStackArea() {
    EndStep(ETutorialStep::WORKER_ROW);
    const WoodFactoryComponent* lumberjack = tutorial::FirstLumberjack();
    if (!lumberjack) return;
    tutorial::Tour({lumberjack->GetWorkerCam(), lumberjack->GetWoodStackAreaVirtualCamera()});
}

engine::Routine TutorialManager::BuildDiningHallText() {
    return ShowStepAfterItsWait(ETutorialStep::BUILD_DINING_HALL);
}

void TutorialManager::BuildDiningHallCompleteText() {
    EndStep(ETutorialStep::BUILD_DINING_HALL);
}

// The lambda is there for its return type: a pointer to a function returning DiningHallComponent*
// does not convert to one returning BuildComponent*.
engine::Routine TutorialManager::DiningHallTutorial() {
    return WalkVillagerAfterAWhile(&Player::DiningHallTutorial,
                                   []() -> BuildComponent* { return tutorial::FirstDiningHall(); });
}

void TutorialManager::ShowCampFireForUpgrade() {
    ShowStep(ETutorialStep::CAMPFIRE_HINT);
}

void TutorialManager::ClearArrowAfterUpgradeCampFire() {
    EndStep(ETutorialStep::CAMPFIRE_HINT);
}

engine::Routine TutorialManager::CollectDiningHallWoods() {
    return ShowStepAfterItsWait(ETutorialStep::DINING_HALL_WOODS);
}

void TutorialManager::CollectDiningHallWoodsCompleteText() {
    EndStep(ETutorialStep::DINING_HALL_WOODS);
}

// Bypasses the furniture row's own scene, which points the line at the hall and leaves the banner
// empty; SelectFurnitureCompleteText still ends that step.
void TutorialManager::SelectFurniture() {
    LineOff();
    ShowBanner(SELECT_TABLE);
}

void TutorialManager::SelectFurnitureCompleteText() {
    EndStep(ETutorialStep::DINING_HALL_FURNITURE);
}

void TutorialManager::UpgradeFurnitureText() {
    ShowStep(ETutorialStep::UPGRADE_FURNITURE);
}

void TutorialManager::UpgradeFurnitureCompleteText() {
    EndStep(ETutorialStep::UPGRADE_FURNITURE);
}

void TutorialManager::ShowSnowAreaText() {
    ShowStep(ETutorialStep::SNOW_AREA);
}

void TutorialManager::ShowSnowAreaCompleteText() {
    EndStep(ETutorialStep::SNOW_AREA);
}

// Counted from its start, the tour comes at 2 seconds, the next routine at 5 and, after that
// routine's own half second, the walk at 5.5. Without a tank the tour is left out but the waits
// still run.
engine::Routine TutorialManager::ShowWaterTankCam() {
    co_await engine::WaitSeconds(2.0f);
    const WaterTankComponent* tank = tutorial::FirstWaterTank();
    if (tank) tutorial::Tour({tank->GetTutorialCam()});
    co_await engine::WaitSeconds(3.0f);
    if (TutorialManager* tutorial = Registered())
        engine::StartRoutine(*tutorial, tutorial->WaterTankTutorial());
}

engine::Routine TutorialManager::WaterTankTutorial() {
    return WalkVillagerAfterAWhile(&Player::WaterTankTutorial,
                                   []() -> BuildComponent* { return tutorial::FirstWaterTank(); });
}

engine::Routine TutorialManager::HospitalTutorial() {
    return WalkVillagerAfterAWhile(&Player::HospitalTutorial,
                                   []() -> BuildComponent* { return tutorial::FirstHospital(); });
}

void TutorialManager::GoCoalChop() {
    ShowStep(ETutorialStep::COAL_ROCK);
}

// The end scene puts up the digging text instead of clearing the banner, and turns the line off.
void TutorialManager::CoalChopText() {
    EndStep(ETutorialStep::COAL_ROCK);
}

void TutorialManager::ClickResourceStart() {
    ShowStep(ETutorialStep::RESOURCES_BUTTON);
}

// The end scene swaps the hand for m_bg, m_arrow and the explanation. CloseResources has to start
// after it, as it undoes that swap a second later.
void TutorialManager::ClickResourceStartFinish() {
    EndStep(ETutorialStep::RESOURCES_BUTTON);
    engine::StartRoutine(*this, CloseResources());
}

engine::Routine TutorialManager::CloseResources() {
    co_await engine::WaitSeconds(1.0f);
    TutorialManager* tutorial = Registered();
    if (!tutorial) co_return;
    SetShown(tutorial->m_coalMineTutorialHand, true);
    SetShown(tutorial->m_bg, false);
    SetShown(tutorial->m_arrow, false);
}

// Takes down what CloseResources leaves up, the hand and the banner. It has to finish after that
// routine, which would otherwise show the hand again.
engine::Routine TutorialManager::CloseHand() {
    co_await engine::WaitSeconds(1.0f);
    TutorialManager* tutorial = Registered();
    if (!tutorial) co_return;
    // Clearing the text hides the banner too: it never stays up empty.
    tutorial->ClearAndHideBanner();
    SetShown(tutorial->m_coalMineTutorialHand, false);
}

}  // namespace TRUV
