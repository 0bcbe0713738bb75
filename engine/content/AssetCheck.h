#pragma once
// The load-time check of an asset field, shared by everything that reads content (trees, and the
// game's settings and level assets).

#include "engine/scene/FieldVisitor.h"

#include <string>
#include <string_view>

namespace engine {

// Checks an asset field as it loads: the path suits its kind and the file exists; a template is
// also read and checked once by a trial build, and must carry slot.rootComponent on its root.
// Throws ContentError naming `file`, `objectPath` (may be empty) and `field`.
void CheckAssetField(const AssetSlot& slot, std::string_view field, const std::string& file,
                     const std::string& objectPath = {});

}  // namespace engine
