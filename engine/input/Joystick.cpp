/*
 * Connects the floating joystick model to the scene: it registers with the input system while
 * enabled, snaps the direction read back from there, and moves the background and knob to match
 * the model. The input system feeds presses into the model, and Direction asks that system for the
 * result so that an explicit direction wins over the finger.
 */
#include "engine/input/Joystick.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"

#include <cmath>

namespace engine {

namespace {
// tan(22.5 degrees): within this slope of the other axis an axis snaps to zero.
constexpr float SNAP_SLOPE = 0.41421356f;

// With `other` at 1, a value of 0.3 is below 0.414 and gives 0, while -0.5 gives -1. The zero test
// covers both axes at rest.
float SnapAxis(float value, float other) {
    if (value == 0.0f || std::abs(value) < std::abs(other) * SNAP_SLOPE) return 0.0f;
    return value > 0.0f ? 1.0f : -1.0f;
}
}  // namespace

Vec2 SnapDirection(const Vec2& d, bool snapX, bool snapY) {
    // Both axes are snapped from the original values, so one result does not affect the other.
    return Vec2(snapX ? SnapAxis(d.x, d.y) : d.x, snapY ? SnapAxis(d.y, d.x) : d.y);
}

Vec2 Joystick::Direction() const {
    if (!IsActiveAndEnabled() || !m_system) return Vec2(0.0f);
    return SnapDirection(m_system->JoystickDirection(), m_snapX, m_snapY);
}

void Joystick::SetSnap(bool x, bool y) {
    m_snapX = x;
    m_snapY = y;
}

void Joystick::SetRadius(float radius) {
    m_radius = radius;
    m_model.SetSettings({m_radius, m_deadZone});
}

void Joystick::SetView(Handle<GameObject> background, Handle<GameObject> knob) {
    m_background = std::move(background);
    m_knob = std::move(knob);
    RefreshView();
}

void Joystick::Awake() {
    m_model.SetSettings({m_radius, m_deadZone});
    RefreshView();
}

void Joystick::OnEnable() {
    m_system = Engine::HasCurrent() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
    if (m_system) m_system->SetJoystick(this);
}

void Joystick::OnDisable() {
    // The hold ends before the refresh, so a background that hides when idle is switched off.
    m_model.End();
    // While the object is being destroyed its children go too; leave them be.
    if (GetGameObject().IsAlive()) RefreshView();
    if (m_system) m_system->ClearJoystick(this);
}

void Joystick::RefreshView() {
    const bool held = m_model.IsHeld();
    if (GameObject* background = m_background.Get()) {
        if (m_hideWhenIdle) background->SetActive(held);
        if (held) {
            Transform& t = background->GetTransform();
            t.SetPosition(Vec3(m_model.Origin(), t.GetPosition().z));
        }
    }
    if (GameObject* knob = m_knob.Get()) {
        if (UiRect* rect = FindUi<UiRect>(*knob))
            rect->SetAnchoredPosition(m_model.KnobOffset());
        else
            knob->GetTransform().SetLocalPosition(Vec3(m_model.KnobOffset(), 0.0f));
    }
}

void Joystick::VisitFields(FieldVisitor& v) {
    v.Field("radius", m_radius);
    v.Field("deadZone", m_deadZone);
    v.Field("snapX", m_snapX);
    v.Field("snapY", m_snapY);
    v.Field("hideWhenIdle", m_hideWhenIdle);
    v.Field("background", m_background);
    v.Field("knob", m_knob);
    // Values just read must be handed on to the model, which works from the settings it was last
    // given.
    if (v.IsReading()) m_model.SetSettings({m_radius, m_deadZone});
}

}  // namespace engine
