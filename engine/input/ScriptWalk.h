#pragma once
// The steering of an input script's walk: the joystick direction that takes an object along the
// navigation mesh's path to a point on the ground, as a player would steer it. The joystick's x is
// the world's x and its y the world's z, as the game's character reads it.

#include "engine/scene/MathTypes.h"

#include <optional>

namespace engine {

class Engine;
class GameObject;

// Within this distance (on the ground plane) a walk has arrived.
inline constexpr float WALK_ARRIVAL = 0.3f;
// A goal farther than this from the navigation mesh (on the ground plane) is off it, and no walk
// gets there; a zone beside a wall lies closer.
inline constexpr float WALK_OFF_MESH = 2.0f;

// True when the engine has a built mesh and `goal` (x, z) lies off it, at the walker's `height`.
// Without a mesh nothing is known, and the walk heads straight for the goal.
bool IsOffMesh(const Engine& engine, const Vec2& goal, float height);

// The direction (unit length) for this frame, or nothing once `walker` stands within
// WALK_ARRIVAL of `goal` (x, z). Without a mesh, or with the walker off it, the walk heads
// straight for the goal.
std::optional<Vec2> WalkDirection(const Engine& engine, const GameObject& walker, const Vec2& goal);

// One walk's steering: the path's direction, and a step aside when the walker has not moved for a
// while (a collider the mesh leaves out, or a corner the path cuts closer than the walker's width),
// as a player would steer round what holds the character.
class WalkSteering {
public:
    static constexpr double STUCK_SECONDS = 0.75;
    static constexpr double ASIDE_SECONDS = 0.5;
    static constexpr float MOVED = 0.1f;

    std::optional<Vec2> Step(const Engine& engine, const GameObject& walker, const Vec2& goal, double now);

private:
    Vec2 m_anchor{0.0f};
    double m_anchorAt = -1.0;
    double m_asideUntil = -1.0;
    float m_side = 1.0f;
};

}  // namespace engine
