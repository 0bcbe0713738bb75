/*
 * Binds the shared building panel to its editor fields and carries out its two kinds of purchase.
 * A press arrives by name through ReceiveMessage, the buy method tests the building's state and
 * PurchaseOpen, marks the building, dispatches to the building kind's own buy function and ends in
 * AfterPurchase. Bought then writes the price and percentage that the new level calls for. The row
 * in m_kind decides which fields exist and where the order of steps differs, with the hut
 * departing most. The building shown is held in `current` and looked up afresh by each method,
 * since it may be gone.
 */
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
#include "game/ui/UIFurnitureItem.h"
#include "game/ui/UiHelpers.h"
#include "game/world/PlayerComponent.h"
#include "game/world/UpgradePanelCanvasComponent.h"
#include "game/world/WorldHooks.h"

namespace TRUV {

void UIBuildingPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Field("m_furnitureItems", m_furnitureItems);
    v.Field("m_buildNameInFurnitureContainer", m_buildNameInFurnitureContainer);
    v.Field("m_buildNameInBuyBuildContainer", m_buildNameInBuyBuildContainer);
    v.Field("m_buildNameInWorkerContainer", m_buildNameInWorkerContainer);
    // Members of the panel's parts are visited under flat names, without the part's own name, so
    // fields can move between parts while these strings stay the same.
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
    v.Field("m_yeniYapiTexts", m_newPieces.m_yeniYapiTexts);
    v.Field("m_yeniYapiContainer", m_newPieces.m_yeniYapiContainer);
    v.Field("m_sureSlider", m_buyTab.m_sureSlider);
    v.Field("m_uretimSlider", m_buyTab.m_uretimSlider);
    v.Asset("m_woodSprite", {&m_furniturePrice.m_woodSprite, "sprite"});
    v.Asset("m_ironSprite", {&m_furniturePrice.m_ironSprite, "sprite"});
    v.Asset("m_waterSprite", {&m_furniturePrice.m_waterSprite, "sprite"});
    v.Asset("m_coalSprite", {&m_furniturePrice.m_coalSprite, "sprite"});
    v.Field("m_furnitureUpgradeButton", m_furnitureUpgradeButton);
    // The one field whose name comes from the kind's row, for example "m_hospitalUpgradeButton"
    // for the hospital.
    v.Field(m_kind.upgradeButtonField, m_buildUpgradeButton);
    v.Field("m_openWorkerButton", m_openWorkerButton);
    v.Field("m_openFurnitureButton", m_openFurnitureButton);
    if (m_kind.hut) {
        // Sized before the loop, which indexes the slots directly; a second visit finds the same
        // size and keeps the handles. Slot 0 is the field ending in "_01".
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
    // The hands are visited only for kinds with a tutorial, and the four further ones only for the
    // dining hall.
    if (m_kind.tutorial != PanelTutorial::NONE) v.Field("m_tutorialHand", m_tutorialHand);
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) {
        v.Field("m_furnitureHand", m_furnitureHand);
        v.Field("m_upgradeFurnitureButtonHand", m_upgradeFurnitureButtonHand);
        v.Field("m_upgradeBuildButtonHand", m_upgradeBuildButtonHand);
        v.Field("m_upgradeBuildWithTimeButtonHand", m_upgradeBuildWithTimeButtonHand);
    }
}

// Only the canvas group and the furniture rows are required. A third row left empty in the
// hospital's panel is reported as "UIHospitalPanel.m_furnitureItems[2]".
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
    // The flag keeps a repeated call from adding the listeners twice, which would handle each
    // event twice; the rows are initialized on every call.
    if (!listening) {
        listening = true;
        AddListeners();
    }
    for (const auto& row : m_furnitureItems)
        if (UIFurnitureItem* item = row.Get()) item->Initialize();
}

void UIBuildingPanel::OnDestroy() {
    // A panel that was never initialized has no listeners to take off.
    if (!listening) return;
    listening = false;
    RemoveListeners();
}

BuildingRecordView UIBuildingPanel::Record() const {
    const BuildComponent* building = current.Get();
    // With no building the view is empty, and its fields must not be dereferenced; callers ask
    // IsEmpty first.
    return building ? building->Record() : BuildingRecordView{};
}

int UIBuildingPanel::Cap() const {
    const BuildingRecordView record = Record();
    // Two steps per building level: a level 3 building gives 6, no building gives 0.
    return record.IsEmpty() ? 0 : 2 * *record.Level;
}

// Buying and upgrading.

bool UIBuildingPanel::PurchaseOpen(const BuildingRecordView& record) {
    // The tests shared by both ways of paying. Dereferences the record, so the caller has already
    // turned away an empty one. It also has a side effect: at MaxLevel it switches the upgrade
    // button off.
    const int level = *record.Level;
    if (level >= *record.MaxLevel) {
        ui::SetEnabled(m_buildUpgradeButton, false);
        return false;
    }
    // A building level with the camp fire has to wait: at 3 with the camp fire at 3 it is refused,
    // and once the camp fire is at 4 the furniture rows decide.
    if (level == ui::CampFireRecordLevel()) return false;
    // At level 0 the building may be bought without a look at the rows; from level 1 on every open
    // row must be at its cap.
    return level <= 0 || AllOpenRowsAtCap();
}

