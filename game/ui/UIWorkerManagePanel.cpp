/*
 * Fills the worker panel's labels from the player, the buildings and the villagers, and opens a
 * building kind's row when that kind is found sold at start or a purchase event arrives.
 * Initialize subscribes, takes the counts, prepares the rows and writes the header last.
 * CurrentWorker is the one place that refreshes totalActiveWorkerCount; the header only prints
 * that stored sum, so CurrentWorker must run before a header that should be current. One flag,
 * shared by OnDestroy and the destructor, tracks whether the panel is subscribed.
 */
#include "game/ui/UIWorkerManagePanel.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/EventService.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"
#include "game/ui/PanelFade.h"
#include "game/ui/UIManageItem.h"
#include "game/ui/UiHelpers.h"
#include "game/villagers/HumanComponent.h"

#include <array>
#include <string>

namespace TRUV {

namespace {

// The kinds whose first building counts its workers, in the order the sold rows are shown.
constexpr std::array<EFurnitureType, 6> WORKING_KINDS = {
    EFurnitureType::DINING_HALL,  EFurnitureType::HOSPITAL,     EFurnitureType::WATER_TANK,
    EFurnitureType::IRON_FACTORY, EFurnitureType::WOOD_FACTORY, EFurnitureType::COAL_MINE};

// Walks the manager's villagers and counts those whose model is flagged sick. Handles that no
// longer resolve and villagers without a model are passed over, and without a registered manager
// the answer is 0.
int SickVillagers() {
    GameManager* manager = GameManager::Registered();
    if (!manager) return 0;
    int sick = 0;
    for (const auto& handle : manager->GetHumanComponents()) {
        const HumanComponent* human = handle.Get();
        if (human && human->GetHumanModel() && human->GetHumanModel()->IsSick) ++sick;
    }
    return sick;
}

}  // namespace

// Covers a panel destroyed without OnDestroy; after OnDestroy the flag is already down and this
// does nothing.
UIWorkerManagePanel::~UIWorkerManagePanel() {
    Listen(false);
}

void UIWorkerManagePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("TotalHumanText", TotalHumanText);
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Field("m_manageItems", m_manageItems);
    v.Field("m_calisanCount", m_calisanCount);
    v.Field("m_hastaCount", m_hastaCount);
    v.Field("m_dinleniyorCount", m_dinleniyorCount);
    v.Field("m_headerPanelText", m_headerPanelText);
}

bool UIWorkerManagePanel::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method, {{"ClosePanel", &UIWorkerManagePanel::ClosePanel}});
}

// Adds or removes the purchase callbacks as one set. The flag turns a repeated call into nothing,
// so a second Initialize adds no duplicates. The callbacks are bound to this panel, so they have
// to be removed before it goes away; an event added to one branch needs its twin in the other,
// with the same method.
void UIWorkerManagePanel::Listen(bool on) {
    if (listening == on) return;
    listening = on;
    using P = UIWorkerManagePanel;
    if (on) {
        EventService::AddListener(EventCallback<BuyAndUpgradeHospitalEvent>::Of<&P::OnHospitalBought>(this));
        EventService::AddListener(EventCallback<BuyAndUpgradeCoalMineEvent>::Of<&P::OnCoalMineBought>(this));
        EventService::AddListener(
            EventCallback<BuyAndUpgradeDiningHallEvent>::Of<&P::OnDiningHallBought>(this));
        EventService::AddListener(
            EventCallback<BuyAndUpgradeIronFactoryEvent>::Of<&P::OnIronFactoryBought>(this));
        EventService::AddListener(
            EventCallback<BuyAndUpgradeWaterTankEvent>::Of<&P::OnWaterTankBought>(this));
        EventService::AddListener(
            EventCallback<BuyAndUpgradeWoodFactoryEvent>::Of<&P::OnWoodFactoryBought>(this));
    } else {
        EventService::RemoveListener(
            EventCallback<BuyAndUpgradeHospitalEvent>::Of<&P::OnHospitalBought>(this));
        EventService::RemoveListener(
            EventCallback<BuyAndUpgradeCoalMineEvent>::Of<&P::OnCoalMineBought>(this));
        EventService::RemoveListener(
            EventCallback<BuyAndUpgradeDiningHallEvent>::Of<&P::OnDiningHallBought>(this));
        EventService::RemoveListener(
            EventCallback<BuyAndUpgradeIronFactoryEvent>::Of<&P::OnIronFactoryBought>(this));
        EventService::RemoveListener(
            EventCallback<BuyAndUpgradeWaterTankEvent>::Of<&P::OnWaterTankBought>(this));
        EventService::RemoveListener(
            EventCallback<BuyAndUpgradeWoodFactoryEvent>::Of<&P::OnWoodFactoryBought>(this));
    }
}

void UIWorkerManagePanel::OnDestroy() {
    Listen(false);
}

// CurrentWorker has to come before UpdateHeaderWorker, which prints the sum it stores. Rows get
// their own Initialize before the sold ones are opened, so the open state set by ShowRow comes
// last.
void UIWorkerManagePanel::Initialize() {
    Listen(true);
    ShowTotalHumanCount();
    ShowHastaCount();
    CurrentWorker();
    for (const auto& row : m_manageItems)
        if (UIManageItem* item = row.Get()) item->Initialize();
    InitializeWorkerItems();
    UpdateHeaderWorker();
}

