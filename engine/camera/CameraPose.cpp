/*
 * Blends position and field of view linearly and rotation spherically, renormalizing the
 * quaternion to remove rounding drift.
 */
#include "engine/camera/CameraPose.h"

namespace engine {

CameraPose LerpPose(const CameraPose& from, const CameraPose& to, float weight) {
    CameraPose out;
    out.position = glm::mix(from.position, to.position, weight);
    out.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, weight));
    out.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight;
    return out;
}

}  // namespace engine
