#pragma once
// Enumerations that content writes by name ("radial", "center"). An unknown name while loading
// throws std::invalid_argument naming the field and the names it accepts.

#include "engine/content/FieldVisitor.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
using EnumName = std::pair<std::string_view, E>;

template <class E, size_t N>
void EnumField(FieldVisitor& v, std::string_view name, E& value, const EnumName<E> (&names)[N]) {
    std::string text;
    for (const auto& [n, e] : names)
        if (e == value) text = std::string(n);
    v.Field(name, text);
    if (!v.IsReading()) return;
    for (const auto& [n, e] : names) {
        if (n == text) {
            value = e;
            return;
        }
    }
    std::string expected;
    for (const auto& [n, e] : names) expected += (expected.empty() ? "" : ", ") + std::string(n);
    throw std::invalid_argument("field '" + std::string(name) + "': unknown value '" + text + "' (expected " +
                                expected + ")");
}

}  // namespace engine
