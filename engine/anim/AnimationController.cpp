#include "engine/anim/AnimationController.h"

#include "engine/content/ContentError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw ContentError(source, "", what);
}

// Every key of `object` must be one of `known`: a misspelt field is an error, not a default.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> known, const std::string& source,
               const std::string& where) {
    if (!object.is_object()) Fail(source, where + " is not an object");
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail(source, where + " has an unknown field \"" + key + "\"");
    }
}

std::string RequireString(const Json& object, const char* key, const std::string& source,
                          const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) Fail(source, where + " needs a text \"" + key + "\"");
    return it->get<std::string>();
}

float NumberOr(const Json& object, const char* key, float fallback, const std::string& source,
               const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(source, where + ": \"" + key + "\" must be a number");
    const float value = it->get<float>();
    if (!std::isfinite(value)) Fail(source, where + ": \"" + key + "\" must be finite");
    return value;
}

bool BoolOr(const Json& object, const char* key, bool fallback, const std::string& source,
            const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) Fail(source, where + ": \"" + key + "\" must be true or false");
    return it->get<bool>();
}

const Json& ListOrEmpty(const Json& root, const char* key, const std::string& source) {
    static const Json EMPTY = Json::array();
    const auto it = root.find(key);
    if (it == root.end()) return EMPTY;
    if (!it->is_array()) Fail(source, std::string("\"") + key + "\" must be a list");
    return *it;
}

}  // namespace

int AnimationController::FindParameter(std::string_view name) const {
    const auto it = m_parameterIndex.find(std::string(name));
    return it == m_parameterIndex.end() ? -1 : it->second;
}

int AnimationController::FindState(std::string_view name) const {
    const auto it = m_stateIndex.find(std::string(name));
    return it == m_stateIndex.end() ? -1 : it->second;
}

