/*
 * Reduces the capsule to a radius and the two ends of its inner segment in world space, from which
 * the bounds are updated.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Mat4 m = GetTransform().LocalToWorldMatrix();
    const Vec3 scales = AxisScales(m);
    // Content outside 0..2 falls back to the upright capsule rather than reading out of range.
    const int axis = m_direction >= 0 && m_direction <= 2 ? m_direction : 1;
    // The modulo picks the other two axes: for axis 1 they are 2 and 0.
    const float across = std::max(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
    WorldShape shape;
    shape.kind = WorldShape::CAPSULE;
    shape.radius = std::abs(m_radius) * across;
    // At least the radius, so a height below the diameter gives a sphere with both ends at the
    // centre. Unscaled, height 2 and radius 0.5 put the ends 1 - 0.5 = 0.5 from the centre.
    const float halfHeight = std::max(std::abs(m_height) * 0.5f * scales[axis], shape.radius);
    const Vec3 column(m[axis]);
    const Vec3 along = scales[axis] > 1e-12f ? column / scales[axis] : Vec3(0.0f);
    const Vec3 centre(m * Vec4(m_center, 1.0f));
    shape.a = centre - along * (halfHeight - shape.radius);
    shape.b = centre + along * (halfHeight - shape.radius);
    shape.UpdateBounds();
    return shape;
}

void CapsuleCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("radius", m_radius);
    v.Field("height", m_height);
    v.Field("direction", m_direction);
}

}  // namespace engine
