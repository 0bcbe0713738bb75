/*
 * Settles the data folder on first use and derives the prefs and logs paths from it on each call.
 * A folder set before that first use keeps the environment from being consulted; one set later
 * replaces the stored path, so paths already handed out still name the old place. The start-up
 * check works on the stored folder, so an override has to come before it.
 */
#include "engine/platform/AppData.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/QuoteInput.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine::AppData {

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset.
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
    // absolute() resets ec, so a failed creation above goes unreported and the test below sees
    // only this call's error.
    Folder() = fs::absolute(folder, ec);
    if (ec) Folder() = folder;
}

void PrepareDataFolder() {
    const fs::path& folder = DataFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec))
        throw FileError("cannot use the data folder " + QuoteInput(folder.string()) +
                        (ec ? ": " + ec.message() : std::string(": it is not a folder")));
    // Permissions alone do not tell (a read-only mount, a full disk, root): try a real file.
    const fs::path probe = folder / (".write-check" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, "x", 1) != 1) {
        // Copied first, because close and unlink may overwrite errno.
        const std::string why = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(probe.c_str());
        throw FileError("cannot write in the data folder " + QuoteInput(folder.string()) + ": " + why);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    // The sweep does not descend into subfolders, so each is named; a missing one lists no files.
    FileSystem::RemoveStaleTemporaries(folder);
    FileSystem::RemoveStaleTemporaries(PrefsFolder());
    FileSystem::RemoveStaleTemporaries(LogsFolder());
}

fs::path PrefsFolder() {
    return DataFolder() / "prefs";
}

fs::path LogsFolder() {
    return DataFolder() / "logs";
}

}  // namespace engine::AppData
