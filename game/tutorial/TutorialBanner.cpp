// The tutorial's means of showing: the banner, the guide line and the objects a step switches,
// and a step's row of the table applied to them.
#include "game/tutorial/TutorialManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/core/GameHooks.h"
#include "game/tutorial/ArrowComponent.h"
#include "game/tutorial/TutorialSteps.h"

namespace TRUV {

void TutorialManager::ShowStep(ETutorialStep step) {
    Apply(TutorialStepTable::Of(step).shows);
}

void TutorialManager::EndStep(ETutorialStep step) {
    Apply(TutorialStepTable::Of(step).ends);
}

// Applies a row in a fixed order: line, object switches, banner, then the extra call. A row
// without a line function leaves the guide line alone, whereas a function that returns null
// switches it off through LineTo.
void TutorialManager::Apply(const TutorialScene& scene) {
    if (scene.line) LineTo(scene.line(*this));
    // A switch whose object cannot be found is skipped, and the rest of the row still applies.
    for (const TutorialScene::Switch& change : scene.switches)
        if (engine::GameObject* object = change.object ? change.object(*this) : nullptr)
            object->SetActive(change.shown);
    switch (scene.banner) {
        case EBannerChange::TEXT:
            ShowBanner(scene.text);
            break;
        case EBannerChange::AS_IT_IS:
            ShowBannerAsItIs();
            break;
        case EBannerChange::NONE:
            break;
    }
    if (scene.also) scene.also();
}

// Records the request first, so IsBannerShown reports what was asked for even when there is no
// group to draw.
void TutorialManager::SetBannerState(bool shown) {
    bannerShown = shown;
    engine::UiGroup* group = CanvasGroup.Get();
    if (Hooks().changePanelState) {
        Hooks().changePanelState(group, shown);
    } else if (group) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        // Without the interface's hook the banner never takes rays, even at full alpha, so it
        // cannot block input meant for what lies under it.
        group->SetBlocksRays(false);
    }
}

void TutorialManager::SetText(const std::string& text) const {
    if (engine::Label* label = Text.Get()) label->SetText(text);
}

std::string TutorialManager::BannerText() const {
    const engine::Label* label = Text.Get();
    return label ? label->GetText() : std::string();
}

std::string TutorialManager::WoodCounterText() const {
    const engine::Label* label = WoodText.Get();
    return label ? label->GetText() : std::string();
}

void TutorialManager::ShowBanner(const std::string& text) {
    SetText(text);
    ShowBannerAsItIs();
}

void TutorialManager::ShowBannerAsItIs() {
    // The text is read back from the label, which makes the label the only store of it. With no
    // label the text reads as empty, so the banner is hidden even if ShowBanner was given words.
    const std::string text = BannerText();
    if (!text.empty()) engine::Log::Info("tutorial banner shown: " + text);
    SetBannerState(!text.empty());
}

void TutorialManager::ClearAndHideBanner() {
    // Emptying the label matters as well as hiding: a later ShowBannerAsItIs would otherwise bring
    // the old words back.
    SetText(std::string());
    SetBannerState(false);
}

void TutorialManager::ShowMessage(const std::string& text) {
    ShowBanner(text);
}

void TutorialManager::LineTo(engine::GameObject* target) const {
    TRUV::ArrowComponent* arrow = ArrowComponent.Get();
    if (!arrow) return;
    if (target)
        arrow->SetNewTarget(*target);
    else
        arrow->DeactivateLine();
}

void TutorialManager::LineOff() const {
    if (TRUV::ArrowComponent* arrow = ArrowComponent.Get()) arrow->DeactivateLine();
}

void TutorialManager::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace TRUV
