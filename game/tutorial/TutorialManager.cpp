/*
 * Ties the tutorial manager to its content fields and to the game state event, and picks the step
 * to show again when the world starts. Awake subscribes, the started state triggers the resume,
 * and the resume compares the player's flags with the table of steps. Villager walks are started
 * apart from that one step, so both can run together.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/time/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/HospitalComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/tutorial/ArrowComponent.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/TutorialTargets.h"

namespace TRUV {

void TutorialManager::VisitFields(engine::FieldVisitor& v) {
    Singleton::VisitFields(v);
    v.Field("ArrowComponent", ArrowComponent);
    v.Field("CanvasGroup", CanvasGroup);
    v.Field("Text", Text);
    v.Field("WoodText", WoodText);
    v.Field("WorkerPanelHand", WorkerPanelHand);
    v.Field("WorkerManageItemDecreaseButton", WorkerManageItemDecreaseButton);
    v.Field("WorkerManageItemIncreaseButton", WorkerManageItemIncreaseButton);
    v.Field("m_coalMineTutorialHand", m_coalMineTutorialHand);
    v.Field("m_bg", m_bg);
    v.Field("m_arrow", m_arrow);
}

void TutorialManager::Awake() {
    Singleton::Awake();
    // Only the registered instance listens; a duplicate would resume the same step a second time.
    if (Registered() != this) return;
    EventService::AddListener(
        EventCallback<GameStateChangeEvent>::Of<&TutorialManager::OnGameStateChanged>(this));
}

void TutorialManager::OnDestroy() {
    EventService::RemoveListener(
        EventCallback<GameStateChangeEvent>::Of<&TutorialManager::OnGameStateChanged>(this));
}

void TutorialManager::OnGameStateChanged(GameStateChangeEvent& e) {
    if (e.GameState == EGameState::STARTED) ResumeCurrentStep();
}

void TutorialManager::ResumeCurrentStep() {
    const Player* player = ThePlayer();
    if (!player || !tutorial::TheLevel()) return;
    const Player& p = *player;

    // The tutorial villagers walk beside whatever step holds the banner.
    if (p.BuildDiningHall && !p.DiningHallTutorial) engine::StartRoutine(*this, DiningHallTutorial());
    if (p.ShowSnowArea && !p.WaterTankTutorial) engine::StartRoutine(*this, WaterTankTutorial());
    // The hospital is judged by its level, not a flag: level 0 starts nothing, level 1 or more
    // starts the walk.
    if (!p.HospitalTutorial && tutorial::LevelOf(tutorial::FirstHospital()) >= 1)
        engine::StartRoutine(*this, HospitalTutorial());

    // The first step is the world start's own; past it, the first unfinished step shows again.
    for (const TutorialStep& row : TutorialStepTable::All()) {
        const TutorialResume& resume = row.resume;
        // Testing atStart first means the flag of a row that takes no part in resuming is not
        // read.
        if (!resume.atStart || p.*row.flag) continue;
        if (resume.after && !(p.*resume.after)) continue;
        if (resume.open && !resume.open()) continue;
        // The first row to get this far ends the search, shown or not. If it has not started yet,
        // nothing is shown and later rows cannot jump ahead of it.
        if (!resume.started || resume.started()) ShowStep(row.step);
        return;
    }
}

}  // namespace TRUV
