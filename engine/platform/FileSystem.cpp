#include "engine/platform/FileSystem.h"

#include "engine/platform/Clock.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine::FileSystem {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
    throw FileError(what + " " + path.string() + ": " + std::strerror(errno));
}

void WriteFully(int fd, const std::string& text, const fs::path& path) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path);
        }
        written += static_cast<size_t>(n);
    }
}

}  // namespace

namespace {
std::function<void(const fs::path&)>& AfterWrite() {
    static std::function<void(const fs::path&)> afterWrite;
    return afterWrite;
}
}  // namespace

void SetAfterWrite(std::function<void(const fs::path&)> afterWrite) {
    AfterWrite() = std::move(afterWrite);
}

void WriteAllText(const fs::path& path, const std::string& text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary sits beside the target so the rename stays on one file system.
    fs::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", temp);
    try {
        WriteFully(fd, text, temp);
        if (::fsync(fd) != 0) Fail("cannot flush", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        Fail("cannot close", temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        Fail("cannot replace", path);
    }
    // The rename lives in the folder: flush it too, so a power cut cannot bring the old text back.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (AfterWrite()) AfterWrite()(path);
}

std::string ReadAllText(const fs::path& path) {
    // A folder opens as a stream that reads nothing, which would pass for an empty file.
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec))
        throw FileError("cannot read " + path.string() + ": it is not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open", path);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) Fail("cannot read", path);
    return text.str();
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

void DeleteFiles(const fs::path& folder) {
    for (const fs::path& file : ListFiles(folder)) DeleteFile(file);
}

void DeleteFile(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) throw FileError("cannot delete " + path.string() + ": " + ec.message());
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw FileError("cannot rename " + from.string() + ": " + ec.message());
}

fs::path KeepCorrupt(const fs::path& path) {
    const std::string stamp = Clock::FileStamp(Clock::Now());
    fs::path target = path.string() + "." + stamp + ".corrupt";
    for (int n = 2; Exists(target); ++n)
        target = path.string() + "." + stamp + "-" + std::to_string(n) + ".corrupt";
    Rename(path, target);
    return target;
}

void RemoveStaleTemporaries(const fs::path& folder) {
    for (const fs::path& file : ListFiles(folder)) {
        const std::string name = file.filename().string();
        const size_t at = name.rfind(".tmp");
        if (at == std::string::npos || at + 4 == name.size()) continue;
        const std::string digits = name.substr(at + 4);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // A live writer renames its temporary in a moment; only the dead leave one for good.
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) {
            std::error_code ec;
            fs::remove(file, ec);
        }
    }
}

}  // namespace engine::FileSystem
