#pragma once
// Moves an element to and fro along `offset` and back, once every `period` seconds of unscaled
// time, eased at both ends, so a pointing hand catches the eye. The element's authored place is
// the rest point; switching the object off and on starts the motion over.
//
// Content fields: offset (canvas pixels), period (seconds).

#include "engine/scene/Behaviour.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class UiBob final : public Behaviour {
    ENGINE_COMPONENT(UiBob)
public:
    // How far along the offset the element stands at `seconds` into a cycle (0 at rest, 1 out).
    static float Phase(float seconds, float period);

    void Awake() override;
    void OnEnable() override { m_elapsed = 0.0f; }
    void Update() override;
    void VisitFields(FieldVisitor& v) override;

private:
    Vec2 m_offset{0.0f, 20.0f};
    float m_period = 0.8f;
    Vec2 m_rest{0.0f};
    float m_elapsed = 0.0f;
};

}  // namespace engine
