/*
 * Fills the campfire's panel from the campfire's record and carries out its two purchases. An
 * opening event binds the campfire in campFireComponent, which the later refreshes and purchases
 * read, so Initialize or an opening must come first. A purchase runs its refusals, marks the
 * campfire, sends BuyAndUpgradeCampFireEvent and then hides the panel; the same event comes back
 * to OnCampFireBought, which rewrites name and price. Prices and levels are read from the record
 * at each call, while the list of lagging buildings is kept only to choose the button faces at an
 * opening.
 */
#include "game/ui/UICampFirePanel.h"

#include "engine/content/ContentError.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/core/SaveManager.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/PanelFade.h"
#include "game/ui/UiHelpers.h"
#include "game/world/WorldHooks.h"

#include <algorithm>

namespace TRUV {

namespace {

// Sprite names for the two purchase buttons. One closed face serves both, so only the open faces
// differ.
struct Faces {
    std::string closed;
    std::string timeOpen;
    std::string diamondOpen;
};

// Read from the settings at each call and not kept, so a caller that sets several sprites takes
// one copy first.
Faces ButtonFaces() {
    const GameSettings* settings = ui::Settings();
    if (!settings) return {};
    return {settings->UpgradeWithTimeCloseButton, settings->UpgradeWithTimeOpenButton,
            settings->UpgradeWithDiamondOpenButton};
}

}  // namespace

// The strings are the keys under which content names these widgets, so renaming a member is free
// but changing its key breaks the content that uses it. The bound campfire, the lagging list and
// the listening flag are run-time state and stay out.
void UICampFirePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Field("m_buildNameText", m_buildNameText);
    v.Field("m_buildUpgradeLeftTimeText", m_buildUpgradeLeftTimeText);
    v.Field("m_diamondPriceText", m_diamondPriceText);
    v.Field("m_hammaddeText", m_hammaddeText);
    v.Field("m_binaGereklilikTexts", m_binaGereklilikTexts);
    v.Field("m_upcomingBuildNameTexts", m_upcomingBuildNameTexts);
    v.Field("m_binaGereklilikOlumsuz", m_binaGereklilikOlumsuz);
    v.Field("m_diamondUpgradeText", m_diamondUpgradeText);
    v.Field("m_withoutDiamondUpgradeText", m_withoutDiamondUpgradeText);
    v.Field("m_yesilTik_01", m_yesilTik_01);
    v.Field("m_kirmiziOlumsuz_01", m_kirmiziOlumsuz_01);
    v.Field("m_buyWithDiamondButton", m_buyWithDiamondButton);
    v.Field("m_buyWithTimeButton", m_buyWithTimeButton);
    v.Field("m_buyWithDiamondImage", m_buyWithDiamondImage);
    v.Field("m_buyWithTimeImage", m_buyWithTimeImage);
    v.Field("m_upgradeBuildContainer", m_upgradeBuildContainer);
    v.Field("m_tutorialHand", m_tutorialHand);
}

// The lagging lines and their marks are filled by the same index, so both lists need the full
// number of entries; longer lists pass.
void UICampFirePanel::Validate(const engine::ContentReport& report) const {
    report.Require(!m_canvasGroup.IsNone(), "field \"UICampFirePanel.m_canvasGroup\" names no canvas group");
    report.Require(
        m_binaGereklilikTexts.size() >= SHOWN_LAGGING && m_binaGereklilikOlumsuz.size() >= SHOWN_LAGGING,
        "field \"UICampFirePanel.m_binaGereklilikTexts\" and \"m_binaGereklilikOlumsuz\" need " +
            std::to_string(SHOWN_LAGGING) + " lagging lines each, have " +
            std::to_string(m_binaGereklilikTexts.size()) + " and " +
            std::to_string(m_binaGereklilikOlumsuz.size()));
}

// Only these three methods are offered by name. The strings must stay as they are even if a method
// is renamed.
bool UICampFirePanel::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method,
                             {{"BuyBuild", &UICampFirePanel::BuyBuild},
                              {"BuyBuildWithDiamond", &UICampFirePanel::BuyBuildWithDiamond},
                              {"ClosePanel", &UICampFirePanel::ClosePanel}});
}

// Binding the campfire here lets CampFireCanBeUpgrade and the price refresh work before the panel
// was ever opened. Without a level the handle stays empty and those methods return at once.
void UICampFirePanel::Initialize() {
    AddListeners();
    const LevelComponent* level = ui::TheLevel();
    campFireComponent = engine::HandleOf(level ? level->GetCampFireComponent() : nullptr);
}

