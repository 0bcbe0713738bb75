/*
 * Turns controller JSON into an AnimationController, or throws ContentError at the first problem
 * found, so no half-built controller is returned. The work has two passes: the entry structs take
 * the fields as written, with flags for the optional ones, and the conversion functions then check
 * them and turn names into indices. Parameters, clips, states and transitions are read in that
 * order because each later table looks names up in the earlier ones. One ControllerSink is shared
 * throughout, and its current "where" text has to be kept up to date for messages to name the
 * right entry.
 */
#include "engine/anim/AnimationController.h"

#include "engine/content/ContentError.h"
#include "engine/content/JsonFieldReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Json = nlohmann::json;

// Stops the parse with one line naming the file and the entry being read.
class ControllerSink final : public JsonFieldSink {
public:
    explicit ControllerSink(std::string source) : m_source(std::move(source)) {}

    // What the next messages are about ("a state", "clip \"Chop\"").
    void About(std::string where) { m_where = std::move(where); }

    // Never returns, and the callers count on that: code after a failed check goes on to use the
    // iterator or index the check was about.
    [[noreturn]] void Fail(const std::string& problem) override {
        throw ContentError(m_source, "", m_where.empty() ? problem : m_where + ": " + problem);
    }
    void OnReference(const std::string& field, ReferenceSlot, const Json&) override {
        Fail("field \"" + field + "\" cannot refer to an object");
    }
    // None of the entries read here has an asset field, so there is nothing to record.
    void OnAsset(const std::string&, const AssetSlot&) override {}

private:
    std::string m_source;
    // Stays in force until the next About; when empty, the problem text stands alone.
    std::string m_where;
};

// Reads `name` when the file has it and tells whether it did. A field the file leaves out keeps
// its starting value, so reading over two different ones agrees only when the file wrote it.
template <class T>
bool ReadOptional(FieldVisitor& v, std::string_view name, T& value, T other) {
    // With a starting value of "" the second copy starts as "?". If the file leaves the field out
    // they stay "" and "?", giving false; if it says "Chop" both become "Chop", giving true.
    v.Field(name, value);
    v.Field(name, other);
    return value == other;
}
// One character longer than the starting value, so the two can't begin equal. The argument is
// worked out before either read happens.
bool ReadOptional(FieldVisitor& v, std::string_view name, std::string& value) {
    return ReadOptional(v, name, value, value + "?");
}
// Starts the second copy at 1 when the value is 0, and at 0 for any other value, so the two differ
// at the start.
bool ReadOptional(FieldVisitor& v, std::string_view name, float& value) {
    return ReadOptional(v, name, value, value == 0.0f ? 1.0f : 0.0f);
}
bool ReadOptional(FieldVisitor& v, std::string_view name, bool& value) {
    return ReadOptional(v, name, value, !value);
}

// The entries of the file as written; Parse checks them and resolves their names.
struct ParameterEntry {
    std::string name, type;
    bool hasName = false, hasType = false, hasDefault = false;
    bool flag = false;
    float number = 0.0f;
    void VisitFields(FieldVisitor& v) {
        hasName = ReadOptional(v, "name", name);
        // Must be read before the default: while the type is still empty neither test below would
        // match, and a valid "default" would be left unread.
        hasType = ReadOptional(v, "type", type);
        // The default's kind follows the type; a trigger has none, so its "default" is unknown.
        if (type == "bool") hasDefault = ReadOptional(v, "default", flag);
        if (type == "float") hasDefault = ReadOptional(v, "default", number);
    }
};

// A time of 0 is a valid event time, so hasTime, not the value, tells a missing time from one at
// the start of the clip.
struct EventEntry {
    std::string method;
    float time = 0.0f;
    bool hasMethod = false, hasTime = false;
    void VisitFields(FieldVisitor& v) {
        hasTime = ReadOptional(v, "time", time);
        hasMethod = ReadOptional(v, "method", method);
    }
};

// Length and loop need no flags, because leaving them out is allowed and gives a one-second clip
// that plays once.
struct ClipEntry {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<EventEntry> events;
    bool hasName = false;
    void VisitFields(FieldVisitor& v) {
        hasName = ReadOptional(v, "name", name);
        v.Field("length", length);
        v.Field("loop", loop);
        v.Field("events", events);
    }
};

