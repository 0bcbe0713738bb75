// The furniture tab of the building panels: which rows are open, the selected row and its price,
// the paid step, and the progress toward the building's next level.

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/FurnitureModels.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/UIBuildingPanel.h"
#include "game/ui/UIFurnitureItem.h"
#include "game/ui/UiHelpers.h"
#include "game/world/WorldHooks.h"

#include <cstdio>

namespace TRUV {

namespace {

constexpr const char* PERCENTAGE_TWEEN = "UpdatePercentage";
constexpr float PERCENTAGE_SECONDS = 0.1f;
// Kinds with percentageFollowsValue count as ready from this value on. With a total of 200 and a
// sum of 199 the percentage is 0.5 x 199 = 99.5, which already passes.
constexpr float HOSPITAL_READY_PERCENT = 99.5f;
// A fixed bound for picking a row by hand, separate from Cap(): a row at index 11 can be picked,
// one at index 12 gets the MAX text.
constexpr int SELECTABLE_BELOW = 12;

// The build type is tested before the downcast, which is valid only for a RefugeComponent. The
// result points into the building's own model, so it must not outlive it; null means there is no
// name to match.
const std::string* HutFurnitureName(const BuildComponent* building) {
    if (!building || building->GetBuildType() != EBuildType::REFUGE || !building->HasRecord()) return nullptr;
    return &static_cast<const RefugeComponent*>(building)->GetRefugeModel().FurnitureName;
}

std::string PercentText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%%%.1f", static_cast<double>(value));
    return text;
}

}  // namespace

// Kinds other than the hut accept every row. For a hut the row's FurnitureNameForRefuge must equal
// the current building's FurnitureName, and a missing name or model counts as no match.
bool UIBuildingPanel::IsHutRow(const UIFurnitureItem& row) const {
    if (!m_kind.hut) return true;
    const std::string* name = HutFurnitureName(current.Get());
    const FurnitureModel* model = row.GetFurnitureModel();
    return name && model && model->FurnitureNameForRefuge == *name;
}

// Handles are resolved anew on each call, so rows that are gone drop out. List order is kept, and
// ChangeSelectedItemOto relies on it to pick the first row. The raw pointers are for use at once,
// not for storing.
std::vector<UIFurnitureItem*> UIBuildingPanel::OpenRows() const {
    std::vector<UIFurnitureItem*> rows;
    for (const auto& handle : m_furnitureItems)
        if (UIFurnitureItem* row = handle.Get(); row && row->isOpen && IsHutRow(*row)) rows.push_back(row);
    return rows;
}

// True also when no row is open, since nothing is then below the cap. With a cap of 3, indexes 3,
// 3 and 2 give false; rows without a model are passed over.
bool UIBuildingPanel::AllOpenRowsAtCap() const {
    const int cap = Cap();
    for (const UIFurnitureItem* row : OpenRows())
        if (const FurnitureModel* model = row->GetFurnitureModel(); model && model->UpgradeIndex < cap)
            return false;
    return true;
}

void UIBuildingPanel::OpenFurnitureByLevel() {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    for (const auto& handle : m_furnitureItems) {
        UIFurnitureItem* row = handle.Get();
        const FurnitureModel* model = row ? row->GetFurnitureModel() : nullptr;
        // Level 2 opens rows with UpcomingLevel up to 2 and leaves those with 3 alone. Nothing is
        // closed here, so a row opened earlier stays open.
        if (!model || model->UpcomingLevel > *record.Level || !IsHutRow(*row)) continue;
        row->GetGameObject().SetActive(true);
        row->isOpen = true;
    }
}

void UIBuildingPanel::ShowYeniYapiNames() {
    m_newPieces.Clear();
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    const BuildComponent* building = current.Get();
    std::vector<engine::Handle<UIFurnitureItem>> due;
    for (const auto& handle : m_furnitureItems) {
        UIFurnitureItem* row = handle.Get();
        const FurnitureModel* model = row ? row->GetFurnitureModel() : nullptr;
        // Rows already open are left out, so for a sold building OpenFurnitureByLevel has to run
        // first. At level 2 a closed row with UpcomingLevel 3 is due and one with 4 is not.
        if (!model || row->isOpen || model->UpcomingLevel > *record.Level + 1) continue;
        if (m_kind.hut && (!building || model->FurnitureNameForRefuge != building->BuildName)) continue;
        due.push_back(handle);
    }
    m_newPieces.Show(std::move(due));
}

