/*
 * Keeps an object's cached active state in step with its own flag and its parent's, and attaches
 * new components. SetActive and OnParentChanged both end in RefreshActiveInHierarchy, which works
 * from parent to children because each object reads its parent's cached result.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : m_scene(&scene), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

Transform& Component::GetTransform() const {
    return m_gameObject->GetTransform();
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    GetGameObject().GetScene().RefreshBehaviour(*this);
}

Component* GameObject::AddComponentInstance(ComponentPtr component, uint32_t callbacks) {
    Component* raw = component.get();
    // Set before registration, since waking a behaviour can run callbacks that ask for its object.
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    m_scene->RegisterComponent(*raw, callbacks);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active || !IsAlive()) return;
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_transform.GetParent();
    // An object with its own flag set under an inactive parent gets true && false, so it stays
    // inactive.
    const bool now = m_activeSelf && (!parent || parent->GetGameObject().ActiveInHierarchy());
    if (now != m_activeInHierarchy) {
        m_activeInHierarchy = now;
        // Components may be added by the callbacks; index rather than iterate.
        for (size_t i = 0; i < m_components.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(m_components[i].get())) m_scene->RefreshBehaviour(*b);
        if (!now)
            for (SceneListener* l : m_scene->m_listeners) l->OnObjectDeactivated(*this);
    }
    // Copied so callbacks that reparent objects during the recursion can't invalidate the loop.
    const std::vector<Transform*> children = m_transform.Children();
    for (Transform* child : children) child->GetGameObject().RefreshActiveInHierarchy();
}

}  // namespace engine
