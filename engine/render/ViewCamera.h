#pragma once
// The view the world is drawn from: the main camera's when the scene has one, else a fixed
// default looking down at the origin from behind and above.

#include "engine/scene/MathTypes.h"

namespace engine::render {

struct ViewCamera {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{0.0f};

    Mat4 ViewProjection() const { return projection * view; }
};

// The view for a drawable of `aspect` (width / height).
ViewCamera CurrentView(float aspect);

}  // namespace engine::render