void UIBuildingPanel::ChangeSelectedItemOto() {
    const int cap = Cap();
    UIFurnitureItem* found = nullptr;
    for (UIFurnitureItem* row : OpenRows()) {
        if (row->GetFurnitureModel() && row->GetFurnitureModel()->UpgradeIndex < cap) {
            found = row;
            break;
        }
    }
    if (found) {
        // The selection is stored first because UpdatePrice picks the upgrade sprite from it and
        // UpdateFurnitureTexts reads both texts from it.
        selectedFurnitureItem = engine::HandleOf(*found);
        UpdatePrice(found);
        UpdateFurnitureTexts();
        if (m_kind.tutorial == PanelTutorial::DINING_HALL)
            if (Player* player = ThePlayer()) {
                CallHook(World().deactivateLine);
                player->SetTutorialFlag(&Player::DiningHallCollectWoods);
                if (!player->ShowDiningHallForFurniture) {
                    CallHook(Interface().selectFurnitureCompleteText);
                    player->SetTutorialFlag(&Player::ShowDiningHallForFurniture);
                    CallHook(Interface().upgradeFurnitureText);
                    ui::SetObjectShown(m_upgradeFurnitureButtonHand, true);
                    ui::SetObjectShown(m_furnitureHand, false);
                }
            }
        EventService::Dispatch(SelectFurnitureItemEvent(found));
        return;
    }
    // With no open row below the cap the selection falls back to the first list entry, open or
    // not, or to nothing for an empty list. The price and texts keep their last values.
    UIFurnitureItem* first = m_furnitureItems.empty() ? nullptr : m_furnitureItems.front().Get();
    selectedFurnitureItem = engine::HandleOf(first);
    ui::SetSprite(m_furnitureUpgradeImage, ui::SettingsSprite(&GameSettings::CantUpgradeSprite));
    EventService::Dispatch(SelectFurnitureItemEvent(m_kind.fallbackRowHighlighted ? first : nullptr));
}

void UIBuildingPanel::ChangeSelectedFurnitureItem(UIFurnitureItem* item) {
    const FurnitureModel* model = item ? item->GetFurnitureModel() : nullptr;
    if (!model) return;
    // A row past the bound only changes the price text; the earlier selection stays and no event
    // goes out.
    if (model->UpgradeIndex >= SELECTABLE_BELOW) {
        m_furniturePrice.ShowMax();
        return;
    }
    selectedFurnitureItem = engine::HandleOf(*item);
    if (m_kind.hut) {
        UpdateFurnitureTexts();
        UpdatePrice(item);
    } else {
        UpdatePrice(item);
        UpdateFurnitureTexts();
    }
    EventService::Dispatch(SelectFurnitureItemEvent(item));
}

void UIBuildingPanel::UpdateFurnitureTexts() {
    const UIFurnitureItem* row = selectedFurnitureItem.Get();
    ui::SetText(m_furnitureNameText, row ? row->EsyaIsmi : std::string());
    ui::SetText(m_furnitureDetailText, row ? row->EsyaAciklamasi : std::string());
}

void UIBuildingPanel::UpdatePrice(UIFurnitureItem* item) {
    const FurnitureModel* model = item ? item->GetFurnitureModel() : nullptr;
    if (!model) return;
    m_furniturePrice.Take(*model);
    m_furniturePrice.Show();
    // The price comes from the item passed in, but the sprite is judged by the selected row, so
    // callers set the selection before calling.
    const FurnitureModel* selected =
        selectedFurnitureItem.Get() ? selectedFurnitureItem.Get()->GetFurnitureModel() : nullptr;
    ui::SetSprite(m_furnitureUpgradeImage, selected && selected->UpgradeIndex < Cap()
                                               ? ui::SettingsSprite(&GameSettings::UpgradeSprite)
                                               : ui::SettingsSprite(&GameSettings::CantUpgradeSprite));
}

