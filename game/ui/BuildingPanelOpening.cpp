// The opening of the building panels: what an opening shows for the current building, the tab
// it starts on, the tutorial's hands at the opening, the finished layout of a building at its last
// level, and switching between the tabs.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/PanelFade.h"
#include "game/ui/UIBuildingPanel.h"
#include "game/ui/UiHelpers.h"
#include "game/world/WorldHooks.h"

namespace TRUV {

namespace {

// The first building of a kind in the level registry.
BuildComponent* FirstOfKind(EBuildType type) {
    const LevelComponent* level = ui::TheLevel();
    if (!level) return nullptr;
    // Refuges come from their own list and the first entry is taken as it stands; other kinds are
    // searched for the first live handle of the type. Null is a normal result, and the tutorial
    // code tests for it.
    if (type == EBuildType::REFUGE)
        return level->GetAllRefugeComponents().empty() ? nullptr
                                                       : level->GetAllRefugeComponents().front().Get();
    for (const auto& handle : level->GetAllBuildComponents())
        if (BuildComponent* b = handle.Get(); b && b->GetBuildType() == type) return b;
    return nullptr;
}

}  // namespace

// current is set before the helpers run, since they read the building from it rather than from a
// parameter. The later steps depend on order: ChooseTab opens the rows of a sold building, and
// ShowYeniYapiNames and the last button test use the result.
void UIBuildingPanel::Open(BuildComponent* building) {
    ChangePanelState(m_canvasGroup.Get(), true);
    current = engine::HandleOf(building);
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    const int level = *record.Level;
    // A finished building gets the fixed layout and its name, then returns, so no tab is chosen,
    // no camera event goes out and no tutorial step runs.
    if (level >= *record.MaxLevel) {
        ShowFinishedLayout();
        InitializeVariables();
        return;
    }
    // Whatever a finished building's layout hid comes back for this one.
    m_buyTab.Reopen();
    UpdateButtonState();
    // A first setting, made with the rows that are open so far. For a sold building ChooseTab
    // opens the rows of its level and sets these buttons again.
    if (AllOpenRowsAtCap()) {
        ui::SetText(m_buildUpgradePercentageText, "Upgrade");
        ui::SetEnabled(m_buildUpgradeButton, true);
        ui::SetEnabled(m_furnitureUpgradeButton, false);
        ui::SetShown(m_upgradeBuildHand, true);
    } else {
        ui::SetEnabled(m_buildUpgradeButton, false);
        ui::SetEnabled(m_furnitureUpgradeButton, true);
        ui::SetShown(m_upgradeBuildHand, false);
    }
    ShowGereklilikTexts();
    ui::CloseUpgradeMarker();
    m_buyTab.ShowDiamondPrice(record);
    UpdateLeftTimeText();
    // When the sprite is set first, ChooseTab may still replace it with the one that suits the
    // selected row. Set afterwards, the upgrade sprite stands whatever ChooseTab chose.
    const bool imageFirst = m_kind.imageBeforeTab || m_kind.hut;
    if (imageFirst) ui::SetSprite(m_furnitureUpgradeImage, ui::SettingsSprite(&GameSettings::UpgradeSprite));
    if (m_kind.tutorial == PanelTutorial::HUT) RunOpenTutorial();
    m_buyTab.ShowTimeButton(*building);
    ChooseTab(record.Sold());
    // Runs after ChooseTab, so its test of ShowDiningHallForFurniture sees the flag as
    // ChangeSelectedItemOto may just have set it.
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) RunOpenTutorial();
    if (!imageFirst) ui::SetSprite(m_furnitureUpgradeImage, ui::SettingsSprite(&GameSettings::UpgradeSprite));
    m_buyTab.SetCaptions(level == 0 ? "BUY" : "Upgrade");
    OpenCurrentBuildIcon();
    InitializeVariables();
    ShowYeniYapiNames();
    if (engine::VirtualCamera* camera = building->GetBuildCamera()) {
        ChangeCameraEvent change(camera);
        EventService::Dispatch(change);
    }
    if (m_kind.tutorial == PanelTutorial::LUMBERJACK) RunOpenTutorial();
    if (m_kind.hut && !AllOpenRowsAtCap()) ui::SetEnabled(m_furnitureUpgradeButton, true);
}

