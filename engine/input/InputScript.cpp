/*
 * Turns the text of an input script into a list of InputEvent values. The text is cut into lines
 * and each line into words; the first word gives the time and the second picks which form the rest
 * must have. The line parsers return an error text, where empty means success, and the first bad
 * line ends the parse with no events, so a caller gets a whole script or an error. Nothing is
 * played here: the finished list goes to InputSystem, which runs it as game time passes.
 */
#include "engine/input/InputScript.h"

#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/platform/QuoteInput.h"
#include "engine/ui/UiSystem.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// The words are views into `line`, so the script's text must outlive them. '\r' counts as a blank,
// which lets files with Windows line ends parse alike.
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

// Runs of blanks come back as one space, so a name is matched with single spaces however the line
// was typed.
std::string Join(const std::vector<std::string_view>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) {
        if (i > from) out += ' ';
        out += words[i];
    }
    return out;
}

// The whole word must be the number: "1.5s" fails because parsing stops before the 's'. from_chars
// also accepts "inf" and "nan", hence the finite test.
std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A picture's name becomes a file name: no folders, no dots.
bool IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

// "wait [LIMIT] shown PATH", "wait [LIMIT] hidden PATH", "wait [LIMIT] text PATH TEXT".
std::string ParseWait(const std::vector<std::string_view>& w, InputEvent& event) {
    // Words 0 and 1 are the time and "wait". In "+0 wait 60 text Banner Go" the 60 is taken as the
    // limit and `at` moves from 2 to 3, the word "text".
    size_t at = 2;
    if (at < w.size()) {
        if (const std::optional<double> limit = Number(w[at])) {
            // Zero cannot be let through: in the event a limit of 0 means that the line named
            // none.
            if (*limit <= 0.0) return "a wait's limit must be more than 0 seconds";
            event.limit = *limit;
            ++at;
        }
    }
    const std::string_view what = at < w.size() ? w[at] : std::string_view();
    if (what == "text") {
        if (w.size() < at + 3) return "expected 'wait text PATH TEXT'";
        event.kind = InputEvent::Kind::WAIT_TEXT;
        // The path is a single word here, because everything after it is the text. After "shown"
        // and "hidden" the path takes the rest of the line and may hold spaces.
        event.name = std::string(w[at + 1]);
        event.text = Join(w, at + 2);
        return {};
    }
    if ((what != "shown" && what != "hidden") || w.size() < at + 2)
        return "expected 'wait [LIMIT] shown|hidden PATH' or 'wait [LIMIT] text PATH TEXT'";
    event.kind = what == "shown" ? InputEvent::Kind::WAIT_SHOWN : InputEvent::Kind::WAIT_HIDDEN;
    event.name = Join(w, at + 1);
    return {};
}

// Parses one line into `event`; returns the error text, or empty.
std::string ParseLine(const std::vector<std::string_view>& w, InputEvent& event) {
    // The '+' is cut off before parsing since from_chars takes no plus sign. "+0.5" gives relative
    // and 0.5; "+-1" parses as -1 and is refused below.
    event.relative = !w[0].empty() && w[0][0] == '+';
    const std::optional<double> time = Number(event.relative ? w[0].substr(1) : w[0]);
    if (!time || *time < 0.0)
        return "expected a time in seconds (0 or more, or +S after the line before), got " + QuoteInput(w[0]);
    event.time = *time;
    if (w.size() < 2) return "expected an event after the time";
    const std::string_view verb = w[1];

    // Reads the point from words `at` and `at + 1`, which must be the last of the line, so a stray
    // word after them is an error. Both bounds are inclusive.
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
        // The event stores the canonical name; an empty result marks a key that is not known, and
        // the error quotes the name as the script gave it.
        event.name = CanonicalKeyName(name);
        if (event.name.empty()) return "unknown key " + QuoteInput(name);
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
    if (verb == "walk") {
        if (w.size() < 5) return "expected 'walk NAME X Z'";
        // The coordinates are read from the end so that the name may hold spaces: "0 walk Big
        // Crate 3 -4" gives the name "Big Crate" and the goal (3, -4).
        const std::optional<double> x = Number(w[w.size() - 2]);
        const std::optional<double> z = Number(w[w.size() - 1]);
        if (!x || !z) return "expected 'walk NAME X Z'";
        event.kind = InputEvent::Kind::WALK;
        event.name = Join(std::vector<std::string_view>(w.begin(), w.end() - 2), 2);
        event.value = Vec2(static_cast<float>(*x), static_cast<float>(*z));
        // A number such as 1e300 is finite as a double but does not fit a float, so the values are
        // tested again after narrowing.
        if (!std::isfinite(event.value.x) || !std::isfinite(event.value.y)) return "walk: X Z out of range";
        return {};
    }
    if (verb == "wait") return ParseWait(w, event);
    if (verb == "screenshot") {
        if (w.size() != 3 || !IsPlainName(w[2]))
            return "expected 'screenshot NAME' (letters, digits, '-' and '_')";
        event.kind = InputEvent::Kind::SCREENSHOT;
        event.name = std::string(w[2]);
        return {};
    }
    return "unknown event " + QuoteInput(verb) +
           " (expected joystick, key, pointer, tap, pause, resume, walk, wait or screenshot)";
}

}  // namespace

InputScript ParseInputScript(std::string_view text, std::string_view fileName) {
    InputScript script;
    double lastAbsolute = 0.0;
    size_t start = 0;
    // The last line needs no newline, and an empty text gives an empty script without an error.
    // Counting in the loop header keeps the numbers right across the blank and comment lines that
    // `continue` skips.
    for (int lineNumber = 1; start <= text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The cut is made wherever the '#' stands, so a name or a waited-for text cannot contain
        // one.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> words = Split(line);
        if (words.empty()) continue;
        InputEvent event;
        event.origin = std::string(fileName) + ":" + std::to_string(lineNumber);
        std::string error = ParseLine(words, event);
        // Relative lines are left out of the order check, as their moment is known only at run
        // time. Times 5, +1, 4 fail with "4 after 5"; equal times pass.
        if (error.empty() && !event.relative) {
            if (event.time < lastAbsolute) {
                char back[96];
                std::snprintf(back, sizeof back, "the time goes back (%g after %g)", event.time,
                              lastAbsolute);
                error = back;
            }
            lastAbsolute = event.time;
        }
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
    // A missing file lands here too: `ec` takes the error instead of a throw, and the stream was
    // never opened.
    if (!in.is_open() || !in) {
        InputScript script;
        script.error = path + ": cannot read the input script";
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), path);
}

// A script with an error schedules nothing, and what was scheduled earlier stays.
std::string ScheduleInputScript(InputSystem& input, const std::string& path) {
    InputScript script = LoadInputScript(path);
    if (script.error.empty()) input.Schedule(std::move(script.events));
    return script.error;
}

}  // namespace engine
