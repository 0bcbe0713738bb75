/*
 * Implements the stateless angle, quaternion and random-vector helpers, and the one function that
 * changes a scene by destroying an object's children.
 */
#include "game/rocks/RockExtensions.h"

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <numbers>

namespace TRUV::Extensions {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

void ClearChildren(engine::Transform& transform) {
    engine::Scene& scene = transform.GetGameObject().GetScene();
    // Counting down keeps the indices still to come valid if a destroyed child leaves the list at
    // once.
    for (int i = transform.ChildCount() - 1; i >= 0; --i)
        scene.Destroy(&transform.GetChild(i)->GetGameObject());
}

Quat Inverse(const Quat& q) {
    return Quat(q.w, -q.x, -q.y, -q.z);
}

// A quarter turn about the unit y axis gives w and y of about 0.707 each, x and z 0.
Quat Quaternion(float angle, const Vec3& axis) {
    const Vec3 v = axis * std::sin(angle * 0.5f);
    return Quat(std::cos(angle * 0.5f), v.x, v.y, v.z);
}

Vec2 RadianToVector2(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 DegreeToVector2(float degrees) {
    return RadianToVector2(degrees * std::numbers::pi_v<float> / 180.0f);
}

Vec3 RandomVectorFloat() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return {x, y, z};
}

}  // namespace TRUV::Extensions
