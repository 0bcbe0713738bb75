/*
 * Moves an object along a navigation path, one frame at a time. SetDestination plans at once on a
 * built mesh and otherwise leaves m_needsPlan set for Step. Step first settles what changed since
 * the last frame (a new mesh, or an object moved from outside), then plans if due, then walks.
 * m_corners and m_remaining are derived from the corridor and must be refreshed whenever it moves.
 * Empty m_corners mean no path, while m_hasDestination outlives arrival, so a later push can plan
 * again.
 */
#include "engine/nav/NavAgent.h"

#include "engine/Engine.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

namespace {
// Further than this from where the agent last left its object means someone else moved it.
constexpr float MOVED_BY_HAND = 0.01f;
// The furthest push the corridor follows; a longer one (a villager set down somewhere else) is
// a new start, planned afresh rather than joined back to the old way.
constexpr float LONGEST_FOLLOWED_PUSH = 1.0f;

float Flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}
}  // namespace

void NavAgent::VisitFields(FieldVisitor& v) {
    v.Field("speed", m_speed);
    v.Field("stoppingDistance", m_stoppingDistance);
    v.Field("updateRotation", m_updateRotation);
}

void NavAgent::OnEnable() {
    if (!Engine::HasCurrent()) return;
    m_system = Engine::Current().GetSystem<NavSystem>();
    if (m_system) m_system->AddAgent(*this);
    // The object may move while the agent is off, so the first step must not compare against an
    // old m_lastSeen.
    m_seen = false;
}

void NavAgent::OnDisable() {
    if (m_system) m_system->RemoveAgent(*this);
    m_system = nullptr;
    ResetPath();
}

bool NavAgent::SetDestination(const Vec3& worldTarget) {
    if (!m_system || !IsActiveAndEnabled()) return false;
    m_destination = worldTarget;
    m_hasDestination = true;
    const NavMesh& mesh = m_system->GetMesh();
    if (!mesh.IsBuilt()) {
        m_corridor.Clear();
        m_corners.clear();
        m_remaining = 0.0f;
        m_needsPlan = true;
        return false;
    }
    const NavSystem::Stopwatch stopwatch(*m_system);
    return Plan(mesh, GetTransform().GetPosition());
}

void NavAgent::ResetPath() {
    m_hasDestination = false;
    m_needsPlan = false;
    m_partial = false;
    m_corridor.Clear();
    m_corners.clear();
    m_remaining = 0.0f;
    m_velocity = Vec3(0.0f);
}

bool NavAgent::Plan(const NavMesh& mesh, const Vec3& from) {
    if (m_system) {
        ++m_system->m_stats.plans;
        // Marks the plan as made on the current mesh; otherwise the next Step would drop the fresh
        // corridor as outdated.
        m_meshVersion = m_system->m_version;
    }
    // Cleared even if planning fails, so a failed search is not repeated every frame but waits for
    // a new destination, push or mesh.
    m_needsPlan = false;
    m_corners.clear();
    m_remaining = 0.0f;
    if (!m_corridor.Plan(mesh, from, m_destination)) {
        m_partial = true;
        return false;
    }
    m_partial = m_corridor.IsPartial();
    m_corridor.Corners(mesh, m_corners);
    m_remaining = PathLengthFrom(from);
    ArriveIfClose();
    return true;
}

float NavAgent::PathLengthFrom(const Vec3& position) const {
    if (m_corners.empty()) return 0.0f;
    // The first leg ignores height, as the object may stand off the surface. From (0, 1, 0)
    // through (3, 0, 4) to (3, 0, 10) the length is 5 + 6 = 11.
    float length = Flat(position, m_corners.front());
    for (size_t k = 1; k < m_corners.size(); ++k) length += glm::distance(m_corners[k - 1], m_corners[k]);
    return length;
}

void NavAgent::ArriveIfClose() {
    // The small slack lets a stopping distance of 0 be reached despite rounding.
    if (!m_corners.empty() && m_remaining > m_stoppingDistance + 1e-4f) return;
    m_corridor.Clear();
    m_corners.clear();
    m_remaining = 0.0f;
}

void NavAgent::Pushed(const NavMesh& mesh, const Vec3& from, const Vec3& to) {
    if (!m_hasDestination) return;
    if (HasPath() && Flat(from, to) <= LONGEST_FOLLOWED_PUSH && m_corridor.MoveStart(mesh, to)) {
        m_corridor.Corners(mesh, m_corners);
        m_remaining = PathLengthFrom(to);
        ArriveIfClose();
        return;
    }
    // Arrived, or pushed where the corridor does not reach.
    m_needsPlan = true;
}

void NavAgent::Step(const NavMesh& mesh, uint32_t meshVersion, float dt) {
    m_velocity = Vec3(0.0f);
    if (!mesh.IsBuilt()) return;
    const Vec3 position = GetTransform().GetPosition();
    if (meshVersion != m_meshVersion) {
        // The corridor's polygons belonged to the old mesh.
        m_meshVersion = meshVersion;
        m_corridor.Clear();
        m_corners.clear();
        if (m_hasDestination) m_needsPlan = true;
    } else if (m_seen && glm::distance(position, m_lastSeen) > MOVED_BY_HAND) {
        Pushed(mesh, m_lastSeen, position);
    }
    m_lastSeen = position;
    m_seen = true;
    if (m_needsPlan && m_hasDestination) Plan(mesh, position);
    if (!HasPath()) return;
    if (m_stopped || m_speed <= 0.0f) {
        // Moves too small to count as a push still change the distance left.
        m_remaining = PathLengthFrom(position);
        return;
    }
    Walk(mesh, position, dt);
}

void NavAgent::Walk(const NavMesh& mesh, const Vec3& position, float dt) {
    float budget = m_speed * dt;
    Vec3 target = m_corridor.GetStart();
    // Spends the frame's distance corner by corner: with 0.35 to go and corners 0.2 and then 1.0
    // apart, it passes the first and goes 0.15 towards the second.
    for (size_t next = 0; budget > 0.0f && next < m_corners.size(); ++next) {
        const Vec3& corner = m_corners[next];
        const float d = glm::distance(target, corner);
        if (d > budget) {
            target += (corner - target) * (budget / d);
            break;
        }
        target = corner;
        budget -= d;
    }
    m_corridor.MoveStart(mesh, target);
    // The object goes where the corridor ended up, not to the raw target, which keeps the two
    // together.
    const Vec3 moved = m_corridor.GetStart();
    Transform& transform = GetTransform();
    transform.SetPosition(moved);
    // Without this the next Step would take the agent's own move for a push.
    m_lastSeen = moved;
    m_velocity = (moved - position) / dt;
    Vec3 facing = moved - position;
    facing.y = 0.0f;
    if (m_updateRotation && glm::length(facing) > 1e-6f)
        transform.SetRotation(QuatLookRotation(glm::normalize(facing)));
    m_corridor.Corners(mesh, m_corners);
    m_remaining = PathLengthFrom(moved);
    ArriveIfClose();
}

}  // namespace engine
