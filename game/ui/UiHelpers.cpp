/*
 * Gives the panels steps for changing the interface and reading game state that tolerate missing
 * objects. State is reached through registered managers, looked up anew at each call, and a gap in
 * the chain ends in a null, a zero, an empty value or nothing done. The building helpers read a
 * record view at its current level, and test for an empty view first because the level is reached
 * through a pointer. LowerFirstAmount is the one helper here that changes price data.
 */
#include "game/ui/UiHelpers.h"

#include "engine/platform/LargeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingRecordView.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/CameraManager.h"
#include "game/core/DurationText.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/world/PlayerComponent.h"
#include "game/world/UpgradePanelCanvasComponent.h"

#include <algorithm>
#include <cmath>

namespace TRUV::ui {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// A label whose object has no parent is left alone; its own object is not switched instead.
void SetParentShown(const engine::Handle<engine::Label>& label, bool shown) {
    const engine::Label* l = label.Get();
    engine::Transform* parent = l ? l->GetTransform().GetParent() : nullptr;
    if (parent) parent->GetGameObject().SetActive(shown);
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

void SetEnabled(const engine::Handle<engine::Button>& button, bool enabled) {
    if (engine::Button* b = button.Get()) b->SetInteractable(enabled);
}

std::string Large(double value) {
    return engine::FormatLargeNumber(value);
}

const GameSettings* Settings() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetGameSettings() : nullptr;
}

const std::string& SettingsSprite(const std::string GameSettings::*field) {
    // The result is returned by reference, so the fallback must outlive the call, which a static
    // does.
    static const std::string none;
    const GameSettings* settings = Settings();
    return settings ? settings->*field : none;
}

LevelComponent* TheLevel() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetLevelComponent() : nullptr;
}

int CampFireRecordLevel() {
    const LevelComponent* level = TheLevel();
    const CampFireComponent* campFire = level ? level->GetCampFireComponent() : nullptr;
    // The record is tested before the model is read, so a campfire without a record also counts as
    // level 0.
    return campFire && campFire->HasRecord() ? campFire->GetCampFireModel().Level : 0;
}

// Only the first price entry counts. The test uses the raw numbers, not the formatted text: 50
// against a need of 80 is unmet, 80 against 80 is met.
Requirement RequirementOf(const BuildingRecordView& record) {
    const Player* player = ThePlayer();
    if (record.IsEmpty() || !player) return {};
    const PriceLine price = record.Price(*record.Level);
    if (price.IsEmpty() || price.types->front() == EResourcesType::NONE) return {};
    const float have = player->CountOf(price.types->front());
    const auto need = static_cast<float>(price.counts->front());
    return {Large(have) + "/" + Large(need), have >= need};
}

void ShowMark(const engine::Handle<engine::Image>& tick, const engine::Handle<engine::Image>& cross,
              bool met) {
    // Both images are set at every call, so no mark from an earlier state remains.
    SetObjectShown(tick, met);
    SetObjectShown(cross, !met);
}

void ShowRequirement(const BuildingRecordView& record, const engine::Handle<engine::Label>& text,
                     const engine::Handle<engine::Image>& tick, const engine::Handle<engine::Image>& cross) {
    const Requirement requirement = RequirementOf(record);
    SetText(text, requirement.text);
    ShowMark(tick, cross, requirement.met);
}

void LowerFirstAmount(const BuildingRecordView& record, int count) {
    if (record.IsEmpty()) return;
    const PriceLine price = record.Price(*record.Level);
    if (price.IsEmpty()) return;
    // This refers into the list the price line points at, so the change outlasts the call.
    // Lowering by 3 turns 5 into 2, and 2 into 1 rather than -1; an amount of 1 or less is not
    // touched.
    int& amount = price.counts->front();
    if (amount > 1) amount = std::max(1, amount - count);
}

float DiamondPrice(const BuildingRecordView& record) {
    if (record.IsEmpty()) return 0.0f;
    const float* seconds = record.RemainingTime(*record.Level);
    // With 30 seconds left the price is 30 / 5 * 10 = 60. The division is done in floats, so 7
    // seconds give 14, not the 10 that whole-number division would.
    return seconds ? *seconds / 5.0f * 10.0f : 0.0f;
}

std::string LeftTimeText(const BuildingRecordView& record) {
    const float* seconds = record.IsEmpty() ? nullptr : record.RemainingTime(*record.Level);
    // The comparison is negated so that a NaN also reads as zero.
    if (!seconds || !(*seconds > 0.0f)) return FormatDuration(0);
    // A table value past what an int holds reads as the longest time, not as a wrapped one.
    const float whole = std::trunc(std::min(*seconds, 2.0e9f));
    return FormatDuration(static_cast<int>(whole));
}

void ReturnToPlayerCamera(engine::VirtualCamera* buildCamera) {
    // The camera to raise goes first and the one to lower second; swapped, the view would stay at
    // the building.
    if (CameraManager* cameras = CameraManager::Registered())
        cameras->ChangeCamera(cameras->GetVirtualCamera(), buildCamera);
}

void MediumHaptic() {
    if (const VibrationManager* haptics = VibrationManager::Registered())
        haptics->PlayHaptic(EHapticType::MEDIUM_IMPACT);
}

void CloseUpgradeMarker() {
    const GameManager* manager = GameManager::Registered();
    const PlayerComponent* character = manager ? manager->GetPlayerComponent() : nullptr;
    if (character)
        if (UpgradePanelCanvasComponent* marker = character->UpgradePanelCanvasComponent.Get())
            marker->CloseModel();
}

}  // namespace TRUV::ui
