#pragma once
// Reads a game asset file (settings, levels) of content/ into a class's fields, as strictly as the
// scenes are read: an unknown member, a value of the wrong type or an asset path that names no
// file stops the load with an engine::ContentError naming the file.

#include "engine/scene/FieldVisitor.h"

#include <functional>
#include <string_view>

namespace TRUV {

void LoadGameAsset(std::string_view path, const std::function<void(engine::FieldVisitor&)>& visit);

}  // namespace TRUV
