#include "engine/ui/UiShowWhile.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool IsGroupShown(const GameObject& object) {
    return object.ActiveInHierarchy() && GroupStateOf(object).alpha > 0.5f;
}

bool UiShowWhile::AnyShown(const std::vector<std::string>& paths) const {
    const Scene& scene = GetGameObject().GetScene();
    for (const std::string& path : paths)
        if (const GameObject* object = scene.Find(path); object && IsGroupShown(*object)) return true;
    return false;
}

bool UiShowWhile::Allowed() const {
    const bool wanted = m_shownWhile.empty() || AnyShown(m_shownWhile);
    return wanted && !AnyShown(m_hiddenWhile);
}

void UiShowWhile::Apply() {
    UiGroup* group = GetGameObject().GetComponent<UiGroup>();
    if (!group) return;
    group->SetAlpha(Allowed() ? 1.0f : 0.0f);
}

void UiShowWhile::VisitFields(FieldVisitor& v) {
    v.Field("shownWhile", m_shownWhile);
    v.Field("hiddenWhile", m_hiddenWhile);
}

}  // namespace engine
