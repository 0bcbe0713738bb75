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

// The direction (unit length) for this frame, or nothing once `walker` stands within
// WALK_ARRIVAL of `goal` (x, z). Without a mesh, or off it, the walk heads straight for the goal.
std::optional<Vec2> WalkDirection(const Engine& engine, const GameObject& walker, const Vec2& goal);

}  // namespace engine
