/*
 * Combines the groups above an object into one state. GroupStateOf collects enabled groups going
 * up the tree, then folds them from the outermost down with Then.
 */
#include "engine/ui/UiGroup.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UiLookup.h"

#include <algorithm>
#include <vector>

namespace engine {

void UiGroup::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void UiGroup::VisitFields(FieldVisitor& v) {
    v.Field("alpha", m_alpha);
    v.Field("interactable", m_interactable);
    v.Field("blocksRays", m_blocksRays);
    v.Field("ignoreParentGroups", m_ignoreParentGroups);
    if (v.IsReading()) m_alpha = std::clamp(m_alpha, 0.0f, 1.0f);
}

// Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a flag switched off stays off for groups
// further in unless one ignores its parents and starts afresh.
GroupState GroupState::Then(const UiGroup& group) const {
    if (!group.IsEnabled()) return *this;
    GroupState next = group.IgnoresParentGroups() ? GroupState{} : *this;
    next.alpha *= group.GetAlpha();
    next.interactable = next.interactable && group.IsInteractable();
    next.blocksRays = next.blocksRays && group.BlocksRays();
    return next;
}

GroupState GroupStateOf(const GameObject& object) {
    std::vector<const UiGroup*> groups;
    for (const Transform* t = &object.GetTransform(); t; t = t->GetParent()) {
        const UiGroup* group = FindUi<UiGroup>(t->GetGameObject());
        if (!group || !group->IsEnabled()) continue;
        groups.push_back(group);
        // Then would discard anything further out, so the walk can stop here.
        if (group->IgnoresParentGroups()) break;
    }
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = state.Then(**it);
    return state;
}

}  // namespace engine
