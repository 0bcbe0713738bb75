#pragma once
// An oriented box: `center` and `size` in the object's local space, so the object's rotation and
// scale (and its parents') turn and stretch it. Content fields: `isTrigger`, `center`, `size`.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    const Vec3& GetSize() const { return m_size; }
    void SetSize(const Vec3& size) {
        m_size = size;
        ShapeChanged();
    }

    WorldShape ComputeWorldShape() const override;
    void VisitFields(FieldVisitor& v) override;

private:
    Vec3 m_size{1.0f};
};

}  // namespace engine
