/*
 * Connects the interface to code that reaches it through tables of function hooks.
 * RegisterInterfaceComponents names the component classes to the registry, and InstallInterface
 * fills the core, building, tutorial, villager and world tables. The small helpers look up the
 * registered manager, panel or tutorial at the moment of the call, so a call made while it is
 * missing has no effect. A building panel's tutorial step, for example, goes through Interface()
 * to OnTutorial and on to TutorialManager.
 */
#include "game/ui/InstallInterface.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingKinds.h"
#include "game/core/GameHooks.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/BuildingPanels.h"
#include "game/ui/EndPanels.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/PanelKinds.h"
#include "game/ui/TaskComponent.h"
#include "game/ui/UICampFirePanel.h"
#include "game/ui/UIFurnitureItem.h"
#include "game/ui/UIManageItem.h"
#include "game/ui/UITaskSystemPanel.h"
#include "game/ui/UIWelcomeAgainPanel.h"
#include "game/ui/UIWorkerManagePanel.h"
#include "game/villagers/VillagerHooks.h"
#include "game/world/WorldHooks.h"

namespace TRUV {

namespace {

// Asked for on each call and not kept, so the hooks follow whichever manager is registered at that
// moment and get null when there is none.
InterfaceManager* Manager() {
    return InterfaceManager::Registered();
}

UICampFirePanel* CampFirePanel() {
    const InterfaceManager* manager = Manager();
    return manager ? manager->GetCampFirePanel() : nullptr;
}

// Null both without a manager and when the manager has no panel for the kind, so callers need a
// single test.
UIBuildingPanel* PanelOf(EBuildType kind) {
    const InterfaceManager* manager = Manager();
    return manager ? manager->GetBuildingPanel(kind) : nullptr;
}

// Calls a tutorial step when the tutorial is there.
template <void (TutorialManager::*Step)()>
void OnTutorial() {
    // The step is a template argument, so each use becomes a plain function without state whose
    // address fits a hook.
    if (TutorialManager* tutorial = TutorialManager::Registered()) (tutorial->*Step)();
}

// Starts a tutorial wait as a routine of `host`, which ends it if it goes first.
template <engine::Routine (TutorialManager::*Wait)()>
void OnTutorialHosted(engine::Behaviour& host) {
    // Nothing is started without a tutorial, so the caller needs no test of its own.
    if (TutorialManager* tutorial = TutorialManager::Registered())
        engine::StartRoutine(host, (tutorial->*Wait)());
}

// Calls a worker-management operation when the panel is there.
template <void (UIWorkerManagePanel::*Method)()>
void OnWorkerPanel() {
    const InterfaceManager* manager = Manager();
    // Two lookups can fail here, the manager and its panel; either one makes the call do nothing.
    if (UIWorkerManagePanel* panel = manager ? manager->GetWorkerPanel() : nullptr) (panel->*Method)();
}

// Calls a task-list operation when the panel is there.
template <void (UITaskSystemPanel::*Method)()>
void OnTaskPanel() {
    const InterfaceManager* manager = Manager();
    if (UITaskSystemPanel* panel = manager ? manager->GetTaskSystemPanel() : nullptr) (panel->*Method)();
}

// Calls a manager operation when the manager is there.
template <void (InterfaceManager::*Method)()>
void OnManager() {
    if (InterfaceManager* manager = Manager()) (manager->*Method)();
}

}  // namespace

// Each class is listed once under its own type, the building panels included; a new interface
// component needs its line here as well.
void RegisterInterfaceComponents(engine::ComponentRegistry& registry) {
    registry.Register<InterfaceManager>();
    registry.Register<UICampFirePanel>();
    registry.Register<UIIronFactoryPanel>();
    registry.Register<UICoalMinePanel>();
    registry.Register<UIDiningHallPanel>();
    registry.Register<UIHospitalPanel>();
    registry.Register<UIRefugePanel>();
    registry.Register<UIWaterTankPanel>();
    registry.Register<UIWoodFactoryPanel>();
    registry.Register<UIFurnitureItem>();
    registry.Register<UIWinPanel>();
    registry.Register<UILosePanel>();
    registry.Register<UINewPeoplePanel>();
    registry.Register<UIWelcomeAgainPanel>();
    registry.Register<UIWorkerManagePanel>();
    registry.Register<UIManageItem>();
    registry.Register<UITaskSystemPanel>();
    registry.Register<TaskComponent>();
}

void InstallInterface() {
    // Runs before the hooks are set, since several of those find their panel by building kind
    // through PanelOf.
    CheckPanelKinds(AllBuildingKinds(), AllPanelKinds());
    GameHooks& core = Hooks();
    // The templates fit methods without parameters; a hook that passes an argument on needs a
    // lambda.
    core.updateWoodText = &OnManager<&InterfaceManager::UpdateWoodText>;
    core.updateIronText = &OnManager<&InterfaceManager::UpdateIronText>;
    core.updateWaterText = &OnManager<&InterfaceManager::UpdateWaterText>;
    core.updateCoalMineText = &OnManager<&InterfaceManager::UpdateCoalMineText>;
    core.updateDiamondText = &OnManager<&InterfaceManager::UpdateDiamondText>;
    core.findMaksResource = &OnManager<&InterfaceManager::FindMaksResource>;
    core.initializeInterface = &OnManager<&InterfaceManager::Initialize>;
    // ChangePanelState is called on the class, so this works without a registered manager.
    core.changePanelState = [](engine::UiGroup* group, bool visible) {
        InterfaceManager::ChangePanelState(group, visible);
    };
    core.showTotalHumanCount = &OnWorkerPanel<&UIWorkerManagePanel::ShowTotalHumanCount>;
    core.campFireCanBeUpgrade = [] {
        if (UICampFirePanel* panel = CampFirePanel()) panel->CampFireCanBeUpgrade();
    };

    BuildingHooks& buildings = Buildings();
    buildings.showGereklilikTexts = [](EBuildType kind) {
        // The camp fire is tested first because it has its own panel type; other kinds go through
        // PanelOf, and a kind without a panel is ignored.
        if (kind == EBuildType::CAMP_FIRE) {
            if (UICampFirePanel* panel = CampFirePanel()) panel->ShowGereklilikTexts();
        } else if (UIBuildingPanel* panel = PanelOf(kind)) {
            panel->ShowGereklilikTexts();
        }
    };
    buildings.calculateProcessForUpgradeBuild = [](EBuildType kind) {
        if (UIBuildingPanel* panel = PanelOf(kind)) panel->CalculateProcessForUpgradeBuild();
    };
    // The state goes to the refuge panel, which applies it to the container of its current hut and
    // to no other.
    buildings.changeRefugeFurnitureContainersState = [](bool state) {
        if (UIBuildingPanel* panel = PanelOf(EBuildType::REFUGE))
            panel->ChangeFurnitureContainersState(state);
    };
    // The result tells the caller whether the price was shown: false without a panel, and for the
    // camp fire also while its panel holds none. Other panels are given the building itself and
    // return their own answer.
    buildings.showDiamondPriceText = [](BuildComponent& building, int count) {
        if (building.GetBuildType() == EBuildType::CAMP_FIRE) {
            UICampFirePanel* panel = CampFirePanel();
            if (!panel || !panel->GetCampFire()) return false;
            panel->ShowDiamondPriceText(count);
            return true;
        }
        UIBuildingPanel* panel = PanelOf(building.GetBuildType());
        return panel && panel->ShowDiamondPriceText(building, count);
    };
    buildings.updateBuildLevel = [](const CampFireModel& record) {
        if (UICampFirePanel* panel = CampFirePanel()) panel->UpdateBuildLevel(record);
    };
    buildings.updateDerece = &OnManager<&InterfaceManager::UpdateDerece>;
    buildings.createRelatedTasks = &OnTaskPanel<&UITaskSystemPanel::CreateRelatedTasks>;
    buildings.controlAllTaskStatus = &OnTaskPanel<&UITaskSystemPanel::ControlAllTaskStatus>;
    buildings.showCalisanCount = &OnWorkerPanel<&UIWorkerManagePanel::ShowCalisanCount>;
    buildings.updateHeaderWorker = &OnWorkerPanel<&UIWorkerManagePanel::UpdateHeaderWorker>;
    // The level-up refreshes worker management's rows; the building's own tab is refreshed by the
    // panel when it next opens the tab.
    buildings.updateWorkerImages = &OnWorkerPanel<&UIWorkerManagePanel::UpdateWorkerImages>;

    // These are the calls the panels make through Interface(), such as buildHutCompleteText from
    // RunOpenTutorial.
    InterfaceHooks& tutorial = Interface();
    tutorial.clickResourceStartFinish = &OnTutorial<&TutorialManager::ClickResourceStartFinish>;
    // The hosted form goes with tutorial methods that return a Routine: the hook's caller passes
    // the behaviour that carries the wait.
    tutorial.closeHand = &OnTutorialHosted<&TutorialManager::CloseHand>;
    tutorial.clickEmployeeButtonCompleteText = &OnTutorial<&TutorialManager::ClickEmployeeButtonCompleteText>;
    tutorial.buildCampFireCompleteText = &OnTutorial<&TutorialManager::BuildCampFireCompleteText>;
    tutorial.buildLumberjackCompleteText = &OnTutorial<&TutorialManager::BuildLumberjackCompleteText>;
    tutorial.buildDiningHallCompleteText = &OnTutorial<&TutorialManager::BuildDiningHallCompleteText>;
    tutorial.buildHutCompleteText = &OnTutorial<&TutorialManager::BuildHutCompleteText>;
    tutorial.clickEmployeeButtonText = &OnTutorialHosted<&TutorialManager::ClickEmployeeButtonText>;
    tutorial.showCampFireForUpgrade = &OnTutorial<&TutorialManager::ShowCampFireForUpgrade>;
    tutorial.selectFurnitureCompleteText = &OnTutorial<&TutorialManager::SelectFurnitureCompleteText>;
    tutorial.upgradeFurnitureText = &OnTutorial<&TutorialManager::UpgradeFurnitureText>;
    tutorial.upgradeFurnitureCompleteText = &OnTutorial<&TutorialManager::UpgradeFurnitureCompleteText>;
    // Worker management's hints: the first minus, the first plus, and the dining hall's step the
    // first plus starts on its row.
    tutorial.showManageItemIncreaseButton = &OnTutorial<&TutorialManager::ShowManageItemIncreaseButton>;
    tutorial.showWoodWorkerAndWoodStackArea = &OnTutorial<&TutorialManager::ShowWoodWorkerAndWoodStackArea>;
    tutorial.buildDiningHallText = &OnTutorialHosted<&TutorialManager::BuildDiningHallText>;

    // The reverse direction: here the tutorial's own table leads back to the manager.
    TRUV::Tutorial().enableResourcesButton = &OnManager<&InterfaceManager::EnableResourcesButton>;

    // Goes through the same two lookups as the other worker panel hooks, so a call without the
    // panel is skipped silently.
    VillagerHooks().showHastaCount = &OnWorkerPanel<&UIWorkerManagePanel::ShowHastaCount>;

    WorldHooks& world = World();
    world.closeAllCanvasGroup = &OnManager<&InterfaceManager::CloseAllCanvasGroup>;
}

}  // namespace TRUV
