/*
 * Writes the buy tab's widgets from a building record, the building and the player, and keeps no
 * state of its own beyond the handles. ShowFinished empties and closes the tab; Reopen undoes only
 * part of that, so texts, sprites and the time button need their own calls afterwards. The
 * record's fields are dereferenced without a test, so callers must rule out an empty record first.
 */
#include "game/ui/PanelBuyTab.h"

#include "engine/ui/Image.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/ui/UiHelpers.h"

namespace TRUV {

namespace {

// Works from the fill the image already has, so progress lives in the widget. From 0 the calls
// give 0.15, 0.30, 0.45, 0.60 and 0.75; the sixth reaches 0.90, which is past 0.85 and becomes 1.
// A full bar skips the addition and stays at 1.
void StepBar(const engine::Handle<engine::Image>& bar) {
    engine::Image* image = bar.Get();
    if (!image) return;
    float fill = image->GetFillAmount();
    if (fill < 0.98f) fill += PanelBuyTab::BAR_STEP;
    if (fill >= 0.85f) fill = 1.0f;
    image->SetFillAmount(fill);
}

const std::string& TimeButtonSprite(const BuildComponent& building) {
    return building.CheckResourcesForControl()
               ? ui::SettingsSprite(&GameSettings::UpgradeWithTimeOpenButton)
               : ui::SettingsSprite(&GameSettings::UpgradeWithTimeCloseButton);
}

}  // namespace

void PanelBuyTab::ShowRequirements(const BuildingRecordView& record) const {
    const int level = *record.Level;
    ui::SetText(m_gereklilikCampAtesiText, "Camp Fire Level " + std::to_string(level + 1));
    // Agrees with the line above: a building at level 2 asks for camp fire level 3, and 2 < 3
    // holds from exactly that level on.
    ui::ShowMark(m_yesilTik_01, m_kirmiziOlumsuz_01, level < ui::CampFireRecordLevel());
    ui::ShowRequirement(record, m_hammaddeText, m_yesilTik_02, m_kirmiziOlumsuz_02);
}

void PanelBuyTab::ShowDiamondPrice(const BuildingRecordView& record) const {
    ui::SetText(m_diamondText, ui::Large(ui::DiamondPrice(record)));
}

void PanelBuyTab::ShowLeftTime(const BuildingRecordView& record) const {
    ui::SetText(m_buildUpgradeLeftTimeText, ui::LeftTimeText(record));
}

void PanelBuyTab::ShowIcon(const BuildingRecordView& record) const {
    // Exactly one icon is shown: level 3 still takes the first, level 4 the second.
    const bool early = *record.Level <= 3;
    ui::SetObjectShown(m_buildIconModel_01, early);
    ui::SetObjectShown(m_buildIconModel_02, !early);
}

void PanelBuyTab::ShowButtonStates(const BuildComponent& building, const Player& player) const {
    // A player holding exactly the price gets the open sprite. Only sprites change here; whether
    // the buttons can be pressed is set by the other methods.
    ui::SetSprite(m_buyWithDiamondImage,
                  player.Diamond < ui::DiamondPrice(building.Record())
                      ? ui::SettingsSprite(&GameSettings::UpgradeWithTimeCloseButton)
                      : ui::SettingsSprite(&GameSettings::UpgradeWithDiamondOpenButton));
    ui::SetSprite(m_buyWithTimeImage, TimeButtonSprite(building));
}

void PanelBuyTab::ShowTimeButton(const BuildComponent& building) const {
    if (building.IsBuyState) {
        CloseTimeButton();
        return;
    }
    ui::SetEnabled(m_buyWithTimeButton, true);
    ui::SetSprite(m_buyWithTimeImage, TimeButtonSprite(building));
}

void PanelBuyTab::CloseTimeButton() const {
    ui::SetEnabled(m_buyWithTimeButton, false);
    ui::SetSprite(m_buyWithTimeImage, ui::SettingsSprite(&GameSettings::UpgradeWithTimeCloseButton));
}

void PanelBuyTab::CloseBuyButtons() const {
    ui::SetEnabled(m_buyWithDiamondButton, false);
    ui::SetEnabled(m_buyWithTimeButton, false);
    ui::SetSprite(m_buyWithDiamondImage, ui::SettingsSprite(&GameSettings::UpgradeWithTimeCloseButton));
    ui::SetSprite(m_buyWithTimeImage, ui::SettingsSprite(&GameSettings::UpgradeWithTimeCloseButton));
}

void PanelBuyTab::SetCaptions(const std::string& text) const {
    ui::SetText(m_diamondUpgradeText, text);
    ui::SetText(m_withoutDiamondUpgradeText, text);
}

void PanelBuyTab::Reopen() const {
    ui::SetEnabled(m_buyWithDiamondButton, true);
    ui::SetParentShown(m_hammaddeText, true);
}

void PanelBuyTab::ShowFinished() const {
    ui::SetText(m_gereklilikCampAtesiText, std::string());
    ui::SetParentShown(m_hammaddeText, false);
    ui::SetText(m_diamondText, std::string());
    // Closes both buttons in sprite and in use. Reopen enables only the diamond button again; the
    // time button waits for ShowTimeButton, which looks at the building's state.
    CloseBuyButtons();
    SetCaptions("MAX");
    ui::SetText(m_buildUpgradeLeftTimeText, std::string());
}

void PanelBuyTab::StepBars() const {
    StepBar(m_sureSlider);
    StepBar(m_uretimSlider);
}

}  // namespace TRUV
