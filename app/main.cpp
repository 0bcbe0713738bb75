// snowhold: reads the command line, sets up the engine and the game, and runs the frame loop
// headless or in a window.

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/EngineSetup.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Random.h"
#include "engine/render/Window.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

int Run(const app::Options& options) {
    if (!options.dataDir.empty()) engine::AppData::SetDataFolder(options.dataDir);
    if (options.seed) engine::Random::Seed(*options.seed);

    engine::Engine engine;
    engine::InstallEngineSystems(engine);
    if (!options.headless) {
        engine::render::WindowOptions window;
        window.seconds = options.seconds;
        window.screenshotPath = options.screenshotFile;
        return engine::render::RunWindow(engine, window);
    }
    engine.RunHeadless(options.seconds.value_or(10.0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    try {
        return Run(parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "snowhold: %s\n", e.what());
        return 2;
    }
}
