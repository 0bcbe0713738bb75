/*
 * Converts between a type-erased handle and the object it refers to, so code holding a
 * ReferenceSlot can read or rebind the field without knowing its type.
 */
#pragma once
// The handle adapters behind ReferenceSlot; kept apart so FieldVisitor.h needs no GameObject.

#include "engine/scene/GameObject.h"

namespace engine::detail {

template <class T>
GameObject* GetReferencedObject(const void* handle) {
    const auto& h = *static_cast<const Handle<T>*>(handle);
    if constexpr (std::is_same_v<T, GameObject>)
        return h.Get();
    else
        return h ? &h->GetGameObject() : nullptr;
}

template <class T>
bool SetReferencedObject(void* handle, GameObject* target) {
    auto& h = *static_cast<Handle<T>*>(handle);
    if (!target) {
        h.Reset();
        return true;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        h = HandleOf(*target);
        return true;
    } else {
        T* component = target->GetComponent<T>();
        // A missing component leaves the handle as it was; clearing it takes a null target.
        if (!component) return false;
        h = HandleOf(*component);
        return true;
    }
}

}  // namespace engine::detail
