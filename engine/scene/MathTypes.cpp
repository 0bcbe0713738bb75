/*
 * Converts between Euler degrees and quaternions and builds look rotations, all in one convention:
 * y * x * z, with the columns of a matrix being right, up and forward. EulerFromQuat undoes
 * QuatFromEuler up to equivalent angles, so a change to the order in one needs the same change in
 * the other.
 */
#include "engine/scene/MathTypes.h"

#include <cmath>

namespace engine {

namespace {
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 when 360 is added; this brings it back
    // to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat QuatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, VEC3_UP) * glm::angleAxis(r.x, VEC3_RIGHT) * glm::angleAxis(r.z, VEC3_FORWARD);
}

Vec3 EulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of Y * X * Z; read x from m[2][1] (row 1, column 2 in row-major terms).
    const glm::mat3 m = glm::mat3_cast(q);
    // Rounding can push the entry just past 1, where asin would give NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // At x = 90 only y - z shows: y = 30, z = 10 comes back as y = 20, z = 0.
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quat QuatLookRotation(const Vec3& direction, const Vec3& up) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return QuatIdentity();
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    // An up parallel to the direction gives no right axis, so another axis stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? VEC3_UP : VEC3_RIGHT, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
