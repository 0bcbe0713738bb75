#pragma once
// Where content lives and how asset paths are spelled. Asset paths are relative to the content
// root, use '/', carry their extension and stay inside the root ("templates/Villager.json",
// "sprites/wood.png"). Messages name files as "content/<path>" whatever the root is.

#include "engine/scene/MathTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// SNOWHOLD_CONTENT_DIR unless set otherwise (tests point it at their fixtures).
const std::filesystem::path& ContentRoot();
void SetContentRoot(std::filesystem::path root);

// The file on disk for a content path.
std::filesystem::path ContentFile(std::string_view path);
// How messages name a content file: "content/templates/Tree.json".
std::string ContentLabel(std::string_view path);

// What is wrong with `path` as an asset of `kind` ("template", "sprite", "mesh", ...), or empty
// when it is fine. An empty path means none and is always fine; a sprite may be a colour.
std::string AssetProblem(std::string_view kind, std::string_view path);

// "#RRGGBB" or "#RRGGBBAA" as a colour with components in [0, 1]; nullopt for anything else.
std::optional<Vec4> ParseHexColour(std::string_view text);

}  // namespace engine