// Without a clip the state is still valid; hasClip stays false and the built state keeps clip -1.
struct StateEntry {
    std::string name, clip, speedParameter;
    float speed = 1.0f;
    bool hasName = false, hasClip = false, hasSpeedParameter = false;
    void VisitFields(FieldVisitor& v) {
        hasName = ReadOptional(v, "name", name);
        hasClip = ReadOptional(v, "clip", clip);
        v.Field("speed", speed);
        hasSpeedParameter = ReadOptional(v, "speedParameter", speedParameter);
    }
};

// A condition names its parameter under the key of the parameter's kind; only that kind's other
// keys are read, so any other key is unknown.
struct ConditionEntry {
    std::string boolName, triggerName, floatName;
    bool equals = true;
    float greater = 0.0f, less = 0.0f;
    bool hasBool = false, hasTrigger = false, hasFloat = false;
    bool hasEquals = false, hasGreater = false, hasLess = false;
    void VisitFields(FieldVisitor& v) {
        hasBool = ReadOptional(v, "bool", boolName);
        // The kinds are tried as bool, trigger, float, and the first one present wins. An entry
        // with both "bool" and "trigger" is read as a bool condition, and its "trigger" key stays
        // unread for the unknown-key check to find.
        if (!hasBool) hasTrigger = ReadOptional(v, "trigger", triggerName);
        if (!hasBool && !hasTrigger) hasFloat = ReadOptional(v, "float", floatName);
        if (hasBool) hasEquals = ReadOptional(v, "equals", equals);
        if (hasFloat) {
            hasGreater = ReadOptional(v, "greater", greater);
            hasLess = ReadOptional(v, "less", less);
        }
    }
};

// hasExitTime keeps an exit time of 0, which is met at once, apart from no exit time at all.
struct TransitionEntry {
    std::string from, to;
    std::vector<ConditionEntry> conditions;
    float exitTime = 0.0f;
    bool hasFrom = false, hasTo = false, hasExitTime = false;
    void VisitFields(FieldVisitor& v) {
        hasFrom = ReadOptional(v, "from", from);
        hasTo = ReadOptional(v, "to", to);
        v.Field("conditions", conditions);
        hasExitTime = ReadOptional(v, "exitTime", exitTime);
    }
};

// Reports a syntax error as the same ContentError as other problems, with the file's name. The
// catch block needs no return value because Fail throws.
Json ParseJson(std::string_view text, ControllerSink& sink) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        sink.Fail(std::string("not valid JSON (") + e.what() + ")");
    }
}

// The entries of the list under `key` (none when it is absent), each read on its own so that
// messages name the entry's own fields.
template <class Entry>
std::vector<Entry> ReadList(const Json& root, const char* key, const char* what, ControllerSink& sink) {
    std::vector<Entry> entries;
    const auto it = root.find(key);
    // An absent list is not an error here; ReadStates is the one that insists on at least one
    // entry.
    if (it == root.end()) return entries;
    // Clears what an earlier list left behind, so that this message is not pinned on an unrelated
    // entry.
    sink.About("");
    if (!it->is_array()) sink.Fail(std::string("\"") + key + "\" must be a list");
    for (const Json& element : *it) {
        sink.About(what);
        if (!element.is_object()) sink.Fail("is not an object");
        JsonFieldReader reader(element, "", sink);
        entries.emplace_back().VisitFields(reader);
        // Has to follow VisitFields, since a key counts as used only once a field has asked for
        // it.
        reader.CheckAllUsed();
    }
    return entries;
}

// The range checks that follow some calls can't replace this one: NaN <= 0 is false, so a NaN
// length would get past the test for a positive length.
void RequireFinite(float value, const char* key, ControllerSink& sink) {
    if (!std::isfinite(value)) sink.Fail(std::string("\"") + key + "\" must be finite");
}

// Adds `name` at `index`; a second entry of the same name is an error.
void Index(std::unordered_map<std::string, int>& index, const std::string& name, size_t at,
           ControllerSink& sink) {
    // emplace leaves an existing entry untouched and reports false. The message doesn't carry the
    // name itself, so the sink must already be set to the entry.
    if (!index.emplace(name, static_cast<int>(at)).second) sink.Fail("is declared twice");
}

