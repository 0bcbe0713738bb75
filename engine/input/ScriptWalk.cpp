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

}  // namespace engine