void UICampFirePanel::AddListeners() {
    // A second Initialize must not subscribe twice, or each event would be handled twice.
    if (listening) return;
    listening = true;
    EventService::AddListener(
        EventCallback<OpenCampFirePanelEvent>::Of<&UICampFirePanel::OnCampFirePanelOpened>(this));
    EventService::AddListener(
        EventCallback<BuyAndUpgradeCampFireEvent>::Of<&UICampFirePanel::OnCampFireBought>(this));
}

// Has to name the same method and object pairs as AddListeners; an event added there needs its
// removal here.
void UICampFirePanel::RemoveListeners() {
    if (!listening) return;
    listening = false;
    EventService::RemoveListener(
        EventCallback<OpenCampFirePanelEvent>::Of<&UICampFirePanel::OnCampFirePanelOpened>(this));
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeCampFireEvent>::Of<&UICampFirePanel::OnCampFireBought>(this));
}

// The callbacks hold this object's address, so they have to go before the object does.
void UICampFirePanel::OnDestroy() {
    RemoveListeners();
}

// Worked out afresh at each call, so the purchases judge the present levels and not those of the
// last opening. The comparison is strict: with the campfire at 3, an open building at 2 lags, one
// at 3 does not, and a locked one at 0 is passed over. An empty list also comes back when no
// campfire is bound, which is why the purchases test for the campfire first.
std::vector<BuildComponent*> UICampFirePanel::LaggingBuildings() const {
    std::vector<BuildComponent*> lagging;
    const LevelComponent* level = ui::TheLevel();
    const CampFireComponent* campFire = campFireComponent.Get();
    if (!level || !campFire) return lagging;
    for (const auto& handle : level->GetAllBuildComponents())
        if (BuildComponent* building = handle.Get())
            if (building->IsOpen && building->GetLevel() < campFire->GetLevel()) lagging.push_back(building);
    return lagging;
}

// The handle is bound before anything else is read, because the helpers called below take the
// campfire from it and not from the event.
void UICampFirePanel::OnCampFirePanelOpened(OpenCampFirePanelEvent& e) {
    ui::SetShown(m_upgradeBuildContainer, true);
    campFireComponent = engine::HandleOf(e.CampFireComponent);
    CampFireComponent* campFire = campFireComponent.Get();
    if (!campFire || !campFire->HasRecord()) return;
    const BuildingRecordView record = campFire->Record();
    const int level = *record.Level;
    // At the last level there is no next price, time or unlock to show, so the finished layout
    // replaces all the steps below, the camera change included.
    if (level >= *record.MaxLevel) {
        ShowFinishedLayout();
        return;
    }
    const Faces faces = ButtonFaces();
    UpComingNBuild();
    ui::CloseUpgradeMarker();
    // These faces weigh the price alone; the end of this method sets them again once the lagging
    // buildings are known.
    UpdateButtonState();
    // Level 0 means the campfire has not been built yet, hence a purchase and not an upgrade.
    SetCaptions(level == 0 ? "Buy" : "Upgrade");
    // BuyBuild sets IsBuyState when a countdown is paid for, and a second timed purchase is then
    // shut off here. The diamond button stays enabled below, since diamonds may still finish a
    // running countdown.
    if (campFire->IsBuyState) {
        ui::SetEnabled(m_buyWithTimeButton, false);
        ui::SetSprite(m_buyWithTimeImage, faces.closed);
    } else {
        // The button is enabled even when the resources fall short; only its face tells, and
        // BuyBuild refuses the press.
        ui::SetEnabled(m_buyWithTimeButton, true);
        ui::SetSprite(m_buyWithTimeImage,
                      campFire->CheckResourcesForControl(false) ? faces.timeOpen : faces.closed);
    }
    ui::SetEnabled(m_buyWithDiamondButton, true);
    Player* player = ThePlayer();
    // Until the first timed purchase sets the BuildCampFire flag, each opening shows the hand on
    // the panel and takes away the line and the arrow that led here.
    if (player && !player->BuildCampFire) {
        ui::SetObjectShown(m_tutorialHand, true);
        CallHook(World().deactivateLine);
        if (engine::GameObject* arrow = campFire->Get3DArrow()) arrow->SetActive(false);
        CallHook(Interface().buildCampFireCompleteText);
    }
    ChangePanelState(m_canvasGroup.Get(), true);
    SetDiamondPriceText();
    // Undoes ShowFinishedLayout, which hides this same parent.
    ui::SetParentShown(m_hammaddeText, true);
    ShowGereklilikTexts();
    UpdateLeftTimeText();
    InitializeVariables(e);
    if (engine::VirtualCamera* camera = campFire->GetBuildCamera()) {
        ChangeCameraEvent change(camera);
        EventService::Dispatch(change);
    }
    // Must run before the test below, since it rebuilds m_requiredBuildsForUpgradeCampFire; tested
    // earlier, the list would be that of a former opening.
    ShowBuildGereklilikTexts();
    // With nothing lagging, each face follows its own price: at a price of 50, holding exactly 50
    // diamonds opens the diamond face. One lagging building closes both faces whatever the player
    // holds, in keeping with the refusal in both purchases.
    if (m_requiredBuildsForUpgradeCampFire.empty()) {
        const bool diamondsHeld = player && player->Diamond >= ui::DiamondPrice(record);
        ui::SetSprite(m_buyWithDiamondImage, diamondsHeld ? faces.diamondOpen : faces.closed);
        ui::SetSprite(m_buyWithTimeImage,
                      campFire->CheckResourcesForControl(false) ? faces.timeOpen : faces.closed);
    } else {
        ui::SetSprite(m_buyWithDiamondImage, faces.closed);
        ui::SetSprite(m_buyWithTimeImage, faces.closed);
    }
}