AnimationController AnimationController::Parse(std::string_view text, const std::string& source) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        Fail(source, std::string("not valid JSON (") + e.what() + ")");
    }
    CheckKeys(root, {"parameters", "clips", "states", "defaultState", "transitions"}, source,
              "the controller");

    AnimationController c;
    c.m_source = source;

    for (const Json& p : ListOrEmpty(root, "parameters", source)) {
        CheckKeys(p, {"name", "type", "default"}, source, "a parameter");
        ControllerParameter param;
        param.name = RequireString(p, "name", source, "a parameter");
        const std::string where = "parameter \"" + param.name + "\"";
        const std::string type = RequireString(p, "type", source, where);
        if (type == "bool") {
            param.type = ParameterType::BOOL;
            param.defaultValue = BoolOr(p, "default", false, source, where) ? 1.0f : 0.0f;
        } else if (type == "trigger") {
            param.type = ParameterType::TRIGGER;
            if (p.contains("default")) Fail(source, where + ": a trigger has no default");
        } else if (type == "float") {
            param.type = ParameterType::FLOAT;
            param.defaultValue = NumberOr(p, "default", 0.0f, source, where);
        } else {
            Fail(source, where + ": type must be \"bool\", \"trigger\" or \"float\", not \"" + type + "\"");
        }
        if (!c.m_parameterIndex.emplace(param.name, static_cast<int>(c.m_parameters.size())).second)
            Fail(source, where + " is declared twice");
        c.m_parameters.push_back(std::move(param));
    }

    std::unordered_map<std::string, int> clipIndex;
    for (const Json& j : ListOrEmpty(root, "clips", source)) {
        CheckKeys(j, {"name", "length", "loop", "events"}, source, "a clip");
        AnimationClip clip;
        clip.name = RequireString(j, "name", source, "a clip");
        const std::string where = "clip \"" + clip.name + "\"";
        clip.length = NumberOr(j, "length", 1.0f, source, where);
        if (clip.length <= 0.0f) Fail(source, where + ": length must be above 0");
        clip.loop = BoolOr(j, "loop", false, source, where);
        if (const auto events = j.find("events"); events != j.end()) {
            if (!events->is_array()) Fail(source, where + ": \"events\" must be a list");
            for (const Json& e : *events) {
                CheckKeys(e, {"time", "method"}, source, where + ", an event");
                ClipEvent event;
                event.method = RequireString(e, "method", source, where + ", an event");
                if (!e.contains("time"))
                    Fail(source, where + ", event " + event.method + ": needs a \"time\"");
                event.time = NumberOr(e, "time", 0.0f, source, where);
                if (event.time < 0.0f || event.time > clip.length)
                    Fail(source,
                         where + ", event " + event.method + ": time must be within 0 and the length");
                clip.events.push_back(std::move(event));
            }
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        if (!clipIndex.emplace(clip.name, static_cast<int>(c.m_clips.size())).second)
            Fail(source, where + " is declared twice");
        c.m_clips.push_back(std::move(clip));
    }

    const Json& states = ListOrEmpty(root, "states", source);
    if (states.empty()) Fail(source, "a controller needs at least one state");
    for (const Json& s : states) {
        CheckKeys(s, {"name", "clip", "speed", "speedParameter"}, source, "a state");
        ControllerState state;
        state.name = RequireString(s, "name", source, "a state");
        const std::string where = "state \"" + state.name + "\"";
        if (s.contains("clip")) {
            const std::string clip = RequireString(s, "clip", source, where);
            const auto it = clipIndex.find(clip);
            if (it == clipIndex.end()) Fail(source, where + ": no clip named \"" + clip + "\"");
            state.clip = it->second;
        }
        state.speed = NumberOr(s, "speed", 1.0f, source, where);
        if (state.speed < 0.0f) Fail(source, where + ": speed must not be negative");
        if (s.contains("speedParameter")) {
            const std::string name = RequireString(s, "speedParameter", source, where);
            state.speedParameter = c.FindParameter(name);
            if (state.speedParameter < 0 || c.m_parameters[state.speedParameter].type != ParameterType::FLOAT)
                Fail(source, where + ": speedParameter \"" + name + "\" is not a float parameter");
        }
        if (!c.m_stateIndex.emplace(state.name, static_cast<int>(c.m_states.size())).second)
            Fail(source, where + " is declared twice");
        c.m_states.push_back(std::move(state));
    }
    if (root.contains("defaultState")) {
        const std::string name = RequireString(root, "defaultState", source, "the controller");
        c.m_defaultState = c.FindState(name);
        if (c.m_defaultState < 0) Fail(source, "defaultState \"" + name + "\" is not a state");
    }

    std::vector<ControllerTransition> fromAny;
    std::vector<ControllerTransition> fromState;
    for (const Json& t : ListOrEmpty(root, "transitions", source)) {
        CheckKeys(t, {"from", "to", "conditions", "exitTime"}, source, "a transition");
        ControllerTransition transition;
        const std::string from = RequireString(t, "from", source, "a transition");
        const std::string to = RequireString(t, "to", source, "a transition");
        const std::string where = "transition " + from + " -> " + to;
        if (from != "*") {
            transition.from = c.FindState(from);
            if (transition.from < 0) Fail(source, where + ": no state named \"" + from + "\"");
        }
        transition.to = c.FindState(to);
        if (transition.to < 0) Fail(source, where + ": no state named \"" + to + "\"");
        if (t.contains("exitTime")) {
            transition.hasExitTime = true;
            transition.exitTime = NumberOr(t, "exitTime", 0.0f, source, where);
            if (transition.exitTime < 0.0f) Fail(source, where + ": exitTime must not be negative");
        }
        if (const auto conditions = t.find("conditions"); conditions != t.end()) {
            if (!conditions->is_array()) Fail(source, where + ": \"conditions\" must be a list");
            for (const Json& j : *conditions) {
                TransitionCondition condition;
                std::string name;
                ParameterType wanted = ParameterType::BOOL;
                if (j.contains("bool")) {
                    CheckKeys(j, {"bool", "equals"}, source, where + ", a condition");
                    name = RequireString(j, "bool", source, where);
                    condition.kind = ConditionKind::BOOL_EQUALS;
                    if (!j.contains("equals"))
                        Fail(source, where + ": bool condition " + name + " needs \"equals\"");
                    condition.boolValue = BoolOr(j, "equals", true, source, where);
                } else if (j.contains("trigger")) {
                    CheckKeys(j, {"trigger"}, source, where + ", a condition");
                    name = RequireString(j, "trigger", source, where);
                    condition.kind = ConditionKind::TRIGGER_SET;
                    wanted = ParameterType::TRIGGER;
                } else if (j.contains("float")) {
                    CheckKeys(j, {"float", "greater", "less"}, source, where + ", a condition");
                    name = RequireString(j, "float", source, where);
                    wanted = ParameterType::FLOAT;
                    if (j.contains("greater") == j.contains("less"))
                        Fail(source,
                             where + ": float condition " + name + " needs one of \"greater\" or \"less\"");
                    condition.kind =
                        j.contains("greater") ? ConditionKind::FLOAT_GREATER : ConditionKind::FLOAT_LESS;
                    condition.threshold =
                        NumberOr(j, j.contains("greater") ? "greater" : "less", 0.0f, source, where);
                } else {
                    Fail(source,
                         where + ": a condition names a \"bool\", \"trigger\" or \"float\" parameter");
                }
                condition.parameter = c.FindParameter(name);
                if (condition.parameter < 0 || c.m_parameters[condition.parameter].type != wanted)
                    Fail(source, where + ": no parameter \"" + name + "\" of the condition's type");
                transition.conditions.push_back(condition);
            }
        }
        // Without either, the transition would fire every frame.
        if (transition.conditions.empty() && !transition.hasExitTime)
            Fail(source, where + ": needs conditions or an exitTime");
        (transition.from < 0 ? fromAny : fromState).push_back(std::move(transition));
    }
    c.m_transitions = std::move(fromAny);
    c.m_transitions.insert(c.m_transitions.end(), fromState.begin(), fromState.end());
    return c;
}

}  // namespace engine