// Messages say "a parameter" until the name is known to exist, then switch to the name.
ControllerParameter ToParameter(const ParameterEntry& entry, ControllerSink& sink) {
    if (!entry.hasName) sink.Fail("needs a text \"name\"");
    sink.About("parameter \"" + entry.name + "\"");
    if (!entry.hasType) sink.Fail("needs a text \"type\"");
    ControllerParameter param;
    param.name = entry.name;
    if (entry.type == "bool") {
        param.type = ParameterType::BOOL;
        // Bools are stored as 0 or 1 so that the Animator can keep parameters of all types in one
        // list of floats.
        param.defaultValue = entry.flag ? 1.0f : 0.0f;
    } else if (entry.type == "trigger") {
        // The default stays 0, so a trigger starts out not set.
        param.type = ParameterType::TRIGGER;
    } else if (entry.type == "float") {
        param.type = ParameterType::FLOAT;
        RequireFinite(entry.number, "default", sink);
        param.defaultValue = entry.number;
    } else {
        sink.Fail("type must be \"bool\", \"trigger\" or \"float\", not \"" + entry.type + "\"");
    }
    return param;
}

AnimationClip ToClip(const ClipEntry& entry, ControllerSink& sink) {
    if (!entry.hasName) sink.Fail("needs a text \"name\"");
    const std::string where = "clip \"" + entry.name + "\"";
    sink.About(where);
    RequireFinite(entry.length, "length", sink);
    // The Animator divides by the length to get normalised time, and its loop over passes moves
    // forward by one length at a time, so a length of 0 would break both.
    if (entry.length <= 0.0f) sink.Fail("length must be above 0");
    AnimationClip clip;
    clip.name = entry.name;
    clip.length = entry.length;
    clip.loop = entry.loop;
    for (const EventEntry& e : entry.events) {
        sink.About(where + ", an event");
        if (!e.hasMethod) sink.Fail("needs a text \"method\"");
        sink.About(where + ", event " + e.method);
        if (!e.hasTime) sink.Fail("needs a \"time\"");
        RequireFinite(e.time, "time", sink);
        // Both ends are allowed: a clip of length 2 accepts events at 0 and at 2.
        if (e.time < 0.0f || e.time > clip.length) sink.Fail("time must be within 0 and the length");
        clip.events.push_back(ClipEvent{e.time, e.method});
    }
    // Playback fires events in list order, so they must be sorted by time. The stable sort keeps
    // events that share a time in the order the file gives them.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

// The controller's tables while they are being read.
struct Parts {
    std::vector<ControllerParameter> parameters;
    // Each index maps a name to a position in the table beside it. The tables only grow at the end
    // during the parse, so positions already handed out stay right.
    std::unordered_map<std::string, int> parameterIndex;
    std::vector<AnimationClip> clips;
    std::unordered_map<std::string, int> clipIndex;
    std::vector<ControllerState> states;
    std::unordered_map<std::string, int> stateIndex;
    std::vector<ControllerTransition> transitions;

    static int Find(const std::unordered_map<std::string, int>& index, const std::string& name) {
        const auto it = index.find(name);
        return it == index.end() ? -1 : it->second;
    }
    // The named parameter if it has the wanted type, else -1.
    int FindParameter(const std::string& name, ParameterType wanted) const {
        // An unknown name and a parameter of another type both give -1, so callers can't tell the
        // two apart and word their messages to suit.
        const int i = Find(parameterIndex, name);
        return i >= 0 && parameters[static_cast<size_t>(i)].type == wanted ? i : -1;
    }
};

void ReadParameters(const Json& root, ControllerSink& sink, Parts& p) {
    for (const ParameterEntry& entry : ReadList<ParameterEntry>(root, "parameters", "a parameter", sink)) {
        // The previous round left the sink naming its own parameter; without this reset, a
        // nameless entry would be reported under that name.
        sink.About("a parameter");
        ControllerParameter param = ToParameter(entry, sink);
        // Runs before the push_back, while the table's size is still the position the new entry
        // will take.
        Index(p.parameterIndex, param.name, p.parameters.size(), sink);
        p.parameters.push_back(std::move(param));
    }
}

void ReadClips(const Json& root, ControllerSink& sink, Parts& p) {
    for (const ClipEntry& entry : ReadList<ClipEntry>(root, "clips", "a clip", sink)) {
        sink.About("a clip");
        AnimationClip clip = ToClip(entry, sink);
        Index(p.clipIndex, clip.name, p.clips.size(), sink);
        p.clips.push_back(std::move(clip));
    }
}

void ReadStates(const Json& root, ControllerSink& sink, Parts& p) {
    const std::vector<StateEntry> states = ReadList<StateEntry>(root, "states", "a state", sink);
    sink.About("");
    // Every Animator enters the default state as soon as it gets a controller, and that is index 0
    // unless the file names one, so index 0 has to exist.
    if (states.empty()) sink.Fail("a controller needs at least one state");
    for (const StateEntry& entry : states) {
        sink.About("a state");
        if (!entry.hasName) sink.Fail("needs a text \"name\"");
        sink.About("state \"" + entry.name + "\"");
        ControllerState state;
        state.name = entry.name;
        // Left alone, state.clip keeps -1, which plays as an empty one-second loop.
        if (entry.hasClip) {
            const auto it = p.clipIndex.find(entry.clip);
            if (it == p.clipIndex.end()) sink.Fail("no clip named \"" + entry.clip + "\"");
            state.clip = it->second;
        }
        RequireFinite(entry.speed, "speed", sink);
        if (entry.speed < 0.0f) sink.Fail("speed must not be negative");
        state.speed = entry.speed;
        if (entry.hasSpeedParameter) {
            // Needs ReadParameters to have run. Only a float parameter will do, as its value
            // multiplies the speed.
            state.speedParameter = p.FindParameter(entry.speedParameter, ParameterType::FLOAT);
            if (state.speedParameter < 0)
                sink.Fail("speedParameter \"" + entry.speedParameter + "\" is not a float parameter");
        }
        Index(p.stateIndex, state.name, p.states.size(), sink);
        p.states.push_back(std::move(state));
    }
}

// Expects the sink to name the transition already. Each branch sets the name and the wanted type,
// and one shared lookup at the end resolves them.
TransitionCondition ToCondition(const ConditionEntry& entry, ControllerSink& sink, const Parts& p) {
    TransitionCondition condition;
    std::string name;
    ParameterType wanted = ParameterType::BOOL;
    if (entry.hasBool) {
        name = entry.boolName;
        condition.kind = ConditionKind::BOOL_EQUALS;
        if (!entry.hasEquals) sink.Fail("bool condition " + name + " needs \"equals\"");
        condition.boolValue = entry.equals;
    } else if (entry.hasTrigger) {
        name = entry.triggerName;
        condition.kind = ConditionKind::TRIGGER_SET;
        wanted = ParameterType::TRIGGER;
    } else if (entry.hasFloat) {
        name = entry.floatName;
        wanted = ParameterType::FLOAT;
        // The flags are equal both when neither key is given and when both are, so this one test
        // turns away both cases.
        if (entry.hasGreater == entry.hasLess)
            sink.Fail("float condition " + name + " needs one of \"greater\" or \"less\"");
        condition.kind = entry.hasGreater ? ConditionKind::FLOAT_GREATER : ConditionKind::FLOAT_LESS;
        condition.threshold = entry.hasGreater ? entry.greater : entry.less;
        RequireFinite(condition.threshold, entry.hasGreater ? "greater" : "less", sink);
    } else {
        sink.Fail("a condition names a \"bool\", \"trigger\" or \"float\" parameter");
    }
    // A trigger condition that names a bool parameter gets -1 here and fails, just like an unknown
    // name.
    condition.parameter = p.FindParameter(name, wanted);
    if (condition.parameter < 0) sink.Fail("no parameter \"" + name + "\" of the condition's type");
    return condition;
}

void ReadTransitions(const Json& root, ControllerSink& sink, Parts& p) {
    // Two lists, so that any-state transitions can go first while each group keeps its file order.
    std::vector<ControllerTransition> fromAny;
    std::vector<ControllerTransition> fromState;
    for (const TransitionEntry& entry :
         ReadList<TransitionEntry>(root, "transitions", "a transition", sink)) {
        sink.About("a transition");
        if (!entry.hasFrom) sink.Fail("needs a text \"from\"");
        if (!entry.hasTo) sink.Fail("needs a text \"to\"");
        sink.About("transition " + entry.from + " -> " + entry.to);
        ControllerTransition transition;
        // For "*" the source stays -1, which means any state.
        if (entry.from != "*") {
            transition.from = Parts::Find(p.stateIndex, entry.from);
            if (transition.from < 0) sink.Fail("no state named \"" + entry.from + "\"");
        }
        transition.to = Parts::Find(p.stateIndex, entry.to);
        if (transition.to < 0) sink.Fail("no state named \"" + entry.to + "\"");
        if (entry.hasExitTime) {
            RequireFinite(entry.exitTime, "exitTime", sink);
            if (entry.exitTime < 0.0f) sink.Fail("exitTime must not be negative");
            transition.hasExitTime = true;
            transition.exitTime = entry.exitTime;
        }
        for (const ConditionEntry& condition : entry.conditions)
            transition.conditions.push_back(ToCondition(condition, sink, p));
        // Without either, the transition would fire every frame.
        if (transition.conditions.empty() && !transition.hasExitTime)
            sink.Fail("needs conditions or an exitTime");
        (transition.from < 0 ? fromAny : fromState).push_back(std::move(transition));
    }
    // A file listing A -> B, * -> C, B -> A ends up as * -> C, A -> B, B -> A. The Animator takes
    // the first match, so any-state transitions win over a state's own.
    p.transitions = std::move(fromAny);
    p.transitions.insert(p.transitions.end(), fromState.begin(), fromState.end());
}
}  // namespace