// Empties or hides what speaks of a next level. The requirement lines are hidden through their
// parents, and an opening below the last level shows them again.
void UICampFirePanel::ShowFinishedLayout() {
    ChangePanelState(m_canvasGroup.Get(), true);
    ui::SetShown(m_upgradeBuildContainer, true);
    ui::SetParentShown(m_hammaddeText, false);
    CloseBothButtons();
    SetCaptions("MAX");
    ui::SetText(m_buildUpgradeLeftTimeText, std::string());
    ui::SetText(m_diamondPriceText, std::string());
    for (const auto& line : m_binaGereklilikTexts) ui::SetParentShown(line, false);
    for (const auto& name : m_upcomingBuildNameTexts) ui::SetText(name, std::string());
    SetNameLine();
}

// The unlock lists are indexed by the present level: at level 2 the names come from lists[2]. All
// labels are blanked first, so a shorter list leaves no name from an earlier one behind, and an
// early return leaves them empty.
void UICampFirePanel::UpComingNBuild() {
    for (const auto& text : m_upcomingBuildNameTexts) ui::SetText(text, std::string());
    const CampFireComponent* campFire = campFireComponent.Get();
    if (!campFire || !campFire->HasRecord()) return;
    const BuildingRecordView record = campFire->Record();
    const int level = *record.Level;
    const auto& lists = campFire->GetUpcomingBuilds();
    // A level without a list of its own shows no names. The sign is tested before the cast, as a
    // negative level would turn into a huge index.
    if (level >= *record.MaxLevel || level < 0 || static_cast<size_t>(level) >= lists.size()) return;
    const auto& upcoming = lists[static_cast<size_t>(level)].UpcomingBuildComponents;
    // Names beyond the number of labels are dropped. An empty handle leaves its label blank, and
    // the names after it do not move up.
    for (size_t i = 0; i < upcoming.size() && i < m_upcomingBuildNameTexts.size(); ++i)
        if (const BuildComponent* building = upcoming[i].Get())
            ui::SetText(m_upcomingBuildNameTexts[i], building->BuildName);
}

// Resets all lines and marks before filling, so buildings that have caught up since vanish. The
// list keeps every lagging building although only the first few get a line, because the opening
// closes the buttons while the list has any entry.
void UICampFirePanel::ShowBuildGereklilikTexts() {
    for (const auto& line : m_binaGereklilikTexts) {
        ui::SetParentShown(line, true);
        ui::SetText(line, std::string());
    }
    for (const auto& mark : m_binaGereklilikOlumsuz) ui::SetObjectShown(mark, false);
    m_requiredBuildsForUpgradeCampFire.clear();
    for (BuildComponent* building : LaggingBuildings())
        m_requiredBuildsForUpgradeCampFire.push_back(engine::HandleOf(*building));
    const CampFireComponent* campFire = campFireComponent.Get();
    const int level = campFire ? campFire->GetLevel() : 0;
    // With five buildings lagging, three lines are filled and the other two buildings go unnamed
    // until an earlier one catches up and the panel is opened again.
    for (size_t i = 0; i < m_requiredBuildsForUpgradeCampFire.size() && i < SHOWN_LAGGING; ++i) {
        const BuildComponent* building = m_requiredBuildsForUpgradeCampFire[i].Get();
        if (!building) continue;
        // The number shown is the campfire's level, the one the building has to reach, not the
        // level it has: with the campfire at 4, a building at 2 reads "Lv 4".
        if (i < m_binaGereklilikTexts.size())
            ui::SetText(m_binaGereklilikTexts[i], building->BuildName + " Lv " + std::to_string(level));
        if (i < m_binaGereklilikOlumsuz.size()) ui::SetObjectShown(m_binaGereklilikOlumsuz[i], true);
    }
}

