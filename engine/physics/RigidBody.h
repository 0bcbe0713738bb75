#pragma once
// Makes an object (with the colliders on it and its children) move under physics: each physics
// step a dynamic body advances by its velocity and is pushed out of solid colliders it entered.
// There is no gravity: bodies keep the height they are given (the game moves on flat ground),
// and solid ground only pushes a body that sinks into it. A kinematic body is left where game
// code or an agent puts it but still raises trigger contacts. Trigger contacts need a body on
// at least one of the two colliders.
// Content fields: `isKinematic` (bool).

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

class PhysicsSystem;

class RigidBody final : public Behaviour {
    ENGINE_COMPONENT(RigidBody)
public:
    const Vec3& GetVelocity() const { return m_velocity; }
    void SetVelocity(const Vec3& velocity) { m_velocity = velocity; }
    bool IsKinematic() const { return m_isKinematic; }
    void SetKinematic(bool kinematic) { m_isKinematic = kinematic; }

    void VisitFields(FieldVisitor& v) override { v.Field("isKinematic", m_isKinematic); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    PhysicsSystem* m_system = nullptr;
    Vec3 m_velocity{0.0f};
    bool m_isKinematic = false;
};

}  // namespace engine
