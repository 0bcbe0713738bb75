#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
// Resolving against several solids can push a body back into one it already left.
constexpr int PUSH_OUT_PASSES = 3;
// Body colliders stand on the grid this much larger than they are, so the small moves of the
// push-out do not carry them past the neighbours found before it.
constexpr float BODY_MARGIN = 0.25f;
// Still colliders that moved are looked up on the per-step grid; past this many, rebuilding the
// still colliders' grids is cheaper.
constexpr size_t MAX_OFF_GRID = 32;
// Once none has moved off for this many steps (a shaken tree at rest again), they go back.
constexpr int OFF_GRID_SETTLE_STEPS = 50;
// Surfaces whose normal is closer to vertical than 45 degrees are floors (or ceilings).
constexpr float FLOOR_NORMAL_Y = 0.7071f;

Bounds Grown(const Bounds& b, float margin) {
    return {b.min - Vec3(margin), b.max + Vec3(margin)};
}

// The move that takes a body out of a solid. Against a wall the way out is kept level, so a
// slanted contact (a low rock against a tall capsule) cannot raise a walking body step by step.
Vec3 PushOut(const Penetration& p, float depth) {
    if (std::abs(p.normal.y) >= FLOOR_NORMAL_Y) return p.normal * depth;
    const Vec3 level(p.normal.x, 0.0f, p.normal.z);
    const float length = glm::length(level);  // at least sin 45 degrees here
    return level / length * (depth / length);
}
}  // namespace

uint64_t PhysicsSystem::PairKey(const Collider& a, const Collider& b) {
    auto lo = static_cast<uint32_t>(std::min(a.GetInstanceID(), b.GetInstanceID()));
    auto hi = static_cast<uint32_t>(std::max(a.GetInstanceID(), b.GetInstanceID()));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

bool PhysicsSystem::InWorld(const Collider& collider) {
    const GameObject& object = collider.GetGameObject();
    return collider.IsAlive() && object.IsAlive() && object.ActiveInHierarchy();
}

void PhysicsSystem::AddCollider(Collider& collider) {
    if (std::find(m_colliders.begin(), m_colliders.end(), &collider) != m_colliders.end()) return;
    collider.m_system = this;
    collider.m_receiverKey = static_cast<size_t>(-1);
    collider.m_offGrid = false;
    ResolveBody(collider);
    m_colliders.push_back(&collider);
    Transform& transform = collider.GetTransform();
    m_byTransform[&transform].push_back(&collider);
    transform.SetWatcher(this);
    Queue(collider);
    m_listsDirty = true;
}

void PhysicsSystem::Queue(Collider& collider) {
    if (collider.m_queued) return;
    collider.m_queued = true;
    m_queue.push_back(&collider);
}

void PhysicsSystem::OnTransformMoved(Transform& transform) {
    const auto it = m_byTransform.find(&transform);
    if (it == m_byTransform.end()) return;
    for (Collider* c : it->second) Queue(*c);
}

void PhysicsSystem::RebuildLists() {
    m_bodyColliders.clear();
    m_sourceWatchers.clear();
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        Collider* c = m_colliders[i];
        c->m_index = static_cast<uint32_t>(i);
        if (c->m_body) m_bodyColliders.push_back(static_cast<uint32_t>(i));
        if (c->m_watchesSource) m_sourceWatchers.push_back(c);
    }
    if (m_stamps.size() < m_colliders.size()) m_stamps.resize(m_colliders.size(), m_stamp);
    m_listsDirty = false;
    m_staticDirty = true;
}