void UIWorkerManagePanel::InitializeWorkerItems() {
    for (EFurnitureType type : WORKING_KINDS) {
        const BuildComponent* building = FirstWorkingBuilding(type);
        // An empty view stands in for a kind with no building, so the one test below handles both
        // cases. A row that fails it is left as it is, not hidden.
        const BuildingRecordView record = building ? building->Record() : BuildingRecordView{};
        if (record.Sold())
            if (UIManageItem* row = RowOf(type)) ShowRow(*row);
    }
}

// The first row of the kind wins. Empty references are skipped, and a kind without a row gives
// null, which callers check.
UIManageItem* UIWorkerManagePanel::RowOf(EFurnitureType type) const {
    for (const auto& row : m_manageItems)
        if (UIManageItem* item = row.Get(); item && item->GetFurnitureType() == type) return item;
    return nullptr;
}

void UIWorkerManagePanel::ShowRow(UIManageItem& row) {
    row.GetGameObject().SetActive(true);
    row.UpdateIsOpen(true);
}

void UIWorkerManagePanel::CurrentWorker() {
    int working = 0;
    for (EFurnitureType type : WORKING_KINDS) {
        const BuildComponent* building = FirstWorkingBuilding(type);
        const BuildingRecordView record = building ? building->Record() : BuildingRecordView{};
        if (record.CurrentWorkerCount) working += *record.CurrentWorkerCount;
    }
    totalActiveWorkerCount = working;
    ui::SetText(m_calisanCount, std::to_string(working));
    const Player* player = ThePlayer();
    // With 10 workers in total and 4 of them working, the resting label reads 6. Without a player
    // the label keeps its old text, though the working count is already stored.
    if (player) ui::SetText(m_dinleniyorCount, std::to_string(player->TotalWorkerCount - working));
}

void UIWorkerManagePanel::ShowCalisanCount() {
    CurrentWorker();
}

void UIWorkerManagePanel::ShowHastaCount() {
    Player* player = ThePlayer();
    if (!player) return;
    // The count is taken from the villagers themselves, so one who left or died sick stops counting.
    player->TotalHastaCount = SickVillagers();
    // The count is stored on the player even while the hospital is closed; only the label falls
    // back to the dash.
    ui::SetText(m_hastaCount, player->IsHospitalOpen ? std::to_string(player->TotalHastaCount) : "-");
}

void UIWorkerManagePanel::ShowTotalHumanCount() {
    if (const Player* player = ThePlayer()) ui::SetText(TotalHumanText, std::to_string(player->HumanCount));
}

void UIWorkerManagePanel::UpdateHeaderWorker() {
    const Player* player = ThePlayer();
    if (!player) return;
    ui::SetText(m_headerPanelText,
                std::to_string(totalActiveWorkerCount) + "/" + std::to_string(player->TotalWorkerCount));
}

void UIWorkerManagePanel::UpdateWorkerImages() {
    for (const auto& row : m_manageItems) {
        if (UIManageItem* item = row.Get()) {
            // The default image goes on first, so UpdateWorkers has the last word on what the row
            // shows.
            item->WorkerDefaultImage();
            item->UpdateWorkers();
        }
    }
}

// Kinds outside WORKING_KINDS are ignored. A row that is already open is left alone, so a later
// event for the same kind does not open it again.
void UIWorkerManagePanel::OpenRelatedWorkerItem(EFurnitureType type) {
    bool working = false;
    for (EFurnitureType kind : WORKING_KINDS) working = working || kind == type;
    if (!working) return;
    UIManageItem* row = RowOf(type);
    if (row && !row->IsOpen()) ShowRow(*row);
}

void UIWorkerManagePanel::ClosePanel() {
    ChangePanelState(m_canvasGroup.Get(), false);
}

// This handler and the ones below ignore the event's contents; its type alone picks the row. The
// header is rewritten even if the row was already open, since the total it prints may have
// changed, while the working number stays that of the last CurrentWorker call.
void UIWorkerManagePanel::OnHospitalBought(BuyAndUpgradeHospitalEvent&) {
    OpenRelatedWorkerItem(EFurnitureType::HOSPITAL);
    UpdateHeaderWorker();
}
void UIWorkerManagePanel::OnCoalMineBought(BuyAndUpgradeCoalMineEvent&) {
    OpenRelatedWorkerItem(EFurnitureType::COAL_MINE);
    UpdateHeaderWorker();
}
void UIWorkerManagePanel::OnDiningHallBought(BuyAndUpgradeDiningHallEvent&) {
    OpenRelatedWorkerItem(EFurnitureType::DINING_HALL);
    UpdateHeaderWorker();
}
void UIWorkerManagePanel::OnIronFactoryBought(BuyAndUpgradeIronFactoryEvent&) {
    OpenRelatedWorkerItem(EFurnitureType::IRON_FACTORY);
    UpdateHeaderWorker();
}
void UIWorkerManagePanel::OnWaterTankBought(BuyAndUpgradeWaterTankEvent&) {
    OpenRelatedWorkerItem(EFurnitureType::WATER_TANK);
    UpdateHeaderWorker();
}
void UIWorkerManagePanel::OnWoodFactoryBought(BuyAndUpgradeWoodFactoryEvent&) {
    OpenRelatedWorkerItem(EFurnitureType::WOOD_FACTORY);
    UpdateHeaderWorker();
}

}  // namespace TRUV
