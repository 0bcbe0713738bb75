/*
 * Swings an element between its rest position and a full offset, placing it from the elapsed time
 * instead of adding steps, so the position does not drift.
 */
#include "engine/ui/UiBob.h"

#include "engine/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

#include <cmath>
#include <numbers>

namespace engine {

float UiBob::Phase(float seconds, float period) {
    if (period <= 0.0f) return 0.0f;
    const float turn = std::fmod(seconds, period) / period;
    // With a period of 0.8, 0.2 seconds gives 0.5, 0.4 gives 1 and 0.8 is back at 0.
    return 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * turn);
}

void UiBob::Awake() {
    if (UiRect* rect = GetGameObject().GetComponent<UiRect>()) m_rest = rect->GetAnchoredPosition();
}

void UiBob::Update() {
    UiRect* rect = GetGameObject().GetComponent<UiRect>();
    if (!rect) return;
    m_elapsed += Time::UnscaledDeltaTime();
    rect->SetAnchoredPosition(m_rest + m_offset * Phase(m_elapsed, m_period));
}

void UiBob::VisitFields(FieldVisitor& v) {
    v.Field("offset", m_offset);
    v.Field("period", m_period);
}

}  // namespace engine
