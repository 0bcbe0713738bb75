#pragma once
// Alpha, interactivity and ray blocking for a whole subtree (a panel). Each applies to the object
// and everything below it, combined with the groups above (alphas multiply, the flags must all
// hold) unless ignoreParentGroups cuts the chain here. A group that is switched off counts as absent.
//
// Content fields: alpha (0..1), interactable, blocksRays, ignoreParentGroups.

#include "engine/scene/Behaviour.h"

namespace engine {

class UiGroup final : public Behaviour {
    ENGINE_COMPONENT(UiGroup)
public:
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRays() const { return m_blocksRays; }
    void SetBlocksRays(bool blocks) { m_blocksRays = blocks; }
    bool IgnoresParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    void VisitFields(FieldVisitor& v) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRays = true;
    bool m_ignoreParentGroups = false;
};

// What the groups above an element (and on it) add up to.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRays = true;

    // This state, then `group` on the next object down.
    GroupState Then(const UiGroup& group) const;
};

// The combined groups from the root down to the object itself.
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
