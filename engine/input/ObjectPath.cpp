/*
 * Finds scene objects by slash-separated names and tells whether they are visible. FindByPath
 * lists the whole scene, parents before children, keeps objects bearing the last name and checks
 * the earlier names among their ancestors; PickByPath then chooses one match, with IsShown as its
 * first preference.
 */
#include "engine/input/ObjectPath.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLookup.h"

namespace engine {

namespace {

void Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) Collect(child->GetGameObject(), out);
}

// The views point into `path`, which must outlive them. A path without a slash, even an empty one,
// gives one name, so names.back() is valid.
std::vector<std::string_view> Names(std::string_view path) {
    std::vector<std::string_view> names;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        names.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return names;
}

// Walks up from `object` for the earlier names, nearest first.
bool HasAncestors(const GameObject& object, const std::vector<std::string_view>& names) {
    const GameObject* below = &object;
    // The caller has matched the last name, so the climb starts with the one before it. Levels may
    // be skipped: "A/C" matches a C under a B under an A.
    for (size_t i = names.size() - 1; i-- > 0;) {
        const Transform* t = below->GetTransform().GetParent();
        while (t && t->GetGameObject().GetName() != names[i]) t = t->GetParent();
        if (!t) return false;
        below = &t->GetGameObject();
    }
    return true;
}

}  // namespace

std::vector<GameObject*> FindByPath(const Scene& scene, std::string_view path) {
    const std::vector<std::string_view> names = Names(path);
    std::vector<GameObject*> all;
    for (GameObject* root : scene.RootObjects()) Collect(*root, all);
    std::vector<GameObject*> matches;
    for (GameObject* object : all)
        if (object->GetName() == names.back() && HasAncestors(*object, names)) matches.push_back(object);
    return matches;
}

bool IsShown(const GameObject& object) {
    return object.ActiveInHierarchy() && GroupStateOf(object).alpha > 0.0f;
}

bool ShowsText(const GameObject& object, std::string_view text) {
    // A hidden object ends the search of its whole branch.
    if (!IsShown(object)) return false;
    if (const Label* label = FindUi<Label>(object);
        label && label->PlainText().find(text) != std::string::npos)
        return true;
    for (const Transform* child : object.GetTransform().Children())
        if (ShowsText(child->GetGameObject(), text)) return true;
    return false;
}

GameObject* PickByPath(const Scene& scene, std::string_view path) {
    const std::vector<GameObject*> matches = FindByPath(scene, path);
    // Shown matches come first, then active ones, then whatever matched, so a caller can tell a
    // hidden object from a missing one.
    for (GameObject* m : matches)
        if (IsShown(*m)) return m;
    for (GameObject* m : matches)
        if (m->ActiveInHierarchy()) return m;
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
