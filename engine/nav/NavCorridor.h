#pragma once
// An agent's way to its goal as Detour keeps it: the polygons from where the agent stands to
// the goal. Each step, and a small push by something else, moves the corridor's start over the
// surface and the corridor stretches or shrinks to match, so the way need not be planned again;
// the corners to walk to are the straight path through the corridor from its start.
//
//   NavCorridor corridor;
//   corridor.Plan(mesh, here, goal);
//   corridor.MoveStart(mesh, here + step);
//   corridor.Corners(mesh, corners);

#include "engine/nav/NavMesh.h"

#include <memory>
#include <vector>

class dtPathCorridor;

namespace engine {

class NavCorridor {
public:
    NavCorridor();
    ~NavCorridor();
    NavCorridor(const NavCorridor&) = delete;
    NavCorridor& operator=(const NavCorridor&) = delete;

    // A new corridor from the surface nearest `from` to the goal (clamped to the nearest reachable
    // point, IsPartial); false, and empty, when no path was found.
    bool Plan(const NavMesh& mesh, const Vec3& from, const Vec3& to);
    void Clear();
    bool IsEmpty() const;
    bool IsPartial() const { return m_partial; }
    // Slides the start over the surface towards `position`, keeping the corridor joined up. False
    // when the surface walk does not get there (a wall, a gap or several polygons in between):
    // the start is then where the walk stopped.
    bool MoveStart(const NavMesh& mesh, const Vec3& position);
    // The start, on the ground.
    const Vec3& GetStart() const { return m_start; }
    // The corners of the straight path from the start, the (clamped) goal last; none once the
    // start is at the goal.
    void Corners(const NavMesh& mesh, std::vector<Vec3>& corners) const;

private:
    std::unique_ptr<dtPathCorridor> m_corridor;
    Vec3 m_start{0.0f};
    bool m_partial = false;
};

}  // namespace engine
