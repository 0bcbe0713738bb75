#pragma once
// Small interface helpers the game keeps for development: a cross-fade between two groups, the
// anchored position of a world point on a canvas, and whether the pointer is over interface other
// than the joystick.

#include "engine/scene/MathTypes.h"

namespace engine {
class MainCamera;
class UiGroup;
class UiRect;
}  // namespace engine

namespace TRUV::GameUtils {

// Fades `a` out and `b` in over `duration` (either may be absent); when both are done, `a` stops
// and `b` starts blocking rays.
void SwitchCanvasGroup(engine::UiGroup* a, engine::UiGroup* b, float duration);
// The camera's viewport point of `worldPosition` times the canvas's size, less size times pivot.
engine::Vec2 WorldToCanvasPosition(const engine::UiRect& canvas, const engine::MainCamera& camera,
                                   const engine::Vec3& worldPosition);
// True when the pointer is over an element on a layer other than "Joystick".
bool IsTouchOnUI();

}  // namespace TRUV::GameUtils
