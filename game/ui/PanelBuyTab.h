#pragma once
// The buy tab of a building panel: the requirement lines (the campfire level and the first price
// with their marks), the remaining time, the diamond price, the two purchase buttons and their
// captions, the icon of the variant and the two bars a purchase steps. The handles are the panel's
// editor fields (the panel visits them under their own names); every call writes the widgets
// afresh from what it is given, so nothing carries over from the last building shown.

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace TRUV {

class BuildComponent;
struct BuildingRecordView;
class Player;

class PanelBuyTab {
public:
    static constexpr float BAR_STEP = 0.15f;

    // "Camp Fire Level <n+1>" with its mark, and the first price line with its mark.
    void ShowRequirements(const BuildingRecordView& record) const;
    void ShowDiamondPrice(const BuildingRecordView& record) const;
    void ShowLeftTime(const BuildingRecordView& record) const;
    // The first icon up to level 3, the second above.
    void ShowIcon(const BuildingRecordView& record) const;
    // Each purchase button's sprite: open when `player` can pay its price.
    void ShowButtonStates(const BuildComponent& building, const Player& player) const;
    // The time button off while the building's purchase with time is under way, else on, open when
    // its price can be paid.
    void ShowTimeButton(const BuildComponent& building) const;
    void CloseTimeButton() const;
    void CloseBuyButtons() const;
    void SetCaptions(const std::string& text) const;
    // What the finished layout hides comes back.
    void Reopen() const;
    // The finished layout's buy tab: no requirement, price or time, both buttons closed, "MAX".
    void ShowFinished() const;
    // Each bar a step of BAR_STEP, full from 0.85 on.
    void StepBars() const;

    engine::Handle<engine::Label> m_buildUpgradeLeftTimeText;
    engine::Handle<engine::Label> m_gereklilikCampAtesiText;
    engine::Handle<engine::Label> m_hammaddeText;
    engine::Handle<engine::Label> m_diamondText;
    engine::Handle<engine::Label> m_diamondUpgradeText;
    engine::Handle<engine::Label> m_withoutDiamondUpgradeText;
    engine::Handle<engine::Button> m_buyWithDiamondButton;
    engine::Handle<engine::Button> m_buyWithTimeButton;
    engine::Handle<engine::Image> m_buyWithDiamondImage;
    engine::Handle<engine::Image> m_buyWithTimeImage;
    engine::Handle<engine::Image> m_buildIconModel_01;
    engine::Handle<engine::Image> m_buildIconModel_02;
    engine::Handle<engine::Image> m_yesilTik_01;
    engine::Handle<engine::Image> m_kirmiziOlumsuz_01;
    engine::Handle<engine::Image> m_yesilTik_02;
    engine::Handle<engine::Image> m_kirmiziOlumsuz_02;
    engine::Handle<engine::Image> m_sureSlider;
    engine::Handle<engine::Image> m_uretimSlider;
};

}  // namespace TRUV
