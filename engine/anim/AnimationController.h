#pragma once
// An animation controller as content describes it: parameters with defaults, named clips, states
// that play a clip, and the transitions between states. Immutable once parsed and shared by every
// Animator that uses it; the format is written up in engine/anim/FORMAT.md.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class ParameterType { BOOL, TRIGGER, FLOAT };

struct ControllerParameter {
    std::string name;
    ParameterType type = ParameterType::BOOL;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

struct ClipEvent {
    float time = 0.0f;  // seconds of clip time, within [0, length]
    std::string method;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<ClipEvent> events;  // sorted by time
};

struct ControllerState {
    std::string name;
    int clip = -1;  // index into clips; -1 plays an empty one-second loop
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter multiplying speed, or -1
};

enum class ConditionKind { BOOL_EQUALS, TRIGGER_SET, FLOAT_GREATER, FLOAT_LESS };

struct TransitionCondition {
    ConditionKind kind = ConditionKind::BOOL_EQUALS;
    int parameter = 0;
    bool boolValue = true;
    float threshold = 0.0f;
};

struct ControllerTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;  // normalised time of the source state (1 = one full pass)
};

class AnimationController {
public:
    // Parses controller JSON; `source` names the file ("content/controllers/Worker.json") in
    // messages. Throws ContentError.
    static AnimationController Parse(std::string_view json, const std::string& source);

    const std::string& Source() const { return m_source; }
    const std::vector<ControllerParameter>& Parameters() const { return m_parameters; }
    const std::vector<AnimationClip>& Clips() const { return m_clips; }
    const std::vector<ControllerState>& States() const { return m_states; }
    // Any-state transitions come first, then the others, each group in file order.
    const std::vector<ControllerTransition>& Transitions() const { return m_transitions; }
    // Indices of the transitions that may leave `state`, in that same order: those from it, and
    // those from any state that lead elsewhere.
    const std::vector<size_t>& TransitionsFrom(int state) const {
        return m_transitionsFrom[static_cast<size_t>(state)];
    }
    int DefaultState() const { return m_defaultState; }

    // Index of the named parameter or state, or -1.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

private:
    std::string m_source;
    std::vector<ControllerParameter> m_parameters;
    std::vector<AnimationClip> m_clips;
    std::vector<ControllerState> m_states;
    std::vector<ControllerTransition> m_transitions;
    std::vector<std::vector<size_t>> m_transitionsFrom;
    std::unordered_map<std::string, int> m_parameterIndex;
    std::unordered_map<std::string, int> m_stateIndex;
    int m_defaultState = 0;
};

}  // namespace engine
