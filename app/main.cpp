// snowhold: chooses headless or windowed play from the command line and runs the frame loop.

#include "app/CommandLine.h"
#include "engine/Engine.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    try {
        engine::Engine engine;
        if (!options.headless) {
            std::fprintf(stderr, "snowhold: no window support in this build; use --headless\n");
            return 2;
        }
        engine.RunHeadless(options.seconds.value_or(10.0));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "snowhold: %s\n", e.what());
        return 2;
    }
    return 0;
}
