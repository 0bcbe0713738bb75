#include "engine/ui/CanvasPoint.h"

#include "engine/ui/UiRect.h"

#include <cmath>

namespace engine {

Vec3 WorldToViewport(const Mat4& viewProjection, const Vec3& world) {
    const Vec4 clip = viewProjection * Vec4(world, 1.0f);
    // A point on the camera's plane has no projection; keep it finite, far off to the side.
    constexpr float TINY = 1e-6f;
    const float w = std::abs(clip.w) < TINY ? (clip.w < 0.0f ? -TINY : TINY) : clip.w;
    const Vec2 ndc = Vec2(clip) / w;
    return Vec3(ndc * 0.5f + 0.5f, clip.w);
}

Vec2 WorldToCanvasPosition(UiRect& canvas, const Mat4& viewProjection, const Vec3& world) {
    const Vec2 size = canvas.Size();
    return Vec2(WorldToViewport(viewProjection, world)) * size - size * canvas.GetPivot();
}

}  // namespace engine
