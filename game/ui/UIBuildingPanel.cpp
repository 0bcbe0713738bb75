#include "game/ui/UIBuildingPanel.h"

#include "engine/content/ContentError.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiParticles.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/EventService.h"
#include "game/core/GameHooks.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/PanelFade.h"
#include "game/ui/UIFurnitureItem.h"
#include "game/ui/UiHelpers.h"
#include "game/world/LevelComponent.h"
#include "game/world/PlayerComponent.h"
#include "game/world/UpgradePanelCanvasComponent.h"
#include "game/world/WorldHooks.h"

namespace TRUV {

namespace {

void CloseUpgradeMarker() {
    const GameManager* manager = GameManager::Registered();
    const PlayerComponent* character = manager ? manager->GetPlayerComponent() : nullptr;
    if (character)
        if (UpgradePanelCanvasComponent* marker = character->UpgradePanelCanvasComponent.Get())
            marker->CloseModel();
}

// The first building of a kind in the level registry.
BuildComponent* FirstOfKind(EBuildType type) {
    const LevelComponent* level = ui::TheLevel();
    if (!level) return nullptr;
    if (type == EBuildType::REFUGE)
        return level->GetAllRefugeComponents().empty() ? nullptr
                                                       : level->GetAllRefugeComponents().front().Get();
    for (const auto& handle : level->GetAllBuildComponents())
        if (BuildComponent* b = handle.Get(); b && b->GetBuildType() == type) return b;
    return nullptr;
}

}  // namespace

void UIBuildingPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Field("m_furnitureItems", m_furnitureItems);
    v.Field("m_buildNameInFurnitureContainer", m_buildNameInFurnitureContainer);
    v.Field("m_buildNameInBuyBuildContainer", m_buildNameInBuyBuildContainer);
    v.Field("m_buildNameInWorkerContainer", m_buildNameInWorkerContainer);
    v.Field("m_upgradeFurniturePriceText", m_furniturePrice.m_upgradeFurniturePriceText);
    v.Field("m_buildUpgradePercentageText", m_buildUpgradePercentageText);
    v.Field("m_buildUpgradeLeftTimeText", m_buyTab.m_buildUpgradeLeftTimeText);
    v.Field("m_gereklilikCampAtesiText", m_buyTab.m_gereklilikCampAtesiText);
    v.Field("m_hammaddeText", m_buyTab.m_hammaddeText);
    v.Field("m_diamondText", m_buyTab.m_diamondText);
    v.Field("m_diamondUpgradeText", m_buyTab.m_diamondUpgradeText);
    v.Field("m_withoutDiamondUpgradeText", m_buyTab.m_withoutDiamondUpgradeText);
    v.Field("m_furnitureNameText", m_furnitureNameText);
    v.Field("m_furnitureDetailText", m_furnitureDetailText);
    v.Field("m_upgradeBuildHand", m_upgradeBuildHand);
    v.Field("m_buyWithDiamondButton", m_buyTab.m_buyWithDiamondButton);
    v.Field("m_buyWithTimeButton", m_buyTab.m_buyWithTimeButton);
    v.Field("m_buyWithDiamondImage", m_buyTab.m_buyWithDiamondImage);
    v.Field("m_buyWithTimeImage", m_buyTab.m_buyWithTimeImage);
    v.Field("m_buildIconModel_01", m_buyTab.m_buildIconModel_01);
    v.Field("m_buildIconModel_02", m_buyTab.m_buildIconModel_02);
    v.Field("m_yesilTik_01", m_buyTab.m_yesilTik_01);
    v.Field("m_kirmiziOlumsuz_01", m_buyTab.m_kirmiziOlumsuz_01);
    v.Field("m_yesilTik_02", m_buyTab.m_yesilTik_02);
    v.Field("m_kirmiziOlumsuz_02", m_buyTab.m_kirmiziOlumsuz_02);
    v.Field("m_furnitureUpgradeImage", m_furnitureUpgradeImage);
    v.Field("m_furnitureUpgradeResourceImage", m_furniturePrice.m_furnitureUpgradeResourceImage);
    v.Field("m_yeniYapiTexts", m_yeniYapiTexts);
    v.Field("m_yeniYapiContainer", m_yeniYapiContainer);
    v.Field("m_sureSlider", m_buyTab.m_sureSlider);
    v.Field("m_uretimSlider", m_buyTab.m_uretimSlider);
    v.Asset("m_woodSprite", {&m_furniturePrice.m_woodSprite, "sprite"});
    v.Asset("m_ironSprite", {&m_furniturePrice.m_ironSprite, "sprite"});
    v.Asset("m_waterSprite", {&m_furniturePrice.m_waterSprite, "sprite"});
    v.Asset("m_coalSprite", {&m_furniturePrice.m_coalSprite, "sprite"});
    v.Field("m_furnitureUpgradeButton", m_furnitureUpgradeButton);
    v.Field(m_kind.upgradeButtonField, m_buildUpgradeButton);
    v.Field("m_openWorkerButton", m_openWorkerButton);
    v.Field("m_openFurnitureButton", m_openFurnitureButton);
    if (m_kind.hut) {
        m_upgradeFurnitureContainers.resize(HUT_CONTAINERS);
        for (int i = 0; i < HUT_CONTAINERS; ++i)
            v.Field("m_upgradeFurnitureContainer_0" + std::to_string(i + 1),
                    m_upgradeFurnitureContainers[static_cast<size_t>(i)]);
        v.Field("m_furnitureMainContainer", m_furnitureMainContainer);
    } else {
        v.Field("m_upgradeFurnitureContainer", m_upgradeFurnitureContainer);
    }
    v.Field("m_upgradeBuildContainer", m_upgradeBuildContainer);
    v.Field("m_workerContainer", m_workerContainer);
    v.Field("m_workerCloseImages", m_workerTab.m_workerCloseImages);
    v.Field("m_workerOpenImages", m_workerTab.m_workerOpenImages);
    v.Field("m_workerCount", m_workerTab.m_workerCount);
    v.Field("m_upgradeBuildButtonParticle", m_upgradeBuildButtonParticle);
    if (m_kind.tutorial != PanelTutorial::NONE) v.Field("m_tutorialHand", m_tutorialHand);
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) {
        v.Field("m_furnitureHand", m_furnitureHand);
        v.Field("m_upgradeFurnitureButtonHand", m_upgradeFurnitureButtonHand);
        v.Field("m_upgradeBuildButtonHand", m_upgradeBuildButtonHand);
        v.Field("m_upgradeBuildWithTimeButtonHand", m_upgradeBuildWithTimeButtonHand);
    }
}