void UICampFirePanel::ShowGereklilikTexts() {
    const CampFireComponent* campFire = campFireComponent.Get();
    if (!campFire || !campFire->HasRecord()) return;
    const BuildingRecordView record = campFire->Record();
    // At the last level the requirement line is left alone, because no further level has a price
    // to compare.
    if (*record.Level >= *record.MaxLevel) return;
    ui::ShowRequirement(record, m_hammaddeText, m_yesilTik_01, m_kirmiziOlumsuz_01);
}

// Does not look at lagging buildings. During an opening it therefore has to come before the
// lagging list decides the faces.
void UICampFirePanel::UpdateButtonState() {
    const CampFireComponent* campFire = campFireComponent.Get();
    const Player* player = ThePlayer();
    if (!campFire || !campFire->HasRecord() || !player) return;
    const Faces faces = ButtonFaces();
    ui::SetSprite(m_buyWithDiamondImage,
                  player->Diamond < ui::DiamondPrice(campFire->Record()) ? faces.closed : faces.diamondOpen);
    ui::SetSprite(m_buyWithTimeImage,
                  campFire->CheckResourcesForControl(false) ? faces.timeOpen : faces.closed);
}

void UICampFirePanel::UpdateLeftTimeText() {
    const CampFireComponent* campFire = campFireComponent.Get();
    if (campFire && campFire->HasRecord())
        ui::SetText(m_buildUpgradeLeftTimeText, ui::LeftTimeText(campFire->Record()));
}

// Reads the bound campfire and ignores the event, so the handle must be set beforehand. Its line
// carries no campfire number, unlike the one UpdateBuildLevel writes.
void UICampFirePanel::InitializeVariables(OpenCampFirePanelEvent&) {
    const CampFireComponent* campFire = campFireComponent.Get();
    if (campFire && campFire->HasRecord())
        ui::SetText(m_buildNameText, "Campfire Lv. " + std::to_string(campFire->GetCampFireModel().Level));
}

void UICampFirePanel::SetNameLine() {
    const CampFireComponent* campFire = campFireComponent.Get();
    if (campFire && campFire->HasRecord()) UpdateBuildLevel(campFire->GetCampFireModel());
}

// IDs count from 0 and the text from 1: ID 0 at level 3 reads "Campfire 1 Lv. 3".
void UICampFirePanel::UpdateBuildLevel(const CampFireModel& record) {
    ui::SetText(m_buildNameText,
                "Campfire " + std::to_string(record.ID + 1) + " Lv. " + std::to_string(record.Level));
}

void UICampFirePanel::SetDiamondPriceText() {
    const CampFireComponent* campFire = campFireComponent.Get();
    if (campFire && campFire->HasRecord())
        ui::SetText(m_diamondPriceText, ui::Large(ui::DiamondPrice(campFire->Record())));
}

void UICampFirePanel::SetCaptions(const std::string& text) {
    ui::SetText(m_diamondUpgradeText, text);
    ui::SetText(m_withoutDiamondUpgradeText, text);
}

// Disables the buttons as well as closing their faces; OnCampFirePanelOpened enables the diamond
// button again below the last level.
void UICampFirePanel::CloseBothButtons() {
    const Faces faces = ButtonFaces();
    ui::SetEnabled(m_buyWithDiamondButton, false);
    ui::SetEnabled(m_buyWithTimeButton, false);
    ui::SetSprite(m_buyWithDiamondImage, faces.closed);
    ui::SetSprite(m_buyWithTimeImage, faces.closed);
}

// Called after the purchase event was sent, so the name line shows the level as the event's
// handlers left it.
void UICampFirePanel::HidePanelAfterPurchase() {
    ChangePanelState(m_canvasGroup.Get(), false);
    if (const CampFireComponent* campFire = campFireComponent.Get())
        ui::ReturnToPlayerCamera(campFire->GetBuildCamera());
    SetNameLine();
    ui::MediumHaptic();
}

