#pragma once
// The app's private data folder: $XDG_DATA_HOME/snowhold, else ~/.local/share/snowhold, unless
// the command line sets one. Saves live directly in it; prefs/ and logs/ are its subfolders.

#include <filesystem>

namespace engine::AppData {

const std::filesystem::path& DataFolder();
// Overrides the folder (--data-dir, tests). Creates it when missing.
void SetDataFolder(const std::filesystem::path& folder);
// Makes sure the folder can take saves before play starts: creates it, proves a file can be
// written there, and deletes what killed runs left half-written. Throws FileError naming it.
void PrepareDataFolder();
std::filesystem::path PrefsFolder();
std::filesystem::path LogsFolder();

}  // namespace engine::AppData
