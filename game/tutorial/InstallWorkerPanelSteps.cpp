/*
 * Gives the worker panel three hooks that look the tutorial manager up on each call and do nothing
 * without one. Two act at once; the dining hall step waits first, so it runs on the behaviour that
 * the caller passes in.
 */
#include "game/tutorial/InstallWorkerPanelSteps.h"

#include "engine/time/Routine.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/InterfaceHooks.h"

namespace TRUV {

void InstallWorkerPanelSteps() {
    InterfaceHooks& ui = Interface();
    ui.showManageItemIncreaseButton = [] {
        if (TutorialManager* tutorial = TutorialManager::Registered())
            tutorial->ShowManageItemIncreaseButton();
    };
    ui.showWoodWorkerAndWoodStackArea = [] {
        if (TutorialManager* tutorial = TutorialManager::Registered())
            tutorial->ShowWoodWorkerAndWoodStackArea();
    };
    ui.buildDiningHallText = [](engine::Behaviour& host) {
        if (TutorialManager* tutorial = TutorialManager::Registered())
            engine::StartRoutine(host, tutorial->BuildDiningHallText());
    };
}

}  // namespace TRUV
