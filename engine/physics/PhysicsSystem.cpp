#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
// Resolving against several solids can push a body back into one it already left.
constexpr int PUSH_OUT_PASSES = 3;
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
    ResolveBody(collider);
    m_colliders.push_back(&collider);
}

void PhysicsSystem::OnSceneTeardown() {
    m_contacts.clear();
    m_contactIndex.clear();
}

void PhysicsSystem::RemoveCollider(Collider& collider) {
    std::erase(m_colliders, &collider);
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
}

void PhysicsSystem::FixedStep(float dt) {
    if (m_bodiesDirty) ResolveAllBodies();
    Integrate(dt);
    for (Collider* c : m_colliders) c->m_shape = c->ComputeWorldShape();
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

void PhysicsSystem::PushOutOfSolids() {
    for (int pass = 0; pass < PUSH_OUT_PASSES; ++pass) {
        bool moved = false;
        for (Collider* c : m_colliders) {
            RigidBody* body = c->m_body;
            if (!body || body->m_isKinematic || c->m_isTrigger) continue;
            for (Collider* other : m_colliders) {
                if (other == c || other->m_isTrigger || other->m_body == body) continue;
                Penetration p;
                if (!FindPenetration(c->m_shape, other->m_shape, p)) continue;
                // Two dynamic bodies share the correction; anything else holds its ground.
                const bool shared = other->m_body && !other->m_body->m_isKinematic;
                const Vec3 delta = p.normal * (shared ? p.depth * 0.5f : p.depth);
                body->GetTransform().SetPosition(body->GetTransform().GetPosition() + delta);
                for (Collider* mate : m_colliders)
                    if (mate->m_body == body) mate->m_shape.Translate(delta);
                moved = true;
            }
        }
        if (!moved) break;
    }
}

void PhysicsSystem::FindTriggerPairs() {
    m_exits.clear();
    m_enters.clear();
    m_stays.clear();
    for (Contact& c : m_contacts) c.seen = false;
    const size_t n = m_colliders.size();
    for (size_t i = 0; i < n; ++i) {
        Collider* a = m_colliders[i];
        if (!a->m_body) continue;
        for (size_t j = 0; j < n; ++j) {
            Collider* b = m_colliders[j];
            // Pairs of two bodies are visited once, from the earlier collider.
            if (j == i || (b->m_body && j < i)) continue;
            if (!a->m_isTrigger && !b->m_isTrigger) continue;
            if (a->m_body == b->m_body) continue;
            Penetration p;
            if (!FindPenetration(a->m_shape, b->m_shape, p)) continue;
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
    // Components are only ever added, so their counts tell when the cached list is stale.
    const size_t key =
        object.Components().size() * 65537u + (bodyObject ? bodyObject->Components().size() + 1 : 0);
    if (key != self.m_receiverKey) {
        self.m_receivers.clear();
        for (GameObject* holder : {&object, bodyObject}) {
            if (!holder) continue;
            for (const auto& component : holder->Components())
                if (auto* b = dynamic_cast<Behaviour*>(component.get())) self.m_receivers.push_back(b);
        }
        self.m_receiverKey = key;
    }
    // Copied: a callback may add components, which refreshes the cache under us.
    const std::vector<Behaviour*> receivers = self.m_receivers;
    for (Behaviour* b : receivers) {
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
