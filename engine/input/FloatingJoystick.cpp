#include "engine/input/FloatingJoystick.h"

#include <algorithm>

namespace engine {

void FloatingJoystick::Begin(const Vec2& point) {
    m_held = true;
    m_origin = point;
    m_direction = Vec2(0.0f);
}

void FloatingJoystick::Move(const Vec2& point) {
    if (!m_held) return;
    // A radius of zero would divide by zero; such a stick only ever reads at rest.
    const float radius = std::max(m_settings.radius, 1e-3f);
    Vec2 d = (point - m_origin) / radius;
    const float length = glm::length(d);
    if (length <= m_settings.deadZone || length == 0.0f) {
        m_direction = Vec2(0.0f);
        return;
    }
    if (length > 1.0f) d /= length;
    m_direction = d;
}

void FloatingJoystick::End() {
    m_held = false;
    m_direction = Vec2(0.0f);
}

}  // namespace engine