void PhysicsSystem::OnSceneTeardown() {
    m_contacts.clear();
    m_contactIndex.clear();
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    std::erase(m_colliders, &collider);
    Transform& transform = collider.GetTransform();
    if (const auto it = m_byTransform.find(&transform); it != m_byTransform.end()) {
        std::erase(it->second, &collider);
        if (it->second.empty()) {
            m_byTransform.erase(it);
            if (transform.GetWatcher() == this) transform.SetWatcher(nullptr);
        }
    }
    if (collider.m_queued) {
        std::erase(m_queue, &collider);
        collider.m_queued = false;
    }
    m_listsDirty = true;
    collider.m_system = nullptr;
    collider.m_body = nullptr;
    // Take the contacts out first: the exit callbacks may remove further colliders.
    std::vector<Contact> ending;
    for (const Contact& c : m_contacts)
        if (c.first == &collider || c.second == &collider) ending.push_back(c);
    if (ending.empty()) return;
    std::erase_if(m_contacts,
                  [&](const Contact& c) { return c.first == &collider || c.second == &collider; });
    m_contactIndex.clear();
    for (size_t i = 0; i < m_contacts.size(); ++i)
        m_contactIndex[PairKey(*m_contacts[i].first, *m_contacts[i].second)] = i;
    for (const Contact& c : ending) TellBoth(Report::EXIT, c);
}

void PhysicsSystem::AddBody(RigidBody& body) {
    if (std::find(m_bodies.begin(), m_bodies.end(), &body) != m_bodies.end()) return;
    body.m_system = this;
    m_bodies.push_back(&body);
    m_bodiesDirty = true;
}

void PhysicsSystem::RemoveBody(RigidBody& body) {
    std::erase(m_bodies, &body);
    body.m_system = nullptr;
    for (Collider* c : m_colliders)
        if (c->m_body == &body) c->m_body = nullptr;
    m_bodiesDirty = true;
}

bool PhysicsSystem::IsTouching(const Collider& a, const Collider& b) const {
    return m_contactIndex.contains(PairKey(a, b));
}

void PhysicsSystem::ResolveBody(Collider& collider) const {
    collider.m_body = nullptr;
    for (const Transform* t = &collider.GetTransform(); t; t = t->GetParent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            auto* body = dynamic_cast<RigidBody*>(component.get());
            if (body && body->m_system == this) {
                collider.m_body = body;
                return;
            }
        }
    }
}

void PhysicsSystem::ResolveAllBodies() {
    for (Collider* c : m_colliders) {
        ResolveBody(*c);
        c->m_receiverKey = static_cast<size_t>(-1);
    }
    m_bodiesDirty = false;
    m_listsDirty = true;
}

void PhysicsSystem::FixedStep(float dt) {
    if (m_bodiesDirty) ResolveAllBodies();
    Integrate(dt);
    if (m_listsDirty) RebuildLists();
    UpdateShapes();
    BuildGrids();
    PushOutOfSolids();
    FindTriggerPairs();

    // Exits first, so leaving one zone and entering the next in one step reads in that order.
    for (const Contact& c : m_exits) TellBoth(Report::EXIT, c);
    for (const Contact& c : m_enters) TellBoth(Report::ENTER, c);
    for (const Contact& c : m_stays) TellBoth(Report::STAY, c);
}

void PhysicsSystem::Integrate(float dt) {
    for (RigidBody* body : m_bodies) {
        if (body->m_isKinematic || body->m_velocity == Vec3(0.0f)) continue;
        Transform& t = body->GetTransform();
        t.SetPosition(t.GetPosition() + body->m_velocity * dt);
    }
}

void PhysicsSystem::UpdateShapes() {
    for (Collider* c : m_sourceWatchers)
        if (c->ShapeSourceChanged()) Queue(*c);
    // Computing a shape reads its transform's matrix, which lets the next move be told.
    for (Collider* c : m_queue) {
        c->m_queued = false;
        c->m_shape = c->ComputeWorldShape();
        if (!c->m_body && !m_staticDirty && !c->m_offGrid) {
            c->m_offGrid = true;
            m_offGrid.push_back(c->m_index);
            m_stepsSinceOffGrid = 0;
        }
    }
    m_queue.clear();
    ++m_stepsSinceOffGrid;
    if (m_offGrid.size() > MAX_OFF_GRID ||
        (!m_offGrid.empty() && m_stepsSinceOffGrid > OFF_GRID_SETTLE_STEPS))
        m_staticDirty = true;
}

