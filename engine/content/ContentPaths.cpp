/*
 * Keeps a single content root and resolves content paths against it. Messages get a fixed
 * "content/" label instead, so they read the same under another root. AssetProblem judges the
 * spelling of a path first and touches the disk last, returning the first problem it meets.
 */
#include "engine/content/ContentPaths.h"

#include <system_error>

namespace engine {

namespace {
std::filesystem::path& RootStorage() {
    static std::filesystem::path root = SNOWHOLD_CONTENT_DIR;
    return root;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

const std::filesystem::path& ContentRoot() {
    return RootStorage();
}

void SetContentRoot(std::filesystem::path root) {
    RootStorage() = std::move(root);
}

std::filesystem::path ContentFile(std::string_view path) {
    return RootStorage() / std::filesystem::path(path);
}

std::string ContentLabel(std::string_view path) {
    return "content/" + std::string(path);
}

std::string AssetProblem(std::string_view kind, std::string_view path) {
    if (path.empty()) return {};
    if (kind == "sprite" && path.front() == '#') {
        if (ParseHexColour(path)) return {};
        return "colour \"" + std::string(path) + "\" is not #RRGGBB or #RRGGBBAA";
    }
    const std::filesystem::path relative(path);
    // A backslash separates folders only on some platforms, so it is refused everywhere. Parts are
    // compared whole: "a..b.png" passes, "sprites/../x.png" does not.
    bool escapes = relative.is_absolute() || path.find('\\') != std::string_view::npos;
    for (const auto& part : relative)
        if (part == "..") escapes = true;
    if (escapes)
        return std::string(kind) + " path \"" + std::string(path) + "\" must be relative to content/";
    if (!relative.has_extension())
        return std::string(kind) + " path \"" + std::string(path) + "\" has no extension";
    if (kind == "template" && relative.extension() != ".json")
        return "template path \"" + std::string(path) + "\" is not a .json file";
    // With an error code the lookup returns false instead of throwing, so a path that cannot be
    // queried is also reported as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(ContentFile(path), error))
        return std::string(kind) + " file \"" + ContentLabel(path) + "\" does not exist";
    return {};
}

// Alpha stays 1 unless a fourth pair is given: "#FF8000" gives 1, 128/255, 0, 1. The two allowed
// lengths guarantee whole pairs after the '#'.
std::optional<Vec4> ParseHexColour(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    Vec4 colour(1.0f);
    for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        colour[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return colour;
}

}  // namespace engine