// One press takes the selected row one step further. The checks come before UpdateUpgradeLevel, so
// a refused press does not reach it; afterwards selection, progress, buttons and price are
// refreshed in that order.
void UIBuildingPanel::UpgradeFurniture() {
    if (m_kind.hut && !selectedFurnitureItem.Get()) return;
    const int cap = Cap();
    bool allAtCap = AllOpenRowsAtCap();
    // These kinds count closed rows too, so one closed row below the cap keeps the button from
    // being disabled here even when the open rows are done.
    if (m_kind.capTestsEveryRow) {
        allAtCap = true;
        for (const auto& handle : m_furnitureItems)
            if (const UIFurnitureItem* row = handle.Get())
                if (row->GetFurnitureModel() && row->GetFurnitureModel()->UpgradeIndex < cap)
                    allAtCap = false;
    }
    if (allAtCap) {
        if (!m_furnitureItems.empty()) ui::SetEnabled(m_furnitureUpgradeButton, false);
        return;
    }
    UIFurnitureItem* selected = selectedFurnitureItem.Get();
    if (!selected || !selected->GetFurnitureModel() || selected->GetFurnitureModel()->UpgradeIndex >= cap)
        return;
    if (!selected->CheckResourcesForFurnitureItem()) return;
    selected->UpdateUpgradeLevel();
    // Moves the selection on once this row has reached the cap, so the next press works on another
    // open row if one is left.
    if (selected->GetFurnitureModel()->UpgradeIndex >= cap) ChangeSelectedItemOto();
    // The order matters at the last level: with the open rows at the cap this call writes Upgrade
    // and enables the build button, and the next call then replaces that with MAX and a disabled
    // button.
    CalculateProcessForUpgradeBuild();
    ControlAllFurnitureLevelAfterPerUpgrade();
    UpdatePrice(selectedFurnitureItem.Get());
    if (m_kind.tutorial != PanelTutorial::DINING_HALL) return;
    Player* player = ThePlayer();
    const UIFurnitureItem* now = selectedFurnitureItem.Get();
    if (player && player->ShowDiningHallForFurniture && !player->PressUpgradeFurniture && now &&
        now->GetFurnitureModel() && now->GetFurnitureModel()->UpgradeIndex >= 2) {
        CallHook(Interface().upgradeFurnitureCompleteText);
        player->SetTutorialFlag(&Player::PressUpgradeFurniture);
        ui::SetObjectShown(m_upgradeFurnitureButtonHand, false);
        ui::SetObjectShown(m_upgradeBuildButtonHand, true);
    }
}

void UIBuildingPanel::CalculateProcessForUpgradeBuild() {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    cachedPercentageValue = 0.0f;
    if (AllOpenRowsAtCap()) {
        if (engine::UiParticles* particle = m_upgradeBuildButtonParticle.Get()) {
            particle->GetGameObject().SetActive(true);
            particle->Play();
        }
        ui::SetText(m_buildUpgradePercentageText, "Upgrade");
        ui::SetEnabled(m_buildUpgradeButton, true);
        ui::SetEnabled(m_furnitureUpgradeButton, false);
        if (m_kind.hut) ui::SetShown(m_upgradeBuildHand, true);
        return;
    }
    int sum = 0;
    for (const UIFurnitureItem* row : OpenRows())
        if (const FurnitureModel* model = row->GetFurnitureModel()) sum += model->UpgradeIndex;
    // The total is picked by the building's current level. A negative level turns into a huge
    // size_t and fails the size test.
    const std::vector<int>* totals = record.TotalUpgradeIndexForAllFurniture;
    const auto level = static_cast<size_t>(*record.Level);
    // A missing or zero total would divide by zero; the validator rejects both in content.
    if (!totals || level >= totals->size() || (*totals)[level] <= 0) return;
    // With a total of 40 and open rows at 3, 4 and 3 the sum is 10, and 2.5 x 10 gives 25.
    cachedPercentageValue = (100.0f / static_cast<float>((*totals)[level])) * static_cast<float>(sum);
    UpdatePercentageText();
}

