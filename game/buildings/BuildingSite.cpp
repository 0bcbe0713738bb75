/*
 * Drives the scene pieces that follow a building through purchase, construction and level-ups. It
 * keeps no record of its own: the caller passes the level, text or trigger to show, and each piece
 * is looked up through its handle at the moment of the call. ShowConstructionSite is built from
 * the smaller calls and clears the other models before it starts the animation. ShowNameSign is
 * the one call that goes on over time, as a routine.
 */
#include "game/buildings/BuildingSite.h"

#include "engine/anim/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/MeshComponent.h"
#include "game/core/GameHooks.h"

namespace TRUV {

namespace {

constexpr float NAME_SIGN_SECONDS = 0.5f;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The interface's fade when it is there; the plain switch without it.
void ChangePanelState(engine::UiGroup* group, bool state) {
    if (!group) return;
    if (Hooks().changePanelState) {
        Hooks().changePanelState(group, state);
        return;
    }
    group->SetAlpha(state ? 1.0f : 0.0f);
}

}  // namespace

void BuildingSite::ShowLevelSign(int recordLevel) const {
    if (engine::GameObject* sign = m_tabelaObject.Get()) sign->SetActive(true);
    if (engine::Label* text = m_levelText.Get()) text->SetText("LV " + std::to_string(recordLevel));
}

void BuildingSite::SetLeftTimeText(const std::string& text) const {
    if (engine::Label* label = m_leftTimeText.Get()) label->SetText(text);
}

void BuildingSite::ShowLeftTimeCanvas(bool shown) const {
    SetShown(m_leftTimeCanvas, shown);
}

std::string BuildingSite::LeftTimeText() const {
    const engine::Label* text = m_leftTimeText.Get();
    return text ? text->GetText() : std::string();
}

// An index past the end of the variants is ignored, so callers may name variant 1 for a building
// with one mesh.
void BuildingSite::SetMeshShown(size_t index, bool shown) const {
    if (index < m_variants.size())
        if (MeshComponent* mesh = m_variants[index].Get()) mesh->GetGameObject().SetActive(shown);
}

void BuildingSite::FireSiteTrigger(std::string_view trigger) const {
    if (engine::GameObject* site = m_insaat.Get())
        if (engine::Animator* animator = site->GetComponent<engine::Animator>())
            animator->SetTrigger(trigger);
}

void BuildingSite::ShowConstructionSite(std::string_view trigger) const {
    SetShown(m_beforeBoughtModel, false);
    SetMeshShown(0, false);
    SetMeshShown(1, false);
    SetShown(m_insaat, true);
    FireSiteTrigger(trigger);
}

// Level 3 shows variant 0 and level 4 variant 1. Both are set on each call, so the two are not
// left visible together.
void BuildingSite::ShowVariantOf(int recordLevel) const {
    SetMeshShown(0, recordLevel <= 3);
    SetMeshShown(1, recordLevel > 3);
}

void BuildingSite::ShowBeforeBoughtModel(bool shown) const {
    SetShown(m_beforeBoughtModel, shown);
}

void BuildingSite::ShowSite(bool shown) const {
    SetShown(m_insaat, shown);
}

void BuildingSite::PlayUpgradeParticle() const {
    if (engine::ParticleSystem* particle = m_buyAndUpgradeParticle.Get()) particle->Play();
}

engine::Routine BuildingSite::ShowNameSign(bool state, const std::string& name) const {
    // The handle is copied before the wait, so the hiding below needs nothing from the site, and a
    // group destroyed meanwhile comes back as null.
    engine::Handle<engine::UiGroup> group = m_buildNameCanvasGroup;
    ChangePanelState(group.Get(), state);
    if (engine::Label* label = m_buildName.Get()) label->SetText(name);
    co_await engine::WaitSeconds(NAME_SIGN_SECONDS);
    ChangePanelState(group.Get(), false);
}

}  // namespace TRUV
