/*
 * Holds the components of one object and finds them by type on the object itself, below it or
 * above it in the transform tree. AddComponent builds a pooled component and hands it to
 * AddComponentInstance, which also accepts ready-made ones, so both routes end in the same
 * registration with the scene. Lookups test the dynamic type, so T may be a base class, and they
 * pass over components that are no longer alive.
 */
#pragma once
// A scene object: name, tag, layer, active flag, transform and components. Created and destroyed
// only through its Scene, which owns it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentPool.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    const std::string& GetLayer() const { return m_layer; }
    void SetLayer(std::string layer) { m_layer = std::move(layer); }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Scene& GetScene() const { return *m_scene; }
    Handle<GameObject> GetHandle() { return HandleOf(*this); }

    // Adds a component; a behaviour on an active object is woken before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Unlike the typed lookups, this list is unfiltered, so check IsAlive on its entries.
    const std::vector<ComponentPtr>& Components() const { return m_components; }
    // Takes ownership of a component made elsewhere (the content registry).
    Component* AddComponentInstance(ComponentPtr component, uint32_t callbacks);

private:
    friend class Scene;
    friend class Transform;
    void OnParentChanged();
    void RefreshActiveInHierarchy();

    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    std::string m_layer = "Default";
    bool m_activeSelf = true;
    // Cached result of m_activeSelf and the parent's own cached value; RefreshActiveInHierarchy
    // keeps it current.
    bool m_activeInHierarchy = true;
    bool m_keepOnLoad = false;
    // Declared before m_components, so the components are destroyed first, while the transform
    // still exists.
    Transform m_transform;
    std::vector<ComponentPtr> m_components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    ComponentPtr owned = ComponentPool<T>::Make(std::forward<Args>(args)...);
    T* raw = static_cast<T*>(owned.get());
    uint32_t callbacks = 0;
    // The mask is worked out from T here because the type is lost once the component is held as a
    // Component. A class overriding only Update gives 1 << 2 = 4; a component that is not a
    // Behaviour keeps 0.
    if constexpr (std::is_base_of_v<Behaviour, T>) callbacks = Behaviour::CallbacksOf<T>();
    AddComponentInstance(std::move(owned), callbacks);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
    return out;
}

// Depth first, starting with this object: a match here wins over one in a child, and a child's
// whole branch is searched before its next sibling. Without includeInactive, an inactive object
// ends the search of its branch.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : m_transform.Children())
        if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !m_activeInHierarchy) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const Transform* child : m_transform.Children())
        for (T* t : child->GetGameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, not its parent, and ignores active state on the way up to the root.
    for (const Transform* t = &m_transform; t; t = t->GetParent())
        if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
