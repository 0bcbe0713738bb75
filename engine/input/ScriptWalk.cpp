#include "engine/input/ScriptWalk.h"

#include "engine/Engine.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {

Vec2 Flat(const Vec3& v) {
    return Vec2(v.x, v.z);
}

// The first corner of the path that is not where the walker stands.
std::optional<Vec2> NextCorner(const NavMesh& mesh, const Vec3& from, const Vec2& goal) {
    NavPath path;
    if (!mesh.IsBuilt() || !mesh.FindPath(from, Vec3(goal.x, from.y, goal.y), path)) return std::nullopt;
    for (const Vec3& corner : path.corners)
        if (glm::length(Flat(corner) - Flat(from)) > WALK_ARRIVAL * 0.5f) return Flat(corner);
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> WalkDirection(const Engine& engine, const GameObject& walker, const Vec2& goal) {
    const Vec3 position = walker.GetTransform().GetPosition();
    const Vec2 here = Flat(position);
    if (glm::length(goal - here) <= WALK_ARRIVAL) return std::nullopt;
    Vec2 toward = goal;
    if (const NavSystem* nav = engine.GetSystem<NavSystem>()) {
        // A goal beside the mesh (a zone by a wall) ends the path short of it: the last stretch
        // is walked straight.
        if (const std::optional<Vec2> corner = NextCorner(nav->GetMesh(), position, goal)) toward = *corner;
    }
    const Vec2 d = toward - here;
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : glm::normalize(goal - here);
}

std::optional<Vec2> WalkSteering::Step(const Engine& engine, const GameObject& walker, const Vec2& goal,
                                       double now) {
    const std::optional<Vec2> direction = WalkDirection(engine, walker, goal);
    if (!direction) return direction;
    const Vec2 here = Flat(walker.GetTransform().GetPosition());
    if (m_anchorAt < 0.0 || glm::length(here - m_anchor) > MOVED) {
        m_anchor = here;
        m_anchorAt = now;
    } else if (now - m_anchorAt > STUCK_SECONDS) {
        // Each hold turns the other way, so a wall met on one side is left on the next try.
        m_asideUntil = now + ASIDE_SECONDS;
        m_side = -m_side;
        m_anchorAt = now;
    }
    if (now < m_asideUntil) return Vec2(-direction->y, direction->x) * m_side;
    return direction;
}

}  // namespace engine
