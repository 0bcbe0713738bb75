/*
 * Switches this object's group between alpha 1 and 0 by looking at other objects, found by path
 * and remembered as handles.
 */
#include "engine/ui/UiShowWhile.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool IsGroupShown(const GameObject& object) {
    return object.ActiveInHierarchy() && GroupStateOf(object).alpha > 0.5f;
}

bool UiShowWhile::AnyShown(const Watched& watched) const {
    watched.found.resize(watched.paths.size());
    for (size_t i = 0; i < watched.paths.size(); ++i) {
        // A path that finds nothing stays unset and is tried again at the next call, so an object
        // created later is still picked up.
        if (watched.found[i].IsNone())
            if (GameObject* object = GetGameObject().GetScene().Find(watched.paths[i]))
                watched.found[i] = HandleOf(*object);
        if (const GameObject* object = watched.found[i].Get(); object && IsGroupShown(*object)) return true;
    }
    return false;
}

bool UiShowWhile::Allowed() const {
    // Without paths AnyShown is false, so the empty list needs its own test here; an empty
    // hiddenWhile simply hides nothing.
    const bool wanted = m_shownWhile.paths.empty() || AnyShown(m_shownWhile);
    return wanted && !AnyShown(m_hiddenWhile);
}

void UiShowWhile::Apply() {
    UiGroup* group = GetGameObject().GetComponent<UiGroup>();
    if (!group) return;
    group->SetAlpha(Allowed() ? 1.0f : 0.0f);
}

void UiShowWhile::VisitFields(FieldVisitor& v) {
    v.Field("shownWhile", m_shownWhile.paths);
    v.Field("hiddenWhile", m_hiddenWhile.paths);
}

}  // namespace engine
