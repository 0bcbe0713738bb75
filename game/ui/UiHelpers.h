#pragma once
// Small steps every panel takes: write a label, show an object, set a sprite or a button, read the
// player, the settings and the campfire, give the view back to the player, play the purchase
// haptic. A reference that content left empty is skipped, never dereferenced.

#include "engine/scene/Handle.h"
#include "game/core/Enums.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class VirtualCamera;
}  // namespace engine

namespace TRUV {

class GameSettings;
class LevelComponent;
class Player;
struct BuildingRecordView;

namespace ui {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text);
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
// Shows or hides the object a component sits on.
template <class C>
void SetObjectShown(const engine::Handle<C>& component, bool shown);
// Shows or hides the parent of the object a label sits on (a row around its text).
void SetParentShown(const engine::Handle<engine::Label>& label, bool shown);
void SetSprite(const engine::Handle<engine::Image>& image, const std::string& sprite);
// A disabled button takes no press (its interactable flag).
void SetEnabled(const engine::Handle<engine::Button>& button, bool enabled);

// The large-number notation of the counters and prices.
std::string Large(double value);

const GameSettings* Settings();
// A sprite the settings name; empty without settings.
const std::string& SettingsSprite(const std::string GameSettings::*field);
LevelComponent* TheLevel();
// The campfire's record level, 0 without a campfire.
int CampFireRecordLevel();

// A requirement line, "have/need", of the first price entry of a level: the player's count of
// the kind the entry names against its first amount. A missing entry or one of kind none shows
// empty and is never met.
struct Requirement {
    std::string text;
    bool met = false;
};
Requirement RequirementOf(const BuildingRecordView& record);
// A mark beside a condition: the tick when it is met, the cross when not.
void ShowMark(const engine::Handle<engine::Image>& tick, const engine::Handle<engine::Image>& cross,
              bool met);
// The record's requirement line in `text`, with its mark.
void ShowRequirement(const BuildingRecordView& record, const engine::Handle<engine::Label>& text,
                     const engine::Handle<engine::Image>& tick, const engine::Handle<engine::Image>& cross);

// The countdown's fifth-tick price refresh on a record: the current level's first amount drops
// by `count` while it is above 1, never below 1.
void LowerFirstAmount(const BuildingRecordView& record, int count);

// UpgradeCompleteTimes[Level] / 5 * 10 in single precision; 0 when the table lacks the level.
float DiamondPrice(const BuildingRecordView& record);
// UpgradeCompleteTimes[Level] as a countdown label; "00:00:00" when the table lacks the level.
std::string LeftTimeText(const BuildingRecordView& record);

// The building's camera to 0 and the player's follow camera to 10.
void ReturnToPlayerCamera(engine::VirtualCamera* buildCamera);
void MediumHaptic();
// Hides the marker over the upgrade panel the character stands at, if any.
void CloseUpgradeMarker();

}  // namespace ui
}  // namespace TRUV

#include "engine/scene/GameObject.h"

template <class C>
void TRUV::ui::SetObjectShown(const engine::Handle<C>& component, bool shown) {
    if (C* c = component.Get()) c->GetGameObject().SetActive(shown);
}
