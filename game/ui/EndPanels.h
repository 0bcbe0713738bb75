#pragma once
// The end-of-level panels the interface holds for a flow the game does not enter yet: the win
// panel, which pays the level's bonus at once and counts it down on screen with flying coins and
// confetti; the lose panel, a placeholder; and the new-villagers panel, which can only be closed.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Label;
class ParticleSystem;
class UiGroup;
class UiRect;
}  // namespace engine

namespace TRUV {

class UIWinPanel final : public engine::Behaviour {
    ENGINE_COMPONENT(UIWinPanel)
public:
    static constexpr float COUNT_SECONDS = 1.0f;
    static constexpr float COUNT_DELAY = 0.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Initialize() {}
    // Shows the bonus, pays it, and counts the label down to "+0".
    void UpdateContent();
    // The label during the count-down: "+" and the whole amount, with no group separators.
    static std::string CountText(int amount);

private:
    engine::Handle<engine::UiRect> m_currencySlot;
    engine::Handle<engine::Label> m_additiveCashText;
    engine::Handle<engine::ParticleSystem> m_confettiParticle;
};

class UILosePanel final : public engine::Behaviour {
    ENGINE_COMPONENT(UILosePanel)
public:
    void Initialize() {}
};

class UINewPeoplePanel final : public engine::Behaviour {
    ENGINE_COMPONENT(UINewPeoplePanel)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool ReceiveMessage(std::string_view method) override;
    void ClosePanel();
    engine::UiGroup* GetCanvasGroup() const { return m_canvasGroup.Get(); }

private:
    engine::Handle<engine::UiGroup> m_canvasGroup;
};

}  // namespace TRUV