// The map is keyed by std::string, so each lookup builds a string from the view; a caller that
// asks often can keep the index.
int AnimationController::FindParameter(std::string_view name) const {
    const auto it = m_parameterIndex.find(std::string(name));
    return it == m_parameterIndex.end() ? -1 : it->second;
}

int AnimationController::FindState(std::string_view name) const {
    const auto it = m_stateIndex.find(std::string(name));
    return it == m_stateIndex.end() ? -1 : it->second;
}

AnimationController AnimationController::Parse(std::string_view text, const std::string& source) {
    ControllerSink sink(source);
    const Json root = ParseJson(text, sink);
    sink.About("the controller");
    if (!root.is_object()) sink.Fail("is not an object");
    std::string defaultState;
    // The four lists are named here because ReadList takes them straight from the root, not
    // through this reader; otherwise CheckAllUsed would count them as unknown.
    JsonFieldReader top(root, "", sink, {"parameters", "clips", "states", "transitions"});
    const bool hasDefaultState = ReadOptional(top, "defaultState", defaultState);
    top.CheckAllUsed();

    Parts p;
    ReadParameters(root, sink, p);
    ReadClips(root, sink, p);
    ReadStates(root, sink, p);
    AnimationController c;
    // Can only be resolved once the states are read. Without the field m_defaultState stays 0, the
    // first state in the file.
    if (hasDefaultState) {
        c.m_defaultState = Parts::Find(p.stateIndex, defaultState);
        sink.About("");
        if (c.m_defaultState < 0) sink.Fail("defaultState \"" + defaultState + "\" is not a state");
    }
    ReadTransitions(root, sink, p);

    c.m_source = source;
    c.m_parameters = std::move(p.parameters);
    c.m_parameterIndex = std::move(p.parameterIndex);
    // The clip index is not kept: states already hold clip numbers, and the controller offers no
    // clip lookup by name.
    c.m_clips = std::move(p.clips);
    c.m_states = std::move(p.states);
    c.m_stateIndex = std::move(p.stateIndex);
    c.m_transitions = std::move(p.transitions);
    c.m_transitionsFrom.resize(c.m_states.size());
    // With Idle as 0 and Walk as 1, and transitions 0: * -> Walk, 1: Idle -> Walk, 2: Walk ->
    // Idle, Idle gets {0, 1} and Walk gets {2}. The any-state transition is left out for Walk, as
    // it would restart Walk on each frame its conditions held. A transition that names the same
    // state as source and target is kept.
    for (size_t state = 0; state < c.m_states.size(); ++state)
        for (size_t i = 0; i < c.m_transitions.size(); ++i) {
            const ControllerTransition& t = c.m_transitions[i];
            if (t.from >= 0 ? t.from == static_cast<int>(state) : t.to != static_cast<int>(state))
                c.m_transitionsFrom[state].push_back(i);
        }
    return c;
}

}  // namespace engine
