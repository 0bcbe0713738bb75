#pragma once
// What a building shows of itself in the scene while it is bought, built and raised: the model
// before purchase, the construction site and its animation, the two visual variants, the level sign,
// the time canvas of the countdowns, the level-up's particle, and the name sign the walls show. The handles
// are the building's editor fields (the building visits them under their own names); the variants are the
// building's MeshComponents list, read here. Every call is a no-op for a piece the building has not got (the
// campfire has no site).

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Label;
class ParticleSystem;
class UiGroup;
}  // namespace engine

namespace TRUV {

class MeshComponent;

class BuildingSite {
public:
    explicit BuildingSite(const std::vector<engine::Handle<MeshComponent>>& variants)
        : m_variants(variants) {}
    BuildingSite(const BuildingSite&) = delete;
    BuildingSite& operator=(const BuildingSite&) = delete;

    void ShowLevelSign(int recordLevel) const;
    void SetLeftTimeText(const std::string& text) const;
    void ShowLeftTimeCanvas(bool shown) const;
    // The text on the time canvas; empty without one.
    std::string LeftTimeText() const;
    void SetMeshShown(size_t index, bool shown) const;
    void FireSiteTrigger(std::string_view trigger) const;
    // The construction site alone, in place of the model before purchase and both variants, playing
    // `trigger`.
    void ShowConstructionSite(std::string_view trigger) const;
    // Variant 0 for levels up to 3, variant 1 above.
    void ShowVariantOf(int recordLevel) const;
    void ShowBeforeBoughtModel(bool shown) const;
    void ShowSite(bool shown) const;
    void PlayUpgradeParticle() const;
    // The name sign shown (or hidden) by a fade, with `name`, and hidden after 0.5 s; a routine of
    // whoever starts it, which touches the site no more once it waits.
    engine::Routine ShowNameSign(bool state, const std::string& name) const;

    engine::Handle<engine::GameObject> m_tabelaObject;
    engine::Handle<engine::Label> m_levelText;
    engine::Handle<engine::GameObject> m_leftTimeCanvas;
    engine::Handle<engine::Label> m_leftTimeText;
    engine::Handle<engine::GameObject> m_insaat;
    engine::Handle<engine::GameObject> m_beforeBoughtModel;
    engine::Handle<engine::ParticleSystem> m_buyAndUpgradeParticle;
    engine::Handle<engine::UiGroup> m_buildNameCanvasGroup;
    engine::Handle<engine::Label> m_buildName;

private:
    const std::vector<engine::Handle<MeshComponent>>& m_variants;
};

}  // namespace TRUV
