/*
 * Links a collider to the physics system between OnEnable and OnDisable, the span in which changes
 * to its shape are queued there. Point and bounds queries compute the shape afresh, so they follow
 * the transform without waiting for a physics step.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

Vec3 AxisScales(const Mat4& m) {
    return Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
}

Vec3 Collider::ClosestPoint(const Vec3& worldPoint) const {
    WorldShape shape = ComputeWorldShape();
    return ClosestPointOnShape(shape, worldPoint);
}

Bounds Collider::GetBounds() const {
    return ComputeWorldShape().bounds;
}

// While disabled m_system is null and nothing is queued.
void Collider::ShapeChanged() {
    if (m_system) m_system->Queue(*this);
}

void Collider::VisitFields(FieldVisitor& v) {
    // Whoever visits may write the fields.
    ShapeChanged();
    v.Field("isTrigger", m_isTrigger);
    v.Field("center", m_center);
}

void Collider::OnEnable() {
    // Without a current engine the collider stays unlinked, and OnDisable then has nothing to
    // remove.
    if (!Engine::HasCurrent()) return;
    m_system = Engine::Current().GetSystem<PhysicsSystem>();
    if (m_system) m_system->AddCollider(*this);
}

void Collider::OnDisable() {
    if (m_system) m_system->RemoveCollider(*this);
    m_system = nullptr;
}

}  // namespace engine
