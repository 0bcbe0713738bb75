/*
 * Turns the store's values into JSON text and back, checking on the way in that each number fits
 * its C++ type. ReadPreferencesText hands every member of the root object to ReadEntry and sorts
 * it by the answer into the values or the damaged keys. WritePreferencesText wraps each value
 * under its kind's name, the form ReadEntry expects, so what one writes the other reads.
 */
#include "engine/platform/PreferencesText.h"

#include "engine/json/TypedJsonParse.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

namespace {

std::optional<PreferenceValue> ReadEntry(const TypedJsonValue& entry) {
    // Exactly one member, so the kind is never ambiguous: {"int": 1, "float": 2} counts as
    // damaged.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto only = entry.begin();
    const std::string& kind = only.key();
    const TypedJsonValue& value = only.value();
    if (kind == "int") {
        // Non-negative numbers parse as unsigned: compared as signed, 2^64 - 1 would pass as -1.
        if (value.is_number_unsigned()) {
            // 2147483647 passes; 2147483648 is refused here instead of wrapping to a negative int.
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return static_cast<int>(value.get<std::uint64_t>());
        }
        if (!value.is_number_integer()) return std::nullopt;
        const std::int64_t n = value.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    if (kind == "float") {
        // Whole numbers are taken too, so {"float": 3} reads as 3.0.
        if (!value.is_number()) return std::nullopt;
        const double d = value.get<double>();
        // Checked as a double before narrowing: 1e39 fits a double but no float.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (kind == "string" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

}  // namespace

PreferencesRead ReadPreferencesText(std::string_view text) {
    PreferencesRead read;
    TypedJsonValue root;
    if (!ParseTypedJson(text, root)) return read;
    for (const auto& [key, entry] : root.items()) {
        if (std::optional<PreferenceValue> value = ReadEntry(entry))
            read.values[key] = std::move(*value);
        else
            read.damaged.push_back(key);
    }
    return read;
}

std::string WritePreferencesText(const PreferenceValues& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // The double braces make nlohmann build an object with one member, such as {"int": 5}, not
        // an array.
        if (const int* i = std::get_if<int>(&value))
            json[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            json[key] = {{"float", *f}};
        else
            json[key] = {{"string", std::get<std::string>(value)}};
    }
    return json.dump(1);
}

}  // namespace engine