// Works from the record and from a fresh LaggingBuildings, never from the button faces, so an
// enabled button with a closed face still buys nothing.
void UICampFirePanel::BuyBuild() {
    CampFireComponent* campFire = campFireComponent.Get();
    if (!campFire || !campFire->HasRecord()) return;
    const BuildingRecordView record = campFire->Record();
    // A diamond completion pending counts as an upgrade under way: paying now would pay twice.
    if (*record.IsUpgradeStateActive || campFire->DiamondActiveAfterBuyWithTime) return;
    if (!LaggingBuildings().empty()) return;
    if (*record.Level >= *record.MaxLevel) {
        SetCaptions("MAX");
        return;
    }
    // The qualified call picks the base class's check even if the campfire has one of its own. It
    // stands last of the refusals because no later line here deals with the price.
    if (!campFire->BuildComponent::CheckResources()) return;
    // Set before the event goes out, so handlers and the next opening already find the timed
    // purchase made.
    campFire->IsBuyState = true;
    CallHook(Buildings().clearArrowAfterUpgradeCampFire);
    ui::SetEnabled(m_buyWithTimeButton, false);
    ui::SetSprite(m_buyWithTimeImage, ButtonFaces().closed);
    BuyAndUpgradeCampFireEvent bought(*record.ID, false);
    EventService::Dispatch(bought);
    Player* player = ThePlayer();
    // The first timed purchase ends this tutorial step; with the flag set, later openings leave
    // the hand alone.
    if (player && !player->BuildCampFire) {
        ui::SetObjectShown(m_tutorialHand, false);
        player->SetTutorialFlag(&Player::BuildCampFire);
    }
    HidePanelAfterPurchase();
}

// A running countdown is no ground for refusal here, unlike in BuyBuild: diamonds may complete an
// upgrade already paid for with resources.
void UICampFirePanel::BuyBuildWithDiamond() {
    CampFireComponent* campFire = campFireComponent.Get();
    Player* player = ThePlayer();
    if (!campFire || !campFire->HasRecord() || !player) return;
    if (campFire->DiamondActiveAfterBuyWithTime) return;
    if (!LaggingBuildings().empty()) return;
    const BuildingRecordView record = campFire->Record();
    // Kept from before the event, so the amount tested is the amount taken even if a handler
    // changes the record's level or price.
    const float price = ui::DiamondPrice(record);
    if (player->Diamond < price) return;
    if (*record.Level >= *record.MaxLevel) return;
    // Raised before the event is sent, so that from here on both purchases refuse until the
    // completion is through.
    campFire->DiamondActiveAfterBuyWithTime = true;
    BuyAndUpgradeCampFireEvent bought(*record.ID, true);
    EventService::Dispatch(bought);
    player->DecreaseDiamond(price);
    HidePanelAfterPurchase();
}

// Runs for both kinds of purchase and reads the bound campfire, not the event. If the record now
// stands at its last level, both buttons go off.
void UICampFirePanel::OnCampFireBought(BuyAndUpgradeCampFireEvent&) {
    const CampFireComponent* campFire = campFireComponent.Get();
    if (!campFire || !campFire->HasRecord()) return;
    SetNameLine();
    SetDiamondPriceText();
    const BuildingRecordView record = campFire->Record();
    if (*record.Level >= *record.MaxLevel) CloseBothButtons();
}

// The lowering is made on the record and not just in the label. BuyBuildWithDiamond derives its
// price from the same record, so the player pays what is shown.
void UICampFirePanel::ShowDiamondPriceText(int count) {
    const CampFireComponent* campFire = campFireComponent.Get();
    if (!campFire || !campFire->HasRecord()) return;
    ui::LowerFirstAmount(campFire->Record(), count);
    SetDiamondPriceText();
}

void UICampFirePanel::CampFireCanBeUpgrade() {
    CampFireComponent* campFire = campFireComponent.Get();
    if (!campFire || !campFire->HasRecord()) return;
    // The resource check runs only when nothing lags, as the condition stops at the first failure.
    if (LaggingBuildings().empty() && campFire->CheckResources(true))
        CallHook(Interface().showCampFireForUpgrade);
}

// The list is cleared since it serves an open panel only; the purchases do not depend on it and
// the next opening rebuilds it.
void UICampFirePanel::ClosePanel() {
    ChangePanelState(m_canvasGroup.Get(), false);
    if (const CampFireComponent* campFire = campFireComponent.Get())
        ui::ReturnToPlayerCamera(campFire->GetBuildCamera());
    m_requiredBuildsForUpgradeCampFire.clear();
}

}  // namespace TRUV
