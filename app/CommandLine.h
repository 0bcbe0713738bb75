#pragma once
// The program's options. Parsing never exits: a bad argument comes back as an error line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string dataDir;  // empty: the platform default
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::string inputFile;
    std::string screenshotFile;
    std::string scene;  // empty: the start scene
    bool devKeys = false;
};

struct ParseResult {
    Options options;
    std::string error;  // one line, empty on success
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

}  // namespace app