void UIBuildingPanel::UpdatePercentageText() {
    const auto ready = [this] {
        return m_kind.percentageFollowsValue ? cachedPercentageValue >= HOSPITAL_READY_PERCENT
                                             : AllOpenRowsAtCap();
    };
    // A run already going is not restarted; its callbacks read cachedPercentageValue afresh and so
    // show the new number.
    if (ready() || engine::IsTweening(engine::TweenId(PERCENTAGE_TWEEN))) return;
    engine::Handle<UIBuildingPanel> self = engine::HandleOf(*this);
    // ready holds a bare this, so the handle is checked before ready is called; the run's
    // callbacks may come after the panel is gone.
    const auto write = [self, ready] {
        UIBuildingPanel* panel = self.Get();
        if (!panel) return false;
        ui::SetText(panel->m_buildUpgradePercentageText, PercentText(panel->cachedPercentageValue));
        return ready();
    };
    engine::Sequence sequence;
    // Goes from 0 to 0 with an empty setter, so it serves just as a 0.1 second timer; the text is
    // written by the callbacks.
    sequence.Append(engine::ValueTween<float>(0.0f, 0.0f, PERCENTAGE_SECONDS, [](float) {
                    }).SetEase(engine::Ease::IN_OUT_SINE));
    sequence.SetId(engine::TweenId(PERCENTAGE_TWEEN)).SetTarget(*this);
    // write puts the number on the label first. If the panel has become ready meanwhile, Upgrade
    // replaces it, the value jumps to 100 and the run is killed.
    sequence.OnUpdate([self, write] {
        UIBuildingPanel* panel = self.Get();
        if (!write() || !panel) return;
        ui::SetText(panel->m_buildUpgradePercentageText, "Upgrade");
        panel->cachedPercentageValue = 100.0f;
        engine::KillTweens(engine::TweenId(PERCENTAGE_TWEEN), false);
    });
    // The buttons switch only when the panel is ready at the end, and not for kinds with
    // completionOnlyWrites.
    sequence.OnComplete([self, write] {
        UIBuildingPanel* panel = self.Get();
        if (!write() || !panel || panel->m_kind.completionOnlyWrites) return;
        ui::SetEnabled(panel->m_buildUpgradeButton, true);
        ui::SetEnabled(panel->m_furnitureUpgradeButton, false);
    });
    sequence.Play();
}

void UIBuildingPanel::ControlAllFurnitureLevelAfterPerUpgrade() {
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    if (m_kind.hut && !record.Sold()) return;
    if (AllOpenRowsAtCap()) {
        if (*record.Level >= *record.MaxLevel) {
            ui::SetText(m_buildUpgradePercentageText, "MAX");
            ui::SetEnabled(m_buildUpgradeButton, false);
            return;
        }
        ui::SetShown(m_upgradeBuildHand, true);
        ui::SetEnabled(m_furnitureUpgradeButton, false);
        ui::SetEnabled(m_buildUpgradeButton, true);
        return;
    }
    ui::SetShown(m_upgradeBuildHand, false);
    ui::SetEnabled(m_furnitureUpgradeButton, true);
    ui::SetEnabled(m_buildUpgradeButton, false);
    for (const auto& handle : m_furnitureItems)
        if (const UIFurnitureItem* row = handle.Get())
            ui::SetEnabled(engine::HandleOf(row->GetSelectButton()), true);
}

void UIBuildingPanel::ChangeFurnitureContainersState(bool state) {
    if (!m_kind.hut) return;
    const BuildingRecordView record = Record();
    if (record.IsEmpty()) return;
    const int id = *record.ID;
    // The record's ID is the index of the hut's container, so ID 0 means the first one. The list's
    // real size is checked besides the constant because the list may be shorter. Other huts'
    // containers are left as they are.
    if (id < 0 || id >= HUT_CONTAINERS || static_cast<size_t>(id) >= m_upgradeFurnitureContainers.size())
        return;
    ui::SetShown(m_upgradeFurnitureContainers[static_cast<size_t>(id)], state);
}

}  // namespace TRUV
