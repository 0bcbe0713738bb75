#include "engine/platform/AppData.h"

#include <cstdlib>

namespace engine::AppData {

namespace fs = std::filesystem;

namespace {

fs::path DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "snowhold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/snowhold";
    return fs::current_path() / "snowhold-data";
}

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

}  // namespace

const fs::path& DataFolder() {
    if (Folder().empty()) SetDataFolder(DefaultFolder());
    return Folder();
}

void SetDataFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    Folder() = fs::absolute(folder, ec);
    if (ec) Folder() = folder;
}

fs::path PrefsFolder() {
    return DataFolder() / "prefs";
}

fs::path LogsFolder() {
    return DataFolder() / "logs";
}

}  // namespace engine::AppData