void UIBuildingPanel::Validate(const engine::ContentReport& report) const {
    const std::string self = std::string(m_kind.className) + ".";
    report.Require(!m_canvasGroup.IsNone(), "field \"" + self + "m_canvasGroup\" names no canvas group");
    for (size_t i = 0; i < m_furnitureItems.size(); ++i)
        report.Require(!m_furnitureItems[i].IsNone(), "field \"" + self + "m_furnitureItems[" +
                                                          std::to_string(i) + "]\" names no furniture row");
}

bool UIBuildingPanel::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method,
                             {{"BuyBuild", &UIBuildingPanel::BuyBuild},
                              {"BuyBuildWithDiamond", &UIBuildingPanel::BuyBuildWithDiamond},
                              {"ClosePanel", &UIBuildingPanel::ClosePanel},
                              {"OpenBuyBuildContainer", &UIBuildingPanel::OpenBuyBuildContainer},
                              {"OpenFurnitureContainer", &UIBuildingPanel::OpenFurnitureContainer},
                              {"UpgradeFurniture", &UIBuildingPanel::UpgradeFurniture},
                              {"OpenWorkerContainer", &UIBuildingPanel::OpenWorkerContainer}});
}

void UIBuildingPanel::Initialize() {
    if (!listening) {
        listening = true;
        AddListeners();
    }
    for (const auto& row : m_furnitureItems)
        if (UIFurnitureItem* item = row.Get()) item->Initialize();
}

