#pragma once
// The data folder's writes, kept going when the disk fills up or turns read-only during play. A
// write that fails is kept, holding the newest text of its file, and tried again at the next write
// and every RETRY_SECONDS of play; the first write that works again brings every kept file up to
// date, in the order of their newest saves. One log line says when writes start failing and one
// when they work again. Each write is finished (or kept) before the call returns.

#include <filesystem>
#include <string>

namespace engine::PendingWrites {

constexpr double RETRY_SECONDS = 2.0;

// Replaces the file with `text` (FileSystem::WriteAllText); true when the file holds it on return.
bool Replace(const std::filesystem::path& path, std::string text);
// Appends `text` to the file (FileSystem::AppendText); true when it is written on return.
bool Append(const std::filesystem::path& path, std::string text);
// Counts a frame's real seconds: every RETRY_SECONDS while writes are kept, tries them all again.
void Tick(double seconds);
bool Any();
bool IsKept(const std::filesystem::path& path);
// The text a kept replace holds for the file (newer than the file itself), or none. A load must
// read it, or a record read back during play would step back to what the disk last took.
const std::string* KeptText(const std::filesystem::path& path);
// At quit: tries the kept writes once more, and gives the one line to print when some still fail
// (the progress since writes started failing is not saved); empty when everything is written.
std::string UnsavedAtQuit();
// Forgets the kept writes and the failure (tests).
void Reset();

}  // namespace engine::PendingWrites
