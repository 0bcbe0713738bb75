#pragma once
// Parsing save-file and preference text into the typed form, forgiving what a damaged number
// does to a single field (see engine/content/TypedJson.h).

#include "engine/json/TypedJsonValue.h"

#include <string_view>

namespace engine {

// Parses save-file text. Returns false (leaving `out` alone) for empty text, blanks only or the
// literal null; throws TypedJsonError for anything that is not JSON.
bool ParseTypedJson(std::string_view text, TypedJsonValue& out);

}  // namespace engine
