#pragma once
// Tweens of a transform. Each reads its start when it begins (after its start delay) and stops
// silently once the transform's object is destroyed.

#include "engine/scene/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// World position to `to`.
Tween MoveTween(Transform& transform, const Vec3& to, float duration);
// Local position to `to`.
Tween LocalMoveTween(Transform& transform, const Vec3& to, float duration);
// Local scale to `to` (or to the same value on every axis).
Tween ScaleTween(Transform& transform, const Vec3& to, float duration);
Tween ScaleTween(Transform& transform, float to, float duration);
// Local scale shaken by `punch` around its start and back to it exactly: `vibrato` swings per
// second (at least one out and back), each swing back reaching `elasticity` (0 to 1) of the one out,
// all fading to nothing by the end.
Tween PunchScaleTween(Transform& transform, const Vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
// World position to `to` in `jumps` hops, each rising `power` above the straight path; lands on `to`.
Tween JumpTween(Transform& transform, const Vec3& to, float power, int jumps, float duration);

// The punch's offset, as a fraction of the punch, at eased progress `t` (0 at both ends).
float PunchOffset(float t, float duration, int vibrato, float elasticity);
// A jump's height above the straight path, as a fraction of its power, at progress `t`.
float JumpHeight(float t, int jumps);

}  // namespace engine
