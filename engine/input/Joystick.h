#pragma once
// The on-screen joystick the player steers with. It floats: a press that begins on no
// ray-blocking interface (the "Joystick" layer does not count) places it under the finger, and
// dragging moves its knob up to `radius` away. While switched off it reads zero and ignores presses.
//
// Content fields: radius (canvas pixels), deadZone (fraction of the radius), snapX, snapY
// (snap that axis to -1, 0 or 1), hideWhenIdle, background and knob (objects shown at the press
// and at the finger; optional).

#include "engine/input/FloatingJoystick.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class InputSystem;

class Joystick final : public Behaviour {
    ENGINE_COMPONENT(Joystick)
public:
    // The direction with the snap options applied; zero while switched off.
    Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

    FloatingJoystick& Model() { return m_model; }
    const FloatingJoystick& Model() const { return m_model; }
    bool GetSnapX() const { return m_snapX; }
    bool GetSnapY() const { return m_snapY; }
    void SetSnap(bool x, bool y);
    void SetRadius(float radius);
    // The objects shown at the press and under the finger (either may be none).
    void SetView(Handle<GameObject> background, Handle<GameObject> knob);

    // Shows the background and knob where the model has them (the input system calls this).
    void RefreshView();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    FloatingJoystick m_model;
    InputSystem* m_system = nullptr;
    float m_radius = 150.0f;
    float m_deadZone = 0.0f;
    bool m_snapX = false;
    bool m_snapY = false;
    bool m_hideWhenIdle = true;
    Handle<GameObject> m_background;
    Handle<GameObject> m_knob;
};

// Snaps each axis the options ask for to -1, 0 or 1: an axis reads 0 within 22.5 degrees of the
// other axis, else its sign.
Vec2 SnapDirection(const Vec2& direction, bool snapX, bool snapY);

}  // namespace engine
