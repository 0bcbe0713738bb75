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

std::function<int(const fs::path&)>& Fault() {
    static std::function<int(const fs::path&)> fault;
    return fault;
}

// Reads errno, so call it straight after the failing call, before another call can change the
// value.
[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
    throw FileError(what + " " + path.string() + ": " + std::strerror(errno));
}

// `target` is the file the caller named, `path` the one written (a temporary beside it).
void WriteFully(int fd, const std::string& text, const fs::path& target, const fs::path& path) {
    if (Fault()) {
        if (const int error = Fault()(target); error != 0) {
            errno = error;
            Fail("cannot write", path);
        }
    }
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
        WriteFully(fd, text, path, temp);
        // The one flush: the bytes are on the disk before the rename can name them, so a power
        // cut leaves the old text or the new one, never a file that is only partly written.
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
    // The folder is not flushed, which would double the cost of every save: a power cut before the
    // file system commits the rename brings back the old text, whole, and may leave the temporary
    // (the next start removes it); never half of either.
    if (AfterWrite()) AfterWrite()(path);
}

void AppendText(const fs::path& path, const std::string& text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot open", path);
    const off_t start = ::lseek(fd, 0, SEEK_END);
    try {
        WriteFully(fd, text, path, path);
    } catch (...) {
        // A full disk may take part of the text: cut it off, so that trying again adds it once.
        [[maybe_unused]] const int cut = start >= 0 ? ::ftruncate(fd, start) : -1;
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) Fail("cannot close", path);
}

void SetWriteFault(std::function<int(const fs::path&)> fault) {
    Fault() = std::move(fault);
}

std::string ReadAllText(const fs::path& path) {
    // A folder opens as a stream that reads nothing, which would pass for an empty file.
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec))
        throw FileError("cannot read " + path.string() + ": it is not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open", path);
    std::ostringstream text;
    // For an empty file this sets the fail state on `text`, not on `in`, so the result is an empty
    // string and no error.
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
    // A folder that cannot be opened sets ec, so the loop never runs and the list stays empty.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void DeleteFiles(const fs::path& folder) {
    for (const fs::path& file : ListFiles(folder)) DeleteFile(file);
}

void DeleteFile(const fs::path& path) {
    std::error_code ec;
    // Removing a path that does not exist is not an error for fs::remove, so a missing file passes
    // silently.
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
    // A rename would replace an existing file, so a second file kept within the same second gets
    // "-2" after the stamp, the next "-3".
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
        // At most nine digits keeps the number within a 32-bit pid_t and stol from overflowing;
        // other names are left alone.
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