void PhysicsSystem::BuildGrids() {
    if (m_staticDirty) {
        for (BroadPhase& grid : m_staticGrids) grid.Clear();
        for (size_t i = 0; i < m_colliders.size(); ++i) {
            Collider* c = m_colliders[i];
            c->m_offGrid = false;
            if (!c->m_body)
                m_staticGrids[c->m_isTrigger ? 1 : 0].Add(static_cast<uint32_t>(i), c->m_shape.bounds);
        }
        for (BroadPhase& grid : m_staticGrids) grid.Build();
        m_offGrid.clear();
        m_staticDirty = false;
    }
    for (BroadPhase& grid : m_bodyGrids) grid.Clear();
    for (const std::vector<uint32_t>* list : {&m_bodyColliders, &m_offGrid}) {
        for (uint32_t i : *list) {
            const Collider* c = m_colliders[i];
            m_bodyGrids[c->m_isTrigger ? 1 : 0].Add(i, Grown(c->m_shape.bounds, BODY_MARGIN));
        }
    }
    for (BroadPhase& grid : m_bodyGrids) grid.Build();
}

void PhysicsSystem::Neighbours(uint32_t index, float margin, Wanted wanted, std::vector<uint32_t>& out) {
    out.clear();
    if (++m_stamp == 0) {
        std::fill(m_stamps.begin(), m_stamps.end(), 0u);
        m_stamp = 1;
    }
    m_stamps[index] = m_stamp;
    const Bounds bounds = Grown(m_colliders[index]->m_shape.bounds, margin);
    auto wants = [&](int trigger) {
        return wanted == Wanted::ALL || (wanted == Wanted::TRIGGERS) == (trigger == 1);
    };
    // A moved still collider may also come up where it stood before: the narrow phase, which
    // reads its current shape, turns that one away.
    for (int trigger = 0; trigger < 2; ++trigger) {
        if (!wants(trigger)) continue;
        m_bodyGrids[trigger].Query(bounds, m_stamps, m_stamp, out);
        m_staticGrids[trigger].Query(bounds, m_stamps, m_stamp, out);
    }
    // The order every collider was once tested in, so reports come in the same order.
    std::sort(out.begin(), out.end());
}

void PhysicsSystem::PushOutOfSolids() {
    bool movedAny = false;
    for (int pass = 0; pass < PUSH_OUT_PASSES; ++pass) {
        bool moved = false;
        for (uint32_t i : m_bodyColliders) {
            Collider* c = m_colliders[i];
            RigidBody* body = c->m_body;
            if (body->m_isKinematic || c->m_isTrigger) continue;
            Neighbours(i, BODY_MARGIN, Wanted::SOLIDS, m_candidates);
            for (uint32_t j : m_candidates) {
                Collider* other = m_colliders[j];
                if (other->m_isTrigger || other->m_body == body) continue;
                Penetration p;
                if (!FindPenetration(c->m_shape, other->m_shape, p)) continue;
                // Two dynamic bodies share the correction; anything else holds its ground.
                const bool shared = other->m_body && !other->m_body->m_isKinematic;
                const Vec3 delta = PushOut(p, shared ? p.depth * 0.5f : p.depth);
                body->GetTransform().SetPosition(body->GetTransform().GetPosition() + delta);
                for (uint32_t k : m_bodyColliders)
                    if (m_colliders[k]->m_body == body) m_colliders[k]->m_shape.Translate(delta);
                moved = true;
            }
        }
        movedAny = movedAny || moved;
        if (!moved) break;
    }
    // The trigger search below reads the body grid: it must know where the bodies ended up.
    if (movedAny) BuildGrids();
}