// A sold building starts on its furniture, an unsold one on the buy page with the tab buttons
// hidden.
void UIBuildingPanel::ChooseTab(bool sold) {
    if (sold) {
        if (m_kind.hut) {
            ChangeFurnitureContainersState(true);
            ui::SetShown(m_upgradeBuildContainer, false);
            ui::SetShown(m_furnitureMainContainer, true);
        } else {
            OpenFurnitureByLevel();
            ShowFurnitureTab(true);
            ui::SetShown(m_upgradeBuildContainer, false);
            ShowTabButtons(true);
        }
        if (m_kind.hut) OpenFurnitureByLevel();
        // The rows must be open by now, because the progress, the button states and the selection
        // are all worked out from the open rows.
        CalculateProcessForUpgradeBuild();
        ControlAllFurnitureLevelAfterPerUpgrade();
        ChangeSelectedItemOto();
    } else {
        ShowFurnitureTab(false);
        ui::SetShown(m_upgradeBuildContainer, true);
        ShowTabButtons(false);
        if (m_kind.hut) ui::SetShown(m_furnitureMainContainer, false);
    }
}

// Shows the opening step of the panel's tutorial. The build step repeats at each opening that gets
// here until the Player flag for that building is set, and without a Player nothing happens.
void UIBuildingPanel::RunOpenTutorial() {
    Player* player = ThePlayer();
    if (!player) return;
    switch (m_kind.tutorial) {
        case PanelTutorial::NONE:
            return;
        case PanelTutorial::LUMBERJACK:
            if (player->BuildLumberjack) return;
            CallHook(World().deactivateLine);
            // The arrow belongs to the first building of the kind, which need not be the one the
            // panel is open for.
            if (BuildComponent* first = FirstOfKind(m_kind.type))
                if (engine::GameObject* arrow = first->Get3DArrow()) arrow->SetActive(false);
            CallHook(Interface().buildLumberjackCompleteText);
            ui::SetObjectShown(m_tutorialHand, true);
            return;
        case PanelTutorial::DINING_HALL:
            if (!player->BuildDiningHall) {
                ui::SetObjectShown(m_tutorialHand, true);
                if (BuildComponent* first = FirstOfKind(m_kind.type))
                    if (engine::GameObject* arrow = first->Get3DArrow()) arrow->SetActive(false);
                CallHook(World().deactivateLine);
                CallHook(Interface().buildDiningHallCompleteText);
            }
            // Separate from the build step above: with the hall built, the line still goes while
            // DiningHallFurnitureTutorial is set and ShowDiningHallForFurniture is not.
            if (player->DiningHallFurnitureTutorial && !player->ShowDiningHallForFurniture)
                CallHook(World().deactivateLine);
            return;
        case PanelTutorial::HUT:
            if (player->BuildHut) return;
            ui::SetObjectShown(m_tutorialHand, true);
            CallHook(World().deactivateLine);
            if (BuildComponent* first = FirstOfKind(m_kind.type))
                if (engine::GameObject* arrow = first->Get3DArrow()) arrow->SetActive(false);
            CallHook(Interface().buildHutCompleteText);
            return;
    }
}

// Sets the buy page up as an end state. Open undoes it for the next unfinished building through
// Reopen, ChooseTab and its button settings, so a part newly hidden here also has to be restored
// there.
void UIBuildingPanel::ShowFinishedLayout() {
    ShowFurnitureTab(false);
    ui::SetShown(m_upgradeBuildContainer, true);
    ui::SetEnabled(m_furnitureUpgradeButton, false);
    ui::SetEnabled(m_buildUpgradeButton, false);
    ui::SetText(m_buildUpgradePercentageText, "MAX");
    m_buyTab.ShowFinished();
    ShowTabButtons(false);
}

