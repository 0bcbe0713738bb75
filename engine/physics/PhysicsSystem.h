#pragma once
// The physics step (stage 2 of the frame, once per fixed step after the physics-step callbacks):
// dynamic rigid bodies advance by their velocity and are pushed out of the solid colliders they
// entered, then trigger contacts are compared with the last step's and reported. Only colliders
// that moved or changed get their world shapes recomputed, and each body collider is tested
// against its neighbours on a grid (BroadPhase), never against every collider.
//
// Push-out keeps a walking body on the ground: against a wall-like surface it moves the body
// sideways only; only a floor-like surface (the ground it sank into) lifts it.
//
// Reporting, per step: first every exit, then every enter, then every stay; a contact's first
// step reports its enter and then its stay, so stay comes once per step while overlapping. Each
// report goes to every behaviour of the collider's object (and of its body's object, when that
// is another), disabled ones included, so they can switch themselves on; the argument is the
// other collider. A pair counts when at least one collider is a trigger, at least one has a
// rigid body, and they do not share a body. A collider that leaves the world (switched off,
// its object switched off or destroyed) ends its contacts at once, with exits to the sides still
// in the world; callbacks may destroy anything, including the objects being reported.

#include "engine/EngineSystem.h"
#include "engine/physics/BroadPhase.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class RigidBody;

class PhysicsSystem final : public EngineSystem, private TransformWatcher {
public:
    PhysicsSystem() = default;
    ~PhysicsSystem() override = default;

    void FixedStep(float dt) override;
    // Contacts end silently when the whole scene goes: no exits reach objects being torn down.
    void OnSceneTeardown() override;

    // Colliders and bodies join while enabled on an active object (they call these themselves).
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);

    size_t ColliderCount() const { return m_colliders.size(); }
    size_t BodyCount() const { return m_bodies.size(); }
    // Trigger contacts in progress after the last step.
    size_t ContactCount() const { return m_contacts.size(); }
    bool IsTouching(const Collider& a, const Collider& b) const;
    // The collider's shape is recomputed at the next step (its fields changed).
    void Queue(Collider& collider);

private:
    struct Contact {
        Collider* first;
        Collider* second;
        bool seen;
    };
    enum class Report { ENTER, STAY, EXIT };

    static uint64_t PairKey(const Collider& a, const Collider& b);
    static bool InWorld(const Collider& collider);
    void ResolveBody(Collider& collider) const;
    void ResolveAllBodies();
    void OnTransformMoved(Transform& transform) override;
    // Numbers the colliders and lists the body colliders after the list changed.
    void RebuildLists();
    void Integrate(float dt);
    // Recomputes the shapes of the queued colliders (those that moved, changed or joined).
    void UpdateShapes();
    void BuildGrids();
    enum class Wanted { SOLIDS, TRIGGERS, ALL };
    // The colliders of the wanted kind whose cells meet `index`'s bounds (grown by `margin`),
    // in list order.
    void Neighbours(uint32_t index, float margin, Wanted wanted, std::vector<uint32_t>& out);
    void PushOutOfSolids();
    void FindTriggerPairs();
    // Tells the behaviours of `self` about its contact with `other`.
    void Tell(Report report, Collider& self, Collider& other);
    void TellBoth(Report report, Contact contact);

    std::vector<Collider*> m_colliders;
    std::vector<RigidBody*> m_bodies;
    std::vector<Contact> m_contacts;
    std::unordered_map<uint64_t, size_t> m_contactIndex;
    bool m_bodiesDirty = false;
    bool m_listsDirty = true;
    // The colliders on each watched transform, those queued for a new shape, and those whose
    // shape comes from a mesh that may change under them.
    std::unordered_map<const Transform*, std::vector<Collider*>> m_byTransform;
    std::vector<Collider*> m_queue;
    std::vector<Collider*> m_sourceWatchers;
    // Colliders without a body sit on grids rebuilt only when one of them changes; the body
    // colliders' grids are rebuilt every step. Each has one grid of solids and one of triggers
    // (index 1), so a crowd of solid bodies never meets itself.
    BroadPhase m_staticGrids[2];
    BroadPhase m_bodyGrids[2];
    bool m_staticDirty = true;
    std::vector<uint32_t> m_bodyColliders;  // indices into m_colliders, ascending
    std::vector<uint32_t> m_offGrid;        // still colliders that moved since their grids were built
    int m_stepsSinceOffGrid = 0;
    std::vector<uint32_t> m_stamps;
    uint32_t m_stamp = 0;
    std::vector<uint32_t> m_candidates;
    // Scratch for one step's reports, kept to avoid allocating every step.
    std::vector<Contact> m_exits;
    std::vector<Contact> m_enters;
    std::vector<Contact> m_stays;
};

}  // namespace engine
