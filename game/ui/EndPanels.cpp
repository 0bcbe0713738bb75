/*
 * Pays out and animates the end-of-level bonus, and closes the new-villagers panel on a named
 * message. UpdateContent takes the bonus from the current level, writes it to the label, starts a
 * delayed tween that counts the label down, and credits the amount in the same call. The tween's
 * callback runs later, so it reaches the panel through a handle and stops if the panel is gone.
 */
#include "game/ui/EndPanels.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/NamedMethods.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelService.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/PanelFade.h"
#include "game/ui/UiHelpers.h"

#include <algorithm>
#include <cmath>

namespace TRUV {

void UIWinPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_currencySlot", m_currencySlot);
    v.Field("m_additiveCashText", m_additiveCashText);
    v.Field("m_confettiParticle", m_confettiParticle);
}

std::string UIWinPanel::CountText(int amount) {
    std::string text(1, '+');
    text.append(std::to_string(amount));
    return text;
}

void UIWinPanel::UpdateContent() {
    const Level* level = LevelService::GetCurrentLevel();
    // With no current level the bonus is 0 and the label reads "+0". The clamp comes before the
    // cast because converting an out-of-range float to int is undefined.
    const float bonus = level ? level->EndGameBonusCurrency : 0.0f;
    // Counted down from the bonus itself: reading the label back would turn 12.5 into 125.
    const int shown =
        std::isfinite(bonus) ? static_cast<int>(std::trunc(std::clamp(bonus, 0.0f, 2.0e9f))) : 0;
    ui::SetText(m_additiveCashText, CountText(shown));
    engine::Handle<UIWinPanel> self = engine::HandleOf(*this);
    engine::Sequence sequence;
    sequence.Append(
        engine::ValueTween<float>(static_cast<float>(shown), 0.0f, COUNT_SECONDS, [self](float value) {
            UIWinPanel* panel = self.Get();
            if (!panel) return;
            // About one tween update in ten launches a coin, so the number of coins varies from
            // run to run.
            if (engine::Random::Range(0, 10) == 0)
                if (InterfaceManager* manager = InterfaceManager::Registered())
                    if (const engine::UiRect* slot = panel->m_currencySlot.Get())
                        manager->FlyCurrencyFromScreen(slot->GetTransform().GetPosition());
            ui::SetText(panel->m_additiveCashText, CountText(static_cast<int>(std::lround(value))));
        }));
    sequence.SetDelay(COUNT_DELAY).SetTarget(*this);
    sequence.Play();
    if (engine::ParticleSystem* confetti = m_confettiParticle.Get()) confetti->Play();
    // The payment does not wait for the tween and uses the untruncated bonus: 12.5 is credited
    // while the label starts at "+12".
    if (GameManager* manager = GameManager::Registered()) manager->IncreaseCurrency(bonus);
}

void UINewPeoplePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_canvasGroup", m_canvasGroup);
}

bool UINewPeoplePanel::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method, {{"ClosePanel", &UINewPeoplePanel::ClosePanel}});
}

void UINewPeoplePanel::ClosePanel() {
    ChangePanelState(m_canvasGroup.Get(), false);
}

}  // namespace TRUV