void UIBuildingPanel::OnDestroy() {
    if (!listening) return;
    listening = false;
    RemoveListeners();
}

BuildingRecordView UIBuildingPanel::Record() const {
    const BuildComponent* building = current.Get();
    return building ? building->Record() : BuildingRecordView{};
}

int UIBuildingPanel::Cap() const {
    const BuildingRecordView record = Record();
    return record.IsEmpty() ? 0 : 2 * *record.Level;
}

void UIBuildingPanel::Open(BuildComponent* building) {
    ChangePanelState(m_canvasGroup.Get(), true);
    current = engine::HandleOf(building);
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    const int level = *record.Level;
    if (level >= *record.MaxLevel) {
        ShowFinishedLayout();
        InitializeVariables();
        return;
    }
    // Whatever a finished building's layout hid comes back for this one.
    m_buyTab.Reopen();
    UpdateButtonState();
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
    CloseUpgradeMarker();
    m_buyTab.ShowDiamondPrice(record);
    UpdateLeftTimeText();
    const bool imageFirst = m_kind.imageBeforeTab || m_kind.hut;
    if (imageFirst) ui::SetSprite(m_furnitureUpgradeImage, ui::SettingsSprite(&GameSettings::UpgradeSprite));
    if (m_kind.tutorial == PanelTutorial::HUT) RunOpenTutorial();
    m_buyTab.ShowTimeButton(*building);
    ChooseTab(record.Sold());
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

void UIBuildingPanel::RunOpenTutorial() {
    Player* player = ThePlayer();
    if (!player) return;
    switch (m_kind.tutorial) {
        case PanelTutorial::NONE:
            return;
        case PanelTutorial::LUMBERJACK:
            if (player->BuildLumberjack) return;
            CallHook(World().deactivateLine);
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
        ui::SetObjectShown(m_upgradeBuildButtonHand, false);
        const Player* player = ThePlayer();
        if (player && player->PressUpgradeFurniture) ui::SetObjectShown(m_upgradeBuildButtonHand, true);
    }
    ShowGereklilikTexts();
}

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
    OpenFurnitureContainer();
}

// Buying and upgrading.

bool UIBuildingPanel::PurchaseOpen(const BuildingRecordView& record) {
    const int level = *record.Level;
    if (level >= *record.MaxLevel) {
        ui::SetEnabled(m_buildUpgradeButton, false);
        return false;
    }
    if (level == ui::CampFireRecordLevel()) return false;
    return level <= 0 || AllOpenRowsAtCap();
}

void UIBuildingPanel::DispatchPurchase(int id, bool withDiamond) const {
    switch (m_kind.type) {
        case EBuildType::IRON_FACTORY:
            EventService::Dispatch(BuyAndUpgradeIronFactoryEvent(id, withDiamond));
            break;
        case EBuildType::COAL_MINE_FACTORY:
            EventService::Dispatch(BuyAndUpgradeCoalMineEvent(id, withDiamond));
            break;
        case EBuildType::DINING_HALL:
            EventService::Dispatch(BuyAndUpgradeDiningHallEvent(id, withDiamond));
            break;
        case EBuildType::HOSPITAL:
            EventService::Dispatch(BuyAndUpgradeHospitalEvent(id, withDiamond));
            break;
        case EBuildType::REFUGE:
            EventService::Dispatch(BuyAndUpgradeRefugeEvent(id, withDiamond));
            break;
        case EBuildType::WATER_TANK:
            EventService::Dispatch(BuyAndUpgradeWaterTankEvent(id, withDiamond));
            break;
        case EBuildType::WOOD_FACTORY:
            EventService::Dispatch(BuyAndUpgradeWoodFactoryEvent(id, withDiamond));
            break;
        default:
            break;
    }
}

