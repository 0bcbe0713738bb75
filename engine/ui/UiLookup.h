#pragma once
// Finds an interface component on an object by its registered type name. The interface walks its
// trees every frame, so it compares names instead of casting through the class hierarchy.

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
T* FindUi(const GameObject& object) {
    for (const auto& c : object.Components())
        if (c->TypeName() == T::TYPE_NAME && c->IsAlive()) return static_cast<T*>(c.get());
    return nullptr;
}

// The interface component on the object's parent, or nullptr.
template <class T>
T* FindUiOnParent(const GameObject& object) {
    const Transform* parent = object.GetTransform().GetParent();
    return parent ? FindUi<T>(parent->GetGameObject()) : nullptr;
}

}  // namespace engine
