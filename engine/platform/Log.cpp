#include "engine/platform/Log.h"

#include <cstdio>

namespace engine::Log {

namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}
bool g_quiet = false;

// Information goes to standard output and errors to standard error, so the one error line of a
// failed start stands alone on stderr.
void Write(FILE* stream, const char* level, std::string_view message) {
    Store().emplace_back(message);
    if (g_quiet) return;
    std::fprintf(stream, "[%s] %.*s\n", level, static_cast<int>(message.size()), message.data());
    std::fflush(stream);
}
}  // namespace

void Info(std::string_view message) {
    Write(stdout, "info", message);
}

void Error(std::string_view message) {
    Write(stderr, "error", message);
}

const std::vector<std::string>& Lines() {
    return Store();
}

void Clear() {
    Store().clear();
}

void SetQuiet(bool quiet) {
    g_quiet = quiet;
}

}  // namespace engine::Log
