#pragma once
// Small helpers of the rock tool: an element-wise checked copy, clearing an object's children,
// and the vector and quaternion shorthands the generator uses.

#include "engine/scene/MathTypes.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {
class Transform;
}

namespace TRUV::Extensions {

// dst[dstOffset + i] = src[srcOffset + i] for i < count; a count of 0 or less copies nothing.
// Throws std::out_of_range, copying nothing, when either range leaves its array.
template <class T>
void BlockCopy(std::span<const T> src, std::ptrdiff_t srcOffset, std::span<std::type_identity_t<T>> dst,
               std::ptrdiff_t dstOffset, std::ptrdiff_t count) {
    if (count <= 0) return;
    const auto fits = [count](std::ptrdiff_t offset, size_t size) {
        return offset >= 0 && static_cast<size_t>(offset) <= size &&
               static_cast<size_t>(count) <= size - static_cast<size_t>(offset);
    };
    if (!fits(srcOffset, src.size()) || !fits(dstOffset, dst.size()))
        throw std::out_of_range("BlockCopy of " + std::to_string(count) + " elements leaves its array");
    for (std::ptrdiff_t i = 0; i < count; ++i)
        dst[static_cast<size_t>(dstOffset + i)] = src[static_cast<size_t>(srcOffset + i)];
}

// Destroys every child's object, last child first.
void ClearChildren(engine::Transform& transform);
// (-x, -y, -z, w): the inverse of a unit quaternion only.
engine::Quat Inverse(const engine::Quat& q);
// (axis * sin(angle / 2), cos(angle / 2)), angle in radians; the axis is used as given.
engine::Quat Quaternion(float angle, const engine::Vec3& axis);
engine::Vec2 RadianToVector2(float radians);
engine::Vec2 DegreeToVector2(float degrees);
// Three independent uniform numbers in [-1, 1].
engine::Vec3 RandomVectorFloat();

}  // namespace TRUV::Extensions
