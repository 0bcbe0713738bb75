/*
 * Reads the transform behind an object handle and copies a local pose between transforms.
 */
#pragma once
// Pose helpers the four visits share.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace TRUV {

// An empty handle gives null.
inline engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? &o->GetTransform() : nullptr;
}

// The two coincide in the world when they share a parent.
inline void CopyLocalPose(engine::Transform& to, const engine::Transform& from) {
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
}

}  // namespace TRUV
