#pragma once
// Base of the volumes the physics step tests: a trigger flag, a centre in the object's local
// space, and the rigid body it moves with (found on the object or a parent). A collider takes
// part while it is enabled on an active object; switching it off ends its trigger contacts at
// once, with exit callbacks to the sides still in the world.
//
// Content fields shared by every kind: `isTrigger` (bool), `center` (local offset).

#include "engine/graphics/Mesh.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"

#include <cstdint>
#include <vector>

namespace engine {

class PhysicsSystem;
class RigidBody;

class Collider : public Behaviour {
public:
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool trigger) {
        m_isTrigger = trigger;
        ShapeChanged();  // it moves to the other grid
    }
    const Vec3& GetCenter() const { return m_center; }
    void SetCenter(const Vec3& center) {
        m_center = center;
        ShapeChanged();
    }

    // The body this collider moves with, or nullptr for a static collider.
    RigidBody* GetAttachedBody() const { return m_body; }
    // The volume under the object's current world transform (position, rotation and scale).
    virtual WorldShape ComputeWorldShape() const = 0;
    // The point of the collider nearest to a world point; the point itself when inside.
    virtual Vec3 ClosestPoint(const Vec3& worldPoint) const;
    // World-space bounds under the current transform.
    Bounds GetBounds() const;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // A kind whose shape comes from outside its fields and transform (a mesh) asks to be asked.
    explicit Collider(bool watchesSource) : m_watchesSource(watchesSource) {}

    // Setters of the shape's own fields call this; moves are seen through the transform.
    void ShapeChanged();
    // True when something the shape is made from changed outside the transform and the fields.
    virtual bool ShapeSourceChanged() const { return false; }

    bool m_isTrigger = false;
    Vec3 m_center{0.0f};

private:
    friend class PhysicsSystem;
    PhysicsSystem* m_system = nullptr;
    RigidBody* m_body = nullptr;
    // The behaviours told of this collider's contacts, refreshed when components are added.
    std::vector<Behaviour*> m_receivers;
    size_t m_receiverKey = static_cast<size_t>(-1);
    // The shape the physics step uses, recomputed only when the collider is queued for it (it
    // moved, changed or joined), so colliders that did not move keep theirs.
    WorldShape m_shape;
    bool m_queued = false;
    uint32_t m_index = 0;  // place in the system's list
    bool m_watchesSource = false;
    // A collider without a body that moved since the grids of still colliders were built: it is
    // looked up on the per-step grid until they are rebuilt.
    bool m_offGrid = false;
};

// Helpers for the collider kinds: scale lengths of the world matrix's axes.
Vec3 AxisScales(const Mat4& localToWorld);

}  // namespace engine
