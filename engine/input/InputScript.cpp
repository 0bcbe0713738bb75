#include "engine/input/InputScript.h"

#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/UiSystem.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace {

std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::string Join(const std::vector<std::string_view>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Parses one line into `event`; returns the error text, or empty.
std::string ParseLine(const std::vector<std::string_view>& w, InputEvent& event) {
    const std::optional<double> time = Number(w[0]);
    if (!time || *time < 0.0)
        return "expected a time in seconds (0 or more), got '" + std::string(w[0]) + "'";
    event.time = *time;
    if (w.size() < 2) return "expected an event after the time";
    const std::string_view verb = w[1];

    auto point = [&](size_t at, Vec2 low, Vec2 high, const char* what) -> std::string {
        if (w.size() != at + 2) return std::string("expected ") + what;
        const std::optional<double> x = Number(w[at]);
        const std::optional<double> y = Number(w[at + 1]);
        if (!x || !y) return std::string("expected ") + what;
        event.value = Vec2(static_cast<float>(*x), static_cast<float>(*y));
        if (event.value.x < low.x || event.value.x > high.x || event.value.y < low.y ||
            event.value.y > high.y)
            return std::string(what) + " out of range";
        return {};
    };

    if (verb == "joystick") {
        event.kind = InputEvent::Kind::JOYSTICK;
        return point(2, Vec2(-1.0f), Vec2(1.0f), "two numbers x y in [-1, 1]");
    }
    if (verb == "key") {
        if (w.size() < 4 || (w[2] != "down" && w[2] != "up"))
            return "expected 'key down NAME' or 'key up NAME'";
        event.kind = w[2] == "down" ? InputEvent::Kind::KEY_DOWN : InputEvent::Kind::KEY_UP;
        const std::string name = Join(w, 3);
        event.name = CanonicalKeyName(name);
        if (event.name.empty()) return "unknown key '" + name + "'";
        return {};
    }
    if (verb == "pointer") {
        if (w.size() < 3 || (w[2] != "down" && w[2] != "up" && w[2] != "move"))
            return "expected 'pointer down|move|up X Y'";
        event.kind = w[2] == "down" ? InputEvent::Kind::POINTER_DOWN
                     : w[2] == "up" ? InputEvent::Kind::POINTER_UP
                                    : InputEvent::Kind::POINTER_MOVE;
        return point(3, Vec2(0.0f), UiSystem::REFERENCE_SIZE, "a point X Y within 1080x1920");
    }
    if (verb == "tap") {
        if (w.size() < 3) return "expected 'tap NAME'";
        event.kind = InputEvent::Kind::TAP;
        event.name = Join(w, 2);
        return {};
    }
    if (verb == "pause" || verb == "resume") {
        if (w.size() != 2) return "expected nothing after '" + std::string(verb) + "'";
        event.kind = verb == "pause" ? InputEvent::Kind::PAUSE : InputEvent::Kind::RESUME;
        return {};
    }
    return "unknown event '" + std::string(verb) +
           "' (expected joystick, key, pointer, tap, pause or resume)";
}

}  // namespace

InputScript ParseInputScript(std::string_view text, std::string_view fileName) {
    InputScript script;
    size_t start = 0;
    for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> words = Split(line);
        if (words.empty()) continue;
        InputEvent event;
        event.origin = std::string(fileName) + ":" + std::to_string(lineNumber);
        const std::string error = ParseLine(words, event);
        if (!error.empty()) {
            script.events.clear();
            script.error = event.origin + ": " + error;
            return script;
        }
        script.events.push_back(std::move(event));
    }
    return script;
}

InputScript LoadInputScript(const std::string& path) {
    // A folder opens as a stream that reads nothing: it would pass for an empty script.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open() || !in) {
        InputScript script;
        script.error = path + ": cannot read the input script";
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), path);
}

std::string ScheduleInputScript(InputSystem& input, const std::string& path) {
    InputScript script = LoadInputScript(path);
    if (script.error.empty()) input.Schedule(std::move(script.events));
    return script.error;
}

}  // namespace engine