void PhysicsSystem::FindTriggerPairs() {
    m_exits.clear();
    m_enters.clear();
    m_stays.clear();
    for (Contact& c : m_contacts) c.seen = false;
    for (uint32_t i : m_bodyColliders) {
        Collider* a = m_colliders[i];
        // A pair needs a trigger: a solid collider looks only among the triggers.
        Neighbours(i, 0.0f, a->m_isTrigger ? Wanted::ALL : Wanted::TRIGGERS, m_candidates);
        for (uint32_t j : m_candidates) {
            Collider* b = m_colliders[j];
            // Pairs of two bodies are visited once, from the earlier collider.
            if (b->m_body && j < i) continue;
            if (!a->m_isTrigger && !b->m_isTrigger) continue;
            if (a->m_body == b->m_body) continue;
            if (!ShapesOverlap(a->m_shape, b->m_shape)) continue;
            const uint64_t key = PairKey(*a, *b);
            if (auto it = m_contactIndex.find(key); it != m_contactIndex.end()) {
                m_contacts[it->second].seen = true;
            } else {
                m_contactIndex[key] = m_contacts.size();
                m_contacts.push_back({a, b, true});
                m_enters.push_back(m_contacts.back());
            }
        }
    }
    for (const Contact& c : m_contacts) (c.seen ? m_stays : m_exits).push_back(c);
    if (!m_exits.empty()) {
        std::erase_if(m_contacts, [](const Contact& c) { return !c.seen; });
        m_contactIndex.clear();
        for (size_t i = 0; i < m_contacts.size(); ++i)
            m_contactIndex[PairKey(*m_contacts[i].first, *m_contacts[i].second)] = i;
    }
}

void PhysicsSystem::TellBoth(Report report, Contact contact) {
    // A callback earlier in the step may have ended the contact (taking a collider out of the
    // world, even if it came back since); its exit went out at that moment.
    auto stale = [&] { return report != Report::EXIT && !IsTouching(*contact.first, *contact.second); };
    if (stale()) return;
    if (InWorld(*contact.first)) Tell(report, *contact.first, *contact.second);
    if (stale()) return;
    if (InWorld(*contact.second)) Tell(report, *contact.second, *contact.first);
}

void PhysicsSystem::Tell(Report report, Collider& self, Collider& other) {
    GameObject& object = self.GetGameObject();
    GameObject* bodyObject = self.m_body ? &self.m_body->GetGameObject() : nullptr;
    if (bodyObject == &object) bodyObject = nullptr;
    // Components are only ever added, so their counts tell when the cached list is stale. It
    // keeps the behaviours that have a trigger callback: the others would be told for nothing.
    const size_t key =
        object.Components().size() * 65537u + (bodyObject ? bodyObject->Components().size() + 1 : 0);
    if (key != self.m_receiverKey) {
        constexpr uint32_t ANY_TRIGGER = Behaviour::CALLBACK_TRIGGER_ENTER |
                                         Behaviour::CALLBACK_TRIGGER_STAY | Behaviour::CALLBACK_TRIGGER_EXIT;
        self.m_receivers.clear();
        for (GameObject* holder : {&object, bodyObject}) {
            if (!holder) continue;
            for (const auto& component : holder->Components())
                if (auto* b = dynamic_cast<Behaviour*>(component.get());
                    b && (b->CallbackMask() & ANY_TRIGGER))
                    self.m_receivers.push_back(b);
        }
        self.m_receiverKey = key;
    }
    const uint32_t wanted = report == Report::ENTER  ? Behaviour::CALLBACK_TRIGGER_ENTER
                            : report == Report::STAY ? Behaviour::CALLBACK_TRIGGER_STAY
                                                     : Behaviour::CALLBACK_TRIGGER_EXIT;
    // Copied: a callback may add components, which refreshes the cache under us. Few objects have
    // more than a couple of listeners, so the copy usually stays on the stack.
    std::array<Behaviour*, 8> few{};
    std::vector<Behaviour*> many;
    size_t count = 0;
    for (Behaviour* b : self.m_receivers)
        if (b->CallbackMask() & wanted) ++count;
    if (count == 0) return;
    Behaviour** receivers = few.data();
    if (count > few.size()) {
        many.resize(count);
        receivers = many.data();
    }
    size_t n = 0;
    for (Behaviour* b : self.m_receivers)
        if (b->CallbackMask() & wanted) receivers[n++] = b;
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = receivers[i];
        if (!b->IsAlive() || !b->GetGameObject().ActiveInHierarchy()) continue;
        switch (report) {
            case Report::ENTER:
                b->OnTriggerEnter(other);
                break;
            case Report::STAY:
                b->OnTriggerStay(other);
                break;
            case Report::EXIT:
                b->OnTriggerExit(other);
                break;
        }
    }
}

}  // namespace engine
