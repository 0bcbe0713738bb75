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

// Within `within` of the surface. Far outside the surface's extent the nearest-point search sweeps
// the whole plane between (30 ms a frame at 100 km, growing with the square of the distance), so
// the extent answers first; inside it the search stays within the mesh's own size.
bool NearMesh(const NavMesh& mesh, const Vec3& point, float within) {
    if (!mesh.IsBuilt()) return false;
    const Bounds extent = mesh.GetBounds();
    if (point.x < extent.min.x - within || point.x > extent.max.x + within ||
        point.z < extent.min.z - within || point.z > extent.max.z + within)
        return false;
    Vec3 nearest;
    return mesh.FindNearest(point, nearest) && glm::length(Flat(nearest) - Flat(point)) <= within;
}

// The first corner of the path that is not where the walker stands.
std::optional<Vec2> NextCorner(const NavMesh& mesh, const Vec3& from, const Vec2& goal) {
    NavPath path;
    // A walker off the mesh (pushed or placed there) heads straight for the goal, as without a mesh.
    if (!NearMesh(mesh, from, WALK_OFF_MESH) || !mesh.FindPath(from, Vec3(goal.x, from.y, goal.y), path))
        return std::nullopt;
    const Vec2 here = Flat(from);
    for (size_t i = 0; i < path.corners.size(); ++i) {
        const Vec2 corner = Flat(path.corners[i]);
        if (glm::length(corner - here) <= WALK_ARRIVAL * 0.5f) continue;
        // A walker already past the end of a path cut short (off the mesh's edge, nearer the goal
        // than the path gets) is on the straight last stretch: back to the edge would undo it.
        if (i + 1 == path.corners.size() && glm::length(goal - here) < glm::length(goal - corner))
            return std::nullopt;
        return corner;
    }
    return std::nullopt;
}

}  // namespace

bool IsOffMesh(const Engine& engine, const Vec2& goal, float height) {
    const NavSystem* nav = engine.GetSystem<NavSystem>();
    if (!nav || !nav->GetMesh().IsBuilt()) return false;
    return !NearMesh(nav->GetMesh(), Vec3(goal.x, height, goal.y), WALK_OFF_MESH);
}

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
