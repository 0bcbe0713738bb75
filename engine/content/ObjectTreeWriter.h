#pragma once
// Writes a live object tree in the content form of FORMAT.md (every object key, every component
// with its fields). Copies of live objects go through it; so can tools and tests.

#include "engine/content/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// The tree under `root`, references written by `encoder`.
nlohmann::json WriteObjectTree(GameObject& root, const JsonFieldWriter::ReferenceEncoder& encoder);
// The tree in the template form: references inside it as paths from `root` ("." for the root
// itself), references to objects outside it as null.
nlohmann::json WriteObjectTree(GameObject& root);

// The path of `object` from `root` in the template form, or empty when it is not inside.
std::string PathInTree(const GameObject& root, const GameObject& object);

}  // namespace engine
