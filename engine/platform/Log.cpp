#include "engine/platform/Log.h"

#include <cstdio>

namespace engine::Log {

namespace {
std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}
bool g_quiet = false;

void Write(const char* level, std::string_view message) {
    Store().emplace_back(message);
    if (!g_quiet)
        std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(message.size()), message.data());
}
}  // namespace

void Info(std::string_view message) {
    Write("info", message);
}

void Error(std::string_view message) {
    Write("error", message);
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