void UIBuildingPanel::ShowFurnitureTab(bool shown) {
    if (m_kind.hut)
        ChangeFurnitureContainersState(shown);
    else
        ui::SetShown(m_upgradeFurnitureContainer, shown);
}

void UIBuildingPanel::ShowTabButtons(bool shown) {
    ui::SetObjectShown(m_openFurnitureButton, shown);
    ui::SetObjectShown(m_openWorkerButton, shown);
}

void UIBuildingPanel::ShowGereklilikTexts() {
    const BuildingRecordView record = Record();
    if (!record.IsEmpty()) m_buyTab.ShowRequirements(record);
}

void UIBuildingPanel::UpdateButtonState() {
    const BuildComponent* building = current.Get();
    const Player* player = ThePlayer();
    if (building && player) m_buyTab.ShowButtonStates(*building, *player);
}

void UIBuildingPanel::UpdateLeftTimeText() {
    const BuildingRecordView record = Record();
    if (!record.IsEmpty()) m_buyTab.ShowLeftTime(record);
}

void UIBuildingPanel::OpenCurrentBuildIcon() {
    const BuildingRecordView record = Record();
    if (!record.IsEmpty()) m_buyTab.ShowIcon(record);
}

// A hut's number is its ID plus 1: ID 0 at level 2 gives the kind's name followed by 1 Lv. 2.
// Without a record the line is empty, and InitializeVariables then clears the three labels.
std::string UIBuildingPanel::NameLine() const {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return {};
    const std::string level = " Lv. " + std::to_string(*record.Level);
    if (m_kind.hut) return std::string(m_kind.name) + " " + std::to_string(*record.ID + 1) + level;
    return std::string(m_kind.name) + level;
}

void UIBuildingPanel::InitializeVariables() {
    const std::string name = NameLine();
    ui::SetText(m_buildNameInFurnitureContainer, name);
    ui::SetText(m_buildNameInWorkerContainer, name);
    ui::SetText(m_buildNameInBuyBuildContainer, name);
}

void UIBuildingPanel::OpenBuyBuildContainer() {
    if (m_kind.hut) {
        ChangeFurnitureContainersState(false);
        ui::SetShown(m_furnitureMainContainer, false);
    } else {
        ShowFurnitureTab(false);
    }
    ui::SetShown(m_upgradeBuildContainer, true);
    ShowTabButtons(false);
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) {
        // Hidden first, then shown again only once PressUpgradeFurniture is set, so a hand left
        // over from earlier does not stay without that step.
        ui::SetObjectShown(m_upgradeBuildButtonHand, false);
        const Player* player = ThePlayer();
        if (player && player->PressUpgradeFurniture) ui::SetObjectShown(m_upgradeBuildButtonHand, true);
    }
    ShowGereklilikTexts();
}

// Also used by ClosePanel to leave the panel on this tab. The worker and buy containers are hidden
// so that one page shows at a time.
void UIBuildingPanel::OpenFurnitureContainer() {
    if (m_kind.hut) ui::SetShown(m_furnitureMainContainer, true);
    ui::SetShown(m_workerContainer, false);
    ShowFurnitureTab(true);
    ui::SetShown(m_upgradeBuildContainer, false);
    ShowTabButtons(true);
}

void UIBuildingPanel::ClosePanel() {
    ChangePanelState(m_canvasGroup.Get(), false);
    if (const BuildComponent* building = current.Get()) ui::ReturnToPlayerCamera(building->GetBuildCamera());
    // current is still set here, and a hut needs it: ChangeFurnitureContainersState finds the
    // container through the building's record.
    OpenFurnitureContainer();
}

}  // namespace TRUV
