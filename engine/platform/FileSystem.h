#pragma once
// Whole-file access. Writes go to a temporary file in the same folder, flushed to the disk, and are
// renamed over the target, so a reader, or the disk after a power cut, only ever holds the old or
// the new text. Failures throw FileError.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace FileSystem {

// Writes `text` atomically (temporary file, one flush, rename); creates missing folders. A failed
// write leaves the old file as it was and no temporary file.
void WriteAllText(const std::filesystem::path& path, const std::string& text);
// Appends `text` whole or not at all (a write cut short is cut off again); creates missing
// folders. Not flushed: for logs, whose tail a crash may take.
void AppendText(const std::filesystem::path& path, const std::string& text);
// Tests: while set, a write or append to a path for which `fault` returns an error number fails
// with that error (ENOSPC, EROFS) after its file is opened, as a full or read-only disk fails it;
// 0 lets it through. An empty function removes the fault.
void SetWriteFault(std::function<int(const std::filesystem::path&)> fault);
// Called after every completed write with its path (tests: the files as a kill right then would
// leave them); an empty function, the default, calls nothing.
void SetAfterWrite(std::function<void(const std::filesystem::path&)> afterWrite);
// The whole file; throws FileError when it cannot be read or is not a file (a folder, say).
std::string ReadAllText(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
// The regular files directly in `folder`, sorted by name; none when it does not exist.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
// Deletes the regular files directly in `folder` (not its subfolders or their files).
void DeleteFiles(const std::filesystem::path& folder);
void DeleteFile(const std::filesystem::path& path);
// Moves a file aside (used to keep unreadable saves); throws FileError on failure.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
// Moves a damaged file beside itself as "<name>.<local time>.corrupt" (a free name) and returns
// the new path; throws FileError when it cannot be moved.
std::filesystem::path KeepCorrupt(const std::filesystem::path& path);
// Deletes the temporary files ("<name>.tmp<pid>") that writes cut short by a killed process left
// directly in `folder`; those of a process still running are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace FileSystem
}  // namespace engine
