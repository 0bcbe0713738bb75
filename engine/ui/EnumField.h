#pragma once
// Enumerations that content writes by name ("radial", "center"). An unknown name leaves the value
// as it was and comes back as the problem text, for the component's Validate to report.

#include "engine/scene/FieldVisitor.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
using EnumName = std::pair<std::string_view, E>;

// Returns empty, or the problem with the name read ("field "Image.fillMethod": unknown value ...").
template <class E, size_t N>
std::string EnumField(FieldVisitor& v, std::string_view typeName, std::string_view name, E& value,
                      const EnumName<E> (&names)[N]) {
    std::string text;
    for (const auto& [n, e] : names)
        if (e == value) text = std::string(n);
    v.Field(name, text);
    if (!v.IsReading()) return {};
    for (const auto& [n, e] : names) {
        if (n == text) {
            value = e;
            return {};
        }
    }
    std::string expected;
    for (const auto& [n, e] : names) expected += (expected.empty() ? "" : ", ") + std::string(n);
    return "field \"" + std::string(typeName) + "." + std::string(name) + "\": unknown value \"" + text +
           "\" (expected " + expected + ")";
}

}  // namespace engine
