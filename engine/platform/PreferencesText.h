#pragma once
// The preferences file's text: one JSON object whose members are {"int": n}, {"float": x} or
// {"string": "..."}. Reading forgives damage entry by entry: an entry of no known kind, or whose
// value its kind cannot hold (a whole number beyond 32 bits, a number beyond float range, a text
// where a number belongs), is left out and named, and the other entries are read.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferencesRead {
    PreferenceValues values;
    std::vector<std::string> damaged;  // the keys left out
};

// Empty, blank or null text holds no entries; text that is not a JSON object throws
// TypedJsonError.
PreferencesRead ReadPreferencesText(std::string_view text);
std::string WritePreferencesText(const PreferenceValues& values);

}  // namespace engine
