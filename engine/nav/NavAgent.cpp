#include "engine/nav/NavAgent.h"

#include "engine/Engine.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

namespace {
// Further than this from where the agent last put its object means someone else moved it.
constexpr float MOVED_BY_HAND = 0.01f;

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
    m_ref = 0;
    m_wrote = false;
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
    m_corners.clear();
    m_next = 0;
    m_remaining = 0.0f;
    m_velocity = Vec3(0.0f);
}

bool NavAgent::Plan(const NavMesh& mesh, const Vec3& from) {
    if (m_system) ++m_system->m_stats.plans;
    m_needsPlan = false;
    m_corners.clear();
    m_next = 0;
    m_remaining = 0.0f;
    NavPath path;
    if (!mesh.FindPath(from, m_destination, path)) {
        m_partial = true;
        return false;
    }
    m_partial = path.partial;
    m_corners = std::move(path.corners);
    // The first corner is the start itself.
    m_next = m_corners.size() > 1 ? 1 : 0;
    m_remaining = PathLengthFrom(from);
    ArriveIfClose();
    return true;
}

float NavAgent::PathLengthFrom(const Vec3& position) const {
    if (m_next >= m_corners.size()) return 0.0f;
    float length = Flat(position, m_corners[m_next]);
    for (size_t k = m_next + 1; k < m_corners.size(); ++k)
        length += glm::distance(m_corners[k - 1], m_corners[k]);
    return length;
}

void NavAgent::ArriveIfClose() {
    if (m_corners.empty() || m_remaining > m_stoppingDistance + 1e-4f) return;
    m_corners.clear();
    m_next = 0;
    m_remaining = 0.0f;
}

void NavAgent::Step(const NavMesh& mesh, uint32_t meshVersion, float dt) {
    m_velocity = Vec3(0.0f);
    if (!mesh.IsBuilt()) return;
    Transform& transform = GetTransform();
    const Vec3 position = transform.GetPosition();
    const bool movedByHand = m_wrote && glm::distance(position, m_lastWritten) > MOVED_BY_HAND;
    if (meshVersion != m_meshVersion || movedByHand || !m_ref) {
        m_meshVersion = meshVersion;
        Vec3 onMesh;
        m_ref = 0;
        mesh.FindNearest(position, onMesh, &m_ref);
        if (m_hasDestination) m_needsPlan = true;
    }
    if (m_needsPlan && m_hasDestination) Plan(mesh, position);
    if (!HasPath()) return;
    if (m_stopped || m_speed <= 0.0f || !m_ref) {
        m_remaining = PathLengthFrom(position);
        return;
    }

    float budget = m_speed * dt;
    Vec3 target = position;
    while (budget > 0.0f && m_next < m_corners.size()) {
        const Vec3& corner = m_corners[m_next];
        const float d = glm::distance(target, corner);
        if (d <= budget) {
            target = corner;
            budget -= d;
            ++m_next;
        } else {
            target += (corner - target) * (budget / d);
            budget = 0.0f;
        }
    }
    const Vec3 moved = mesh.MoveAlongSurface(m_ref, position, target);
    transform.SetPosition(moved);
    m_lastWritten = moved;
    m_wrote = true;
    m_velocity = (moved - position) / dt;
    Vec3 facing = moved - position;
    facing.y = 0.0f;
    if (m_updateRotation && glm::length(facing) > 1e-6f)
        transform.SetRotation(QuatLookRotation(glm::normalize(facing)));
    m_remaining = PathLengthFrom(moved);
    ArriveIfClose();
}

}  // namespace engine