void UIBuildingPanel::DispatchPurchase(int id, bool withDiamond) const {
    // The building is found by its ID within the kind, so the panel needs no knowledge of the
    // concrete building class.
    KindOf(m_kind.type).dispatchBuy(id, withDiamond);
}

void UIBuildingPanel::BuyBuild() {
    BuildComponent* building = current.Get();
    const BuildingRecordView record = Record();
    if (!building || record.IsEmpty()) return;
    // A diamond completion pending counts as an upgrade under way: paying now would pay twice.
    if (*record.IsUpgradeStateActive || building->DiamondActiveAfterBuyWithTime) return;
    if (!PurchaseOpen(record)) return;
    // Asked last, once no other test can still refuse the purchase.
    if (!building->CheckResources()) return;
    // Set before the dispatch; ShowTimeButton reads this flag and keeps the button closed while it
    // is set.
    building->IsBuyState = true;
    m_buyTab.CloseTimeButton();
    Player* player = ThePlayer();
    // The flag makes this happen on the first purchase only. Without a player the tutorial is
    // skipped and the purchase still goes on.
    if (m_kind.tutorial == PanelTutorial::LUMBERJACK && player && !player->BuildLumberjack) {
        ui::SetObjectShown(m_tutorialHand, false);
        player->SetTutorialFlag(&Player::BuildLumberjack);
    }
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) {
        // Unlike the lumberjack and the hut, no tutorial flag is set here; the hands are only
        // hidden.
        if (player && !player->BuildDiningHall) ui::SetObjectShown(m_tutorialHand, false);
        ui::SetObjectShown(m_upgradeBuildButtonHand, false);
    }
    if (m_kind.hut) {
        if (player && !player->BuildHut) {
            ui::SetObjectShown(m_tutorialHand, false);
            player->SetTutorialFlag(&Player::BuildHut);
            // The hook may be unset, and calling an empty one would throw.
            if (Interface().clickEmployeeButtonText) Interface().clickEmployeeButtonText(*this);
        }
        // The hut closes before the dispatch, the other kinds afterwards in AfterPurchase.
        ChangePanelState(m_canvasGroup.Get(), false);
    }
    DispatchPurchase(*record.ID, /*withDiamond=*/false);
    OpenFurnitureByLevel();
    // Rows opened just above have not been tested yet; kinds with this switch test them again at
    // once.
    if (m_kind.controlAfterOpeningRows) ControlAllFurnitureLevelAfterPerUpgrade();
    AfterPurchase();
}

void UIBuildingPanel::BuyBuildWithDiamond() {
    BuildComponent* building = current.Get();
    const BuildingRecordView record = Record();
    Player* player = ThePlayer();
    if (!building || record.IsEmpty() || !player) return;
    // Stops a second press from paying again while the first completion is pending. Unlike
    // BuyBuild, this does not refuse because an upgrade is already under way.
    if (building->DiamondActiveAfterBuyWithTime) return;
    // Worked out once, before the dispatch, so the amount taken later is the amount tested here
    // even if the purchase changes the record.
    const float price = ui::DiamondPrice(record);
    if (player->Diamond < price) return;
    if (!PurchaseOpen(record)) return;
    // From here on both buy methods refuse this building until the flag is cleared.
    building->DiamondActiveAfterBuyWithTime = true;
    if (m_kind.tutorial == PanelTutorial::DINING_HALL) ui::SetObjectShown(m_upgradeBuildButtonHand, false);
    // The hut pays, closes and opens its rows before the dispatch; the block after it does the
    // same work for the other kinds. Each kind must pass through exactly one of the two, or the
    // price would be taken twice or not at all.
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
    // The hut's panel has already been closed by the buy method.
    if (!m_kind.hut) ChangePanelState(m_canvasGroup.Get(), false);
    // Looked up again, because the dispatch has run since the caller fetched its pointer.
    if (const BuildComponent* building = current.Get()) ui::ReturnToPlayerCamera(building->GetBuildCamera());
    ui::MediumHaptic();
    m_buyTab.StepBars();
}

void UIBuildingPanel::Bought() {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    // Written before the level is looked at, so the price is refreshed at MaxLevel too.
    m_buyTab.ShowDiamondPrice(record);
    if (*record.Level >= *record.MaxLevel) {
        ui::SetText(m_buildUpgradePercentageText, "MAX");
        ui::SetEnabled(m_buildUpgradeButton, false);
        m_buyTab.CloseBuyButtons();
        return;
    }
    // Reached only below MaxLevel. KEEP leaves the label as it stands, which suits kinds whose
    // percentage is written elsewhere.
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

// `counting` need not be the building shown: its own record is lowered, while the price comes from
// the shown one. With no building shown it returns false and lowers nothing.
bool UIBuildingPanel::ShowDiamondPriceText(BuildComponent& counting, int count) {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return false;
    // Comes before the price is written, so that when both are the same building the price is
    // worked out after the change.
    ui::LowerFirstAmount(counting.Record(), count);
    m_buyTab.ShowDiamondPrice(record);
    return true;
}

}  // namespace TRUV