void UIBuildingPanel::BuyBuild() {
    BuildComponent* building = current.Get();
    const BuildingRecordView record = Record();
    if (!building || record.IsEmpty()) return;
    // A diamond completion pending counts as an upgrade under way: paying now would pay twice.
    if (*record.IsUpgradeStateActive || building->DiamondActiveAfterBuyWithTime) return;
    if (!PurchaseOpen(record)) return;
    if (!building->CheckResources()) return;
    building->IsBuyState = true;
    m_buyTab.CloseTimeButton();
    Player* player = ThePlayer();
    if (m_kind.tutorial == PanelTutorial::LUMBERJACK && player && !player->BuildLumberjack) {
        ui::SetObjectShown(m_tutorialHand, false);
        player->BuildLumberjack = true;
        player->SaveData();
    }
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) {
        if (player && !player->BuildDiningHall) ui::SetObjectShown(m_tutorialHand, false);
        ui::SetObjectShown(m_upgradeBuildButtonHand, false);
    }
    if (m_kind.hut) {
        if (player && !player->BuildHut) {
            ui::SetObjectShown(m_tutorialHand, false);
            player->BuildHut = true;
            player->SaveData();
            if (Interface().clickEmployeeButtonText) Interface().clickEmployeeButtonText(*this);
        }
        ChangePanelState(m_canvasGroup.Get(), false);
    }
    DispatchPurchase(*record.ID, /*withDiamond=*/false);
    OpenFurnitureByLevel();
    if (m_kind.controlAfterOpeningRows) ControlAllFurnitureLevelAfterPerUpgrade();
    AfterPurchase();
}

void UIBuildingPanel::BuyBuildWithDiamond() {
    BuildComponent* building = current.Get();
    const BuildingRecordView record = Record();
    Player* player = ThePlayer();
    if (!building || record.IsEmpty() || !player) return;
    if (building->DiamondActiveAfterBuyWithTime) return;
    const float price = ui::DiamondPrice(record);
    if (player->Diamond < price) return;
    if (!PurchaseOpen(record)) return;
    building->DiamondActiveAfterBuyWithTime = true;
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) ui::SetObjectShown(m_upgradeBuildButtonHand, false);
    if (m_kind.hut) {
        player->DecreaseDiamond(price);
        ChangePanelState(m_canvasGroup.Get(), false);
        OpenFurnitureByLevel();
    }
    DispatchPurchase(*record.ID, /*withDiamond=*/true);
    if (!m_kind.hut) {
        player->DecreaseDiamond(price);
        OpenFurnitureByLevel();
        if (m_kind.controlAfterOpeningRows) ControlAllFurnitureLevelAfterPerUpgrade();
    }
    AfterPurchase();
}

void UIBuildingPanel::AfterPurchase() {
    if (!m_kind.hut) ChangePanelState(m_canvasGroup.Get(), false);
    if (const BuildComponent* building = current.Get()) ui::ReturnToPlayerCamera(building->GetBuildCamera());
    ui::MediumHaptic();
    m_buyTab.StepBars();
}

void UIBuildingPanel::Bought() {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    m_buyTab.ShowDiamondPrice(record);
    if (*record.Level >= *record.MaxLevel) {
        ui::SetText(m_buildUpgradePercentageText, "MAX");
        ui::SetEnabled(m_buildUpgradeButton, false);
        m_buyTab.CloseBuyButtons();
        return;
    }
    switch (m_kind.boughtPercentage) {
        case BoughtPercentage::KEEP:
            return;
        case BoughtPercentage::EMPTY:
            ui::SetText(m_buildUpgradePercentageText, std::string());
            return;
        case BoughtPercentage::PERCENT_ZERO:
            ui::SetText(m_buildUpgradePercentageText, "%0");
            return;
    }
}

bool UIBuildingPanel::ShowDiamondPriceText(BuildComponent& counting, int count) {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return false;
    ui::LowerFirstAmount(counting.Record(), count);
    m_buyTab.ShowDiamondPrice(record);
    return true;
}

}  // namespace TRUV
