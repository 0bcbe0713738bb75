/*
 * Plays a controller on one game object: each Advance moves the state's time on, sends the clip
 * events that were passed, then takes at most one transition. Parameter values sit in m_values as
 * floats, at the same positions as the controller's parameters, and setters, speed and conditions
 * all work on that list. Event receivers run in the middle of a step and may swap the controller
 * or destroy the animator, so the step stops as soon as either has happened. While there is no
 * controller, m_state is -1 and playback does nothing.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A runaway speed must not turn one frame into millions of event calls.
constexpr double MAX_PASSES_PER_STEP = 10000.0;
// Gives CurrentStateName something lasting to return a reference to when there is no state.
const std::string NO_STATE;

const char* TypeWord(ParameterType type) {
    switch (type) {
        case ParameterType::BOOL:
            return "bool";
        case ParameterType::TRIGGER:
            return "trigger";
        case ParameterType::FLOAT:
            return "float";
    }
    return "?";
}
}  // namespace

void Animator::VisitFields(FieldVisitor& v) {
    v.Asset("controller", {&m_controllerPath, "controller"});
    // When fields are not being read, the path is all there is to visit, and playback must not be
    // disturbed.
    if (!v.IsReading()) return;
    if (m_controllerPath.empty()) {
        SetController(std::shared_ptr<const AnimationController>());
    } else {
        // The field already holds the new path; Load decides whether the controller changes.
        const std::string path = m_controllerPath;
        SetController(ControllerLibrary::Load(path), path);
    }
}

void Animator::OnEnable() {
    // A second registration would put the animator in the system's list twice and advance it twice
    // per frame. If no system was found the flag stays false, so the next enable tries again.
    if (m_registered) return;
    if (AnimationSystem* system = AnimationSystem::Find()) {
        system->Register(*this);
        m_registered = true;
    }
}

void Animator::SetController(const std::string& path) {
    // Setting the same path again leaves playback running; without a controller, the load is tried
    // again.
    if (m_controller && path == m_controllerPath) return;
    SetController(ControllerLibrary::Load(path), path);
}

void Animator::SetController(std::shared_ptr<const AnimationController> controller, std::string path) {
    // The same controller under another path changes only the path: state, time and parameter
    // values carry on.
    if (controller == m_controller) {
        m_controllerPath = std::move(path);
        return;
    }
    m_controller = std::move(controller);
    m_controllerPath = std::move(path);
    // Tells a FireEvents call still on the stack that its clip no longer belongs to this animator.
    ++m_generation;
    m_values.clear();
    m_state = -1;
    m_stateTime = 0.0;
    if (!m_controller) return;
    // Filled in the controller's order, so an index from FindParameter or from a condition fits
    // m_values directly.
    for (const ControllerParameter& p : m_controller->Parameters()) m_values.push_back(p.defaultValue);
    EnterState(m_controller->DefaultState());
}

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (std::find(m_warned.begin(), m_warned.end(), key) != m_warned.end()) return;
    m_warned.push_back(key);
    Log::Info(message);
}

// Returns -1 for no controller, an unknown name or another type; setters then do nothing and
// getters return false or 0.
int Animator::Lookup(std::string_view name, ParameterType type, const char* what) const {
    const int index = m_controller ? m_controller->FindParameter(name) : -1;
    if (index >= 0) {
        if (m_controller->Parameters()[index].type == type) return index;
    }
    // The key leaves out the calling method, so SetBool and GetBool on the same bad name share one
    // warning.
    const std::string key = std::string(name) + "/" + TypeWord(type);
    WarnOnce(key, "Animator on '" + GetGameObject().GetName() + "': " + what + " ignored, no " +
                      TypeWord(type) + " parameter '" + std::string(name) + "' in " +
                      (m_controller ? m_controller->Source() : "(no controller)"));
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Lookup(name, ParameterType::BOOL, "SetBool"); i >= 0) m_values[i] = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Lookup(name, ParameterType::FLOAT, "SetFloat"); i >= 0) m_values[i] = value;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition that tests it is taken or ResetTrigger clears it.
    if (const int i = Lookup(name, ParameterType::TRIGGER, "SetTrigger"); i >= 0) m_values[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Lookup(name, ParameterType::TRIGGER, "ResetTrigger"); i >= 0) m_values[i] = 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Lookup(name, ParameterType::BOOL, "GetBool");
    return i >= 0 && m_values[i] != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Lookup(name, ParameterType::FLOAT, "GetFloat");
    return i >= 0 ? m_values[i] : 0.0f;
}

const std::string& Animator::CurrentStateName() const {
    return m_controller && m_state >= 0 ? m_controller->States()[m_state].name : NO_STATE;
}

// Needs a controller and a valid state; NormalizedTime and Advance check both before calling.
float Animator::CurrentLength() const {
    const int clip = m_controller->States()[m_state].clip;
    return clip >= 0 ? m_controller->Clips()[clip].length : 1.0f;
}

double Animator::NormalizedTime() const {
    if (!m_controller || m_state < 0) return 0.0;
    // Not wrapped or capped: 3 seconds into a 2-second clip gives 1.5, whether it loops or not.
    return m_stateTime / CurrentLength();
}

float Animator::CurrentSpeed() const {
    const ControllerState& state = m_controller->States()[m_state];
    float speed = state.speed;
    if (state.speedParameter >= 0) speed *= m_values[state.speedParameter];
    // Playback never runs backwards, and a broken value stops it rather than poisoning time.
    return std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
}

void Animator::Advance(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative deltas. While
    // time is paused, no transitions are taken either.
    if (!m_controller || m_state < 0 || !(dt > 0.0f)) return;
    // Keep the controller alive even if an event replaces it.
    const std::shared_ptr<const AnimationController> controller = m_controller;
    const ControllerState& state = controller->States()[m_state];
    const double length = CurrentLength();
    double step = static_cast<double>(dt) * CurrentSpeed();
    if (step > length * MAX_PASSES_PER_STEP) {
        WarnOnce("#speed",
                 "Animator on '" + GetGameObject().GetName() + "': clip speed too high, step shortened");
        // A 2-second clip can move at most 20000 seconds in one step.
        step = length * MAX_PASSES_PER_STEP;
    }
    const double from = m_stateTime;
    // Set before the events go out, so a receiver that asks for NormalizedTime sees the time at
    // the end of the step.
    m_stateTime = from + step;
    // On false the animator may be gone, so nothing of it may be touched after this.
    if (state.clip >= 0 && !FireEvents(controller->Clips()[state.clip], from, m_stateTime)) return;
    TakeTransitions();
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    if (clip.events.empty() || to <= from) return true;
    // The flag is shared, so it can still be read after a receiver has destroyed the animator.
    const std::shared_ptr<const LifeFlag> life = LifeOf();
    const uint32_t generation = m_generation;
    const double length = clip.length;
    auto fire = [&](const ClipEvent& event) {
        SendEvent(event.method);
        // The order matters: m_generation belongs to the animator and may be read only once it is
        // known to be alive.
        return life->alive && generation == m_generation;
    };
    if (!clip.loop) {
        // One pass: time stops at the end, and an event at the very end fires once on arrival.
        const double a = std::min(from, length);
        const double b = std::min(to, length);
        for (const ClipEvent& event : clip.events) {
            const bool inside = a <= event.time && event.time < b;
            // With length 1 and a step from 0.9 to 1.2, a is 0.9 and b is 1, so an event at 1
            // fires here. On the next step a is already 1 and it does not fire again.
            const bool atEnd = event.time == length && a < length && b == length;
            if ((inside || atEnd) && !fire(event)) return false;
        }
        return true;
    }
    // Each pass k puts an event at k * length + time; fire every one in [from, to), in order.
    // Starting a pass early catches an event at the very end of the previous pass.
    for (double k = std::max(0.0, std::floor(from / length) - 1.0); k * length < to; k += 1.0) {
        for (const ClipEvent& event : clip.events) {
            // With length 1, an event at 1 and a step starting at 2, k starts at 1 and the event
            // lands on 1 * 1 + 1 = 2, inside the step. Starting at k = 2 would miss it.
            const double at = k * length + event.time;
            if (at >= from && at < to && !fire(event)) return false;
        }
    }
    return true;
}

void Animator::SendEvent(const std::string& method) {
    bool received = false;
    for (Behaviour* behaviour : GetGameObject().GetComponents<Behaviour>()) {
        // An earlier receiver may have destroyed this one.
        if (behaviour->IsAlive() && behaviour->ReceiveMessage(method)) received = true;
        // A receiver destroyed this animator, so the remaining behaviours are skipped and no
        // warning is given.
        if (!IsAlive()) return;
    }
    if (!received)
        WarnOnce("#event/" + method, "Animator on '" + GetGameObject().GetName() +
                                         "': no behaviour receives the event '" + method + "'");
}

// All conditions must hold; an empty list holds at once, leaving the decision to the exit time.
bool Animator::ConditionsHold(const ControllerTransition& transition) const {
    for (const TransitionCondition& c : transition.conditions) {
        const float value = m_values[c.parameter];
        switch (c.kind) {
            case ConditionKind::BOOL_EQUALS:
                if ((value != 0.0f) != c.boolValue) return false;
                break;
            case ConditionKind::TRIGGER_SET:
                if (value == 0.0f) return false;
                break;
            case ConditionKind::FLOAT_GREATER:
                // Both float tests are strict and negated: a value equal to the threshold fails
                // either one, and so does NaN.
                if (!(value > c.threshold)) return false;
                break;
            case ConditionKind::FLOAT_LESS:
                if (!(value < c.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::TakeTransitions() {
    if (!m_controller || m_state < 0) return;
    const double normalized = NormalizedTime();
    const std::vector<ControllerTransition>& all = m_controller->Transitions();
    for (const size_t i : m_controller->TransitionsFrom(m_state)) {
        const ControllerTransition& t = all[i];
        // Since normalised time keeps growing, an exit time of 1 is met from the end of the first
        // pass onwards, not just once per loop.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        for (const TransitionCondition& c : t.conditions)
            if (c.kind == ConditionKind::TRIGGER_SET) m_values[c.parameter] = 0.0f;
        EnterState(t.to);
        // One transition per step; the new state's own transitions wait for the next Advance.
        return;
    }
}

void Animator::EnterState(int state) {
    m_state = state;
    // Time left over from the old state is dropped. Starting at exactly 0 lets an event at time 0
    // fire on the next Advance, whose range includes its start.
    m_stateTime = 0.0;
}

}  // namespace engine
