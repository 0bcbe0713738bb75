// snowhold: reads the command line, sets up the engine and the game, and runs the frame loop
// headless or in a window.

#include "app/CommandLine.h"
#include "app/StartCheck.h"
#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PendingWrites.h"
#include "engine/platform/Random.h"
#include "engine/render/Window.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/InstallGame.h"
#include "game/core/DevKeys.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* START_SCENE = "StartScene";

int Run(const app::Options& options) {
    if (options.seed) engine::Random::Seed(*options.seed);
    TRUV::SetDevKeysEnabled(options.devKeys);

    engine::Engine engine;
    engine::InstallEngineSystems(engine);
    engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
    engine::UseContentScenes(engine);
    TRUV::InstallGame(engine);
    if (!options.inputFile.empty()) {
        const std::string error =
            engine::ScheduleInputScript(*engine.GetSystem<engine::InputSystem>(), options.inputFile);
        if (!error.empty()) {
            std::fprintf(stderr, "snowhold: %s\n", error.c_str());
            return 2;
        }
    }
    // The scene is built at the end of the first frame, as any scene change is.
    engine.LoadScene(options.scene.empty() ? std::string(START_SCENE) : options.scene);
    try {
        if (!options.headless) {
            engine::render::WindowOptions window;
            window.seconds = options.seconds;
            window.screenshotPath = options.screenshotFile;
            // A script's screenshots go beside the last frame's.
            if (!options.screenshotFile.empty()) {
                const std::filesystem::path folder =
                    std::filesystem::path(options.screenshotFile).parent_path();
                window.scriptShotFolder = folder.empty() ? std::string(".") : folder.string();
            }
            return engine::render::RunWindow(engine, window);
        }
        engine.RunHeadless(options.seconds.value_or(10.0));
    } catch (...) {
        // The run ends on the error, but what the behaviours save on quit is still saved.
        engine.Quit();
        throw;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    if (const std::string error = app::CheckStart(parsed.options); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    int status = 2;
    try {
        status = Run(parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "snowhold: %s\n", e.what());
    }
    // Saves the disk refused during play were kept; an end that leaves some unwritten is a failure.
    if (const std::string unsaved = engine::PendingWrites::UnsavedAtQuit(); !unsaved.empty()) {
        std::fprintf(stderr, "snowhold: %s\n", unsaved.c_str());
        return 2;
    }
    return status;
}
