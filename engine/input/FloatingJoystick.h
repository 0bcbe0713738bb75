#pragma once
// The state of a floating on-screen joystick: it appears where a press begins, its knob follows
// the pointer up to `radius` away, and the direction is the knob's offset over the radius
// (length at most 1, zero inside the dead zone). Releasing brings it back to zero.

#include "engine/scene/MathTypes.h"

namespace engine {

class FloatingJoystick {
public:
    struct Settings {
        float radius = 150.0f;  // canvas pixels
        float deadZone = 0.0f;  // fraction of the radius
    };

    void SetSettings(const Settings& settings) { m_settings = settings; }
    const Settings& GetSettings() const { return m_settings; }

    void Begin(const Vec2& point);
    // Ignored unless held.
    void Move(const Vec2& point);
    void End();

    bool IsHeld() const { return m_held; }
    // Where the press began.
    const Vec2& Origin() const { return m_origin; }
    // The knob's offset from the origin (within the radius).
    Vec2 KnobOffset() const { return m_direction * m_settings.radius; }
    // Each axis in [-1, 1], length at most 1.
    const Vec2& Direction() const { return m_direction; }

private:
    Settings m_settings;
    bool m_held = false;
    Vec2 m_origin{0.0f};
    Vec2 m_direction{0.0f};
};

}  // namespace engine
