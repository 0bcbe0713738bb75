#pragma once
// Where a camera is, where it looks and how wide it sees: what virtual cameras produce and what
// the main camera blends between.

#include "engine/scene/MathTypes.h"

namespace engine {

struct CameraPose {
    Vec3 position{0.0f};
    Quat rotation = QuatIdentity();
    float fieldOfView = 60.0f;  // vertical, degrees
};

// `weight` 0 gives `from`, 1 gives `to`; rotation takes the shorter arc.
CameraPose LerpPose(const CameraPose& from, const CameraPose& to, float weight);

}  // namespace engine
