#include "engine/render/ViewCamera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

namespace {
constexpr float DEFAULT_FOV_DEGREES = 50.0f;
constexpr float NEAR_PLANE = 0.3f;
constexpr float FAR_PLANE = 500.0f;
const Vec3 DEFAULT_EYE{0.0f, 14.0f, -14.0f};
}  // namespace

ViewCamera CurrentView(float aspect) {
    // The engine's world is left-handed (+z forward), hence the LH view and projection.
    ViewCamera camera;
    camera.position = DEFAULT_EYE;
    camera.view = glm::lookAtLH(DEFAULT_EYE, Vec3(0.0f), VEC3_UP);
    camera.projection =
        glm::perspectiveLH_NO(glm::radians(DEFAULT_FOV_DEGREES), aspect, NEAR_PLANE, FAR_PLANE);
    return camera;
}

}  // namespace engine::render
