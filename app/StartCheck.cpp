/*
 * Answers with the first problem found in the options' paths, or an empty string. The input script
 * is checked first, then the screenshot target, and the data folder is readied last, so a refused
 * path returns before that folder is touched. The file system queries take an error_code, so one
 * that fails reads as false instead of throwing.
 */
#include "app/StartCheck.h"

#include "engine/platform/AppData.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/QuoteInput.h"

#include <filesystem>
#include <unistd.h>

namespace app {

namespace fs = std::filesystem;
using engine::QuoteInput;

namespace {

std::string CheckInput(const std::string& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return "snowhold: --input " + QuoteInput(file) + ": no such file";
    if (!fs::is_regular_file(file, ec)) return "snowhold: --input " + QuoteInput(file) + ": it is not a file";
    return {};
}

std::string CheckScreenshot(const Options& options) {
    if (options.headless) return "snowhold: --screenshot needs the window; it cannot go with --headless";
    const fs::path file(options.screenshotFile);
    const std::string quoted = QuoteInput(options.screenshotFile);
    // A bare name such as shot.png has no parent path, and an empty path would fail the folder
    // test below, so "." stands in.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return "snowhold: --screenshot " + quoted + ": the folder " + QuoteInput(folder.string()) +
               " does not exist";
    // A missing target passes, and so does an existing file.
    if (fs::is_directory(file, ec)) return "snowhold: --screenshot " + quoted + ": it is a folder";
    if (::access(folder.c_str(), W_OK) != 0)
        return "snowhold: --screenshot " + quoted + ": the folder cannot be written";
    return {};
}

}  // namespace

std::string CheckStart(const Options& options) {
    if (!options.inputFile.empty())
        if (std::string error = CheckInput(options.inputFile); !error.empty()) return error;
    if (!options.screenshotFile.empty())
        if (std::string error = CheckScreenshot(options); !error.empty()) return error;
    try {
        // The folder has to be set before PrepareDataFolder, which takes no path of its own.
        if (!options.dataDir.empty()) engine::AppData::SetDataFolder(options.dataDir);
        engine::AppData::PrepareDataFolder();
    } catch (const engine::FileError& e) {
        return std::string("snowhold: ") + e.what();
    }
    return {};
}

}  // namespace app
