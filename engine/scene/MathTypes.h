#pragma once
// The vector and quaternion types of the engine, with the rotation helpers the game expects:
// y is up, +z is forward, Euler angles are degrees applied z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 VEC3_FORWARD{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 VEC3_UP{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 VEC3_RIGHT{1.0f, 0.0f, 0.0f};

inline Quat QuatIdentity() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Degrees, applied z first, then x, then y.
Quat QuatFromEuler(const Vec3& degrees);
// The Euler angles (degrees, each in [0, 360)) that QuatFromEuler turns back into q.
Vec3 EulerFromQuat(const Quat& q);
// The rotation whose forward is `direction` and whose up is as close to `up` as it allows.
Quat QuatLookRotation(const Vec3& direction, const Vec3& up = VEC3_UP);

}  // namespace engine
