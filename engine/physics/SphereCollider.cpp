/*
 * Turns the sphere into a capsule whose two ends coincide, its radius taken from the largest axis
 * scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

WorldShape SphereCollider::ComputeWorldShape() const {
    const Mat4 m = GetTransform().LocalToWorldMatrix();
    const Vec3 scales = AxisScales(m);
    WorldShape shape;
    shape.kind = WorldShape::CAPSULE;
    shape.a = shape.b = Vec3(m * Vec4(m_center, 1.0f));
    // Radius 0.5 under scales (1, 2, 3) gives 1.5; a negative radius counts as positive.
    shape.radius = std::abs(m_radius) * std::max({scales.x, scales.y, scales.z});
    shape.UpdateBounds();
    return shape;
}

void SphereCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("radius", m_radius);
}

}  // namespace engine
