#pragma once
// A sphere of `radius` around `center`; a scaled object scales it by its largest axis scale.
// Content fields: `isTrigger`, `center`, `radius`.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    float GetRadius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        ShapeChanged();
    }

    WorldShape ComputeWorldShape() const override;
    void VisitFields(FieldVisitor& v) override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
