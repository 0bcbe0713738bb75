#pragma once
// Copies of templates and of live objects. The copy is built whole, its references bound, its
// components checked, and only then do its behaviours wake (Awake, OnEnable) - all before the
// call returns. Without a parent the copy is a root object of the parent's or current scene.
// A content error leaves nothing behind and throws ContentError. Destroying is the scene's.

#include "engine/content/TemplateRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Scene;
class Template;

GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent = nullptr);
// Places the copy's root at a world position and rotation before it wakes.
GameObject* Instantiate(const TemplateRef& tmpl, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
// The root's T of the copy of a template that carries one (checked when the field loaded).
template <class T>
T* Instantiate(const TemplateOf<T>& tmpl, Transform* parent = nullptr);
template <class T>
T* Instantiate(const TemplateOf<T>& tmpl, const Vec3& position, const Quat& rotation,
               Transform* parent = nullptr);

// A copy of a live object and its descendants: the fields of every component as they are now.
// References inside the original's tree point into the copy; references outside stay as they
// are. Without a parent the copy keeps the original's world position and rotation; with one it
// keeps the original's local values under the new parent.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
// The copy's counterpart of `original` (a component of the copied object).
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T& original, Transform* parent = nullptr);

// The component at `index` among the components of `object`, for finding a copy's counterpart.
Component* ComponentAt(const GameObject& object, size_t index);
size_t IndexOfComponent(const GameObject& object, const Component& component);

template <class T>
T* Instantiate(const TemplateOf<T>& tmpl, Transform* parent) {
    return Instantiate(static_cast<const TemplateRef&>(tmpl), parent)->template GetComponent<T>();
}

template <class T>
T* Instantiate(const TemplateOf<T>& tmpl, const Vec3& position, const Quat& rotation, Transform* parent) {
    return Instantiate(static_cast<const TemplateRef&>(tmpl), position, rotation, parent)
        ->template GetComponent<T>();
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T& original, Transform* parent) {
    const size_t index = IndexOfComponent(original.GetGameObject(), original);
    GameObject* copy = Instantiate(original.GetGameObject(), parent);
    return static_cast<T*>(ComponentAt(*copy, index));
}

}  // namespace engine
