#pragma once
// A capsule around `center`: `height` end to end (caps included) along the local axis picked by
// `direction` (0 x, 1 y, 2 z) and `radius` around it. The axis's scale stretches the height, the
// larger of the other two scales the radius. Content fields: `isTrigger`, `center`, `radius`,
// `height`, `direction`.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    float GetRadius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        ShapeChanged();
    }
    float GetHeight() const { return m_height; }
    void SetHeight(float height) {
        m_height = height;
        ShapeChanged();
    }
    int32_t GetDirection() const { return m_direction; }
    void SetDirection(int32_t axis) {
        m_direction = axis;
        ShapeChanged();
    }

    WorldShape ComputeWorldShape() const override;
    void VisitFields(FieldVisitor& v) override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int32_t m_direction = 1;
};

}  // namespace engine
