/*
 * Builds the matrices the world is drawn with, from the main camera or from fixed constants.
 * CurrentView falls back to DefaultView when there is no camera system or it has no main camera.
 */
#include "engine/render/ViewCamera.h"

#include "engine/Engine.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/MainCamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine::render {

namespace {
constexpr float DEFAULT_FOV_DEGREES = 50.0f;
constexpr float NEAR_PLANE = 0.3f;
constexpr float FAR_PLANE = 500.0f;
// Height and distance back are equal, so the view looks down at 45 degrees.
const Vec3 DEFAULT_EYE{0.0f, 14.0f, -14.0f};
}  // namespace

ViewCamera DefaultView(float aspect) {
    // The engine's world is left-handed (+z forward), hence the LH view and projection.
    ViewCamera camera;
    camera.position = DEFAULT_EYE;
    camera.view = glm::lookAtLH(DEFAULT_EYE, Vec3(0.0f), VEC3_UP);
    // The NO form maps depth to the range -1 to 1, GL's default clip volume.
    camera.projection =
        glm::perspectiveLH_NO(glm::radians(DEFAULT_FOV_DEGREES), aspect, NEAR_PLANE, FAR_PLANE);
    return camera;
}

ViewCamera CurrentView(const Engine& engine, int width, int height) {
    // A height of 0 would otherwise divide by zero in the aspect ratio.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const CameraSystem* cameras = engine.GetSystem<CameraSystem>();
    MainCamera* main = cameras ? cameras->GetMainCamera() : nullptr;
    if (!main) return DefaultView(static_cast<float>(width) / static_cast<float>(height));
    // The camera's projection and its world-to-screen answers follow the window.
    main->SetScreenSize(width, height);
    ViewCamera camera;
    camera.position = main->GetPosition();
    camera.view = main->GetViewMatrix();
    camera.projection = main->GetProjectionMatrix();
    return camera;
}

}  // namespace engine::render
