#pragma once
// The view the world is drawn from: the main camera's when the scene has one, else a fixed
// default looking down at the origin from behind and above.

#include "engine/scene/MathTypes.h"

namespace engine {
class Engine;
}

namespace engine::render {

struct ViewCamera {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};

    Mat4 ViewProjection() const { return projection * view; }
};

// The fixed view for a drawable of `aspect` (width / height), used while there is no main camera.
ViewCamera DefaultView(float aspect);

// The engine's main camera, told the drawable's size first; the default view without one.
ViewCamera CurrentView(const Engine& engine, int width, int height);

}  // namespace engine::render
