#pragma once
// Plays an animation controller on one object: holds its parameter values and current state,
// advances the state's clip each frame (stage 5, scaled time), calls the clip's named events on
// the object's behaviours and takes the transitions whose conditions hold. Content names the
// controller by path ("controller": "controllers/Worker.json").

#include "engine/anim/AnimationController.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator final : public Behaviour {
    ENGINE_COMPONENT(Animator)
public:
    // Reading the path loads the controller at once, so bad content fails while loading.
    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;

    // Switches to the controller at `path` (cached), with its default parameters and state.
    // The controller already in use is kept as it is. Throws ContentError for bad content.
    void SetController(const std::string& path);
    void SetController(std::shared_ptr<const AnimationController> controller, std::string path = {});
    const std::string& ControllerPath() const { return m_controllerPath; }
    const AnimationController* GetController() const { return m_controller.get(); }

    // Unknown names (or a parameter of another type) are ignored, with one log line per name.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    // Stays set until a transition that tests it fires, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Empty while there is no controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Seconds of clip time played in the current state (speed applied, not wrapped by loops).
    double StateTime() const { return m_stateTime; }
    // StateTime in clip lengths: 2.5 is halfway through the third pass of a looping clip.
    double NormalizedTime() const;

    // One step of `dt` seconds: clip time and its events, then at most one transition.
    void Advance(float dt);

private:
    int Lookup(std::string_view name, ParameterType type, const char* what) const;
    float CurrentSpeed() const;
    float CurrentLength() const;
    // Fires the events met while clip time goes from `from` to `to`; false when a receiver
    // switched the controller or destroyed the object, which ends this step.
    bool FireEvents(const AnimationClip& clip, double from, double to);
    void SendEvent(const std::string& method);
    bool ConditionsHold(const ControllerTransition& transition) const;
    void TakeTransitions();
    void EnterState(int state);
    void WarnOnce(const std::string& key, const std::string& message) const;

    std::string m_controllerPath;
    std::shared_ptr<const AnimationController> m_controller;
    std::vector<float> m_values;
    int m_state = -1;
    double m_stateTime = 0.0;
    // Bumped whenever the controller is replaced, so an event loop knows to stop.
    uint32_t m_generation = 0;
    // Names already reported, so a per-step setter logs its mistake once.
    mutable std::vector<std::string> m_warned;
    bool m_registered = false;
};

}  // namespace engine
