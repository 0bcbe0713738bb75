/*
 * Wraps an element's type tag in the tag of its list.
 */
#include "engine/json/TypedJsonValue.h"

namespace engine {

std::string ListTypeTag(std::string_view elementTag) {
    return "System.Collections.Generic.List`1[[" + std::string(elementTag) + "]], mscorlib";
}

}  // namespace engine
