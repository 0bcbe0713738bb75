#pragma once
// Where a 3D point shows on the interface. The camera is passed as its view-projection matrix
// (OpenGL clip conventions), so this needs nothing from the camera code.

#include "engine/scene/MathTypes.h"

namespace engine {

class UiRect;

// The viewport point of a world position: 0..1 across the view on each axis (y up), and the
// distance in front of the camera in z (negative behind it).
Vec3 WorldToViewport(const Mat4& viewProjection, const Vec3& world);

// The viewport point times the canvas's size, minus the size times the canvas's pivot: the
// anchored position on that canvas of an element anchored at the canvas's pivot.
Vec2 WorldToCanvasPosition(UiRect& canvas, const Mat4& viewProjection, const Vec3& world);

}  // namespace engine
