/*
 * Takes the world matrix apart into a centre, three axis directions and half extents, so that the
 * box is described in world space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace engine {

WorldShape BoxCollider::ComputeWorldShape() const {
    const Mat4 m = GetTransform().LocalToWorldMatrix();
    const Vec3 scales = AxisScales(m);
    WorldShape shape;
    shape.kind = WorldShape::BOX;
    shape.center = Vec3(m * Vec4(m_center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        const Vec3 column(m[i]);
        // An axis scaled to nothing gets a zero direction, since dividing by its length would not
        // give finite numbers.
        shape.axes[static_cast<size_t>(i)] = scales[i] > 1e-12f ? column / scales[i] : Vec3(0.0f);
        // A size of 2 under a scale of 3 gives 2 * 0.5 * 3 = 3; a negative size counts as
        // positive.
        shape.half[i] = std::abs(m_size[i]) * 0.5f * scales[i];
    }
    shape.UpdateBounds();
    return shape;
}

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("size", m_size);
}

}  // namespace engine
