#pragma once
// What the save-file writer and reader share: the parsed form, its error and the list tag.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypedJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JSON whose numbers are single-precision floats, so a float member reads back exactly as written.
using TypedJsonValue =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// The tag of a list of elements tagged `elementTag`.
std::string ListTypeTag(std::string_view elementTag);

}  // namespace engine
