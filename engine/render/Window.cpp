#include "engine/render/Window.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/GameWindow.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::render {

namespace {
constexpr double TARGET_FRAME = 1.0 / 60.0;
// A stalled frame (a dragged window, a debugger) counts as this long at most.
constexpr double MAX_FRAME = 0.1;

void TakeShot(const std::string& folder, const std::string& name) {
    const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
    if (CaptureScreenshot(path))
        Log::Info("screenshot " + path);
    else
        Log::Error("cannot write the screenshot " + path);
}
}  // namespace

int RunWindow(Engine& engine, const WindowOptions& options) {
    std::unique_ptr<GameWindow> window;
    try {
        window = std::make_unique<GameWindow>(options);
    } catch (const WindowError& e) {
        std::fprintf(stderr, "snowhold: %s\n", e.what());
        return 2;
    }
    // A script's screenshot is the last frame drawn when its line runs: what the script's waits
    // have just seen, before the input of any line after it. In the first frame none is drawn
    // yet, and that frame is the picture.
    int frames = 0;
    std::vector<std::string> firstFrameShots;
    if (InputSystem* input = engine.GetSystem<InputSystem>(); input && !options.scriptShotFolder.empty())
        input->SetScreenshotHandler([&](const std::string& name) {
            if (frames == 0)
                firstFrameShots.push_back(name);
            else
                TakeShot(options.scriptShotFolder, name);
        });
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double delta = TARGET_FRAME;
    // The start scene loads in the first frame; the next load is its handing over to the game.
    int startLoads = -1;
    double longestAfterHandover = -1.0;
    while (!engine.HasQuit() && !engine.QuitRequested()) {
        if (options.seconds && Time::UnscaledTime() + 1e-9 >= *options.seconds) break;
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        window->PollEvents(engine);
        engine.Step(static_cast<float>(delta));
        window->Render(engine);
        for (const std::string& name : firstFrameShots) TakeShot(options.scriptShotFolder, name);
        firstFrameShots.clear();
        ++frames;
        // The work of a frame, without the wait for the next one.
        const double work = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (startLoads < 0)
            startLoads = engine.ScenesLoaded();
        else if (engine.ScenesLoaded() > startLoads)
            longestAfterHandover = std::max(longestAfterHandover, work);

        uint64_t now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        // Without a working vsync (virtual displays) hold the 60 frames a second ourselves.
        if (options.vsync && elapsed < TARGET_FRAME) {
            SDL_Delay(static_cast<Uint32>((TARGET_FRAME - elapsed) * 1000.0));
            now = SDL_GetPerformanceCounter();
            elapsed = static_cast<double>(now - last) / frequency;
        }
        last = now;
        delta = std::min(elapsed, MAX_FRAME);
    }
    if (longestAfterHandover >= 0.0) {
        char line[96];
        std::snprintf(line, sizeof(line), "longest frame after the start scene handed over: %.1f ms",
                      longestAfterHandover * 1000.0);
        Log::Info(line);
    }
    int status = 0;
    if (!options.screenshotPath.empty() && !CaptureScreenshot(options.screenshotPath)) {
        std::fprintf(stderr, "snowhold: cannot write the screenshot %s\n", options.screenshotPath.c_str());
        status = 2;
    }
    if (InputSystem* input = engine.GetSystem<InputSystem>()) input->SetScreenshotHandler(nullptr);
    engine.Quit();
    return status;
}

bool CaptureScreenshot(const std::string& path) {
    const GameWindow* window = GameWindow::Active();
    if (!window || path.empty()) return false;
    const FrameTarget& frame = window->Frame();
    const std::vector<unsigned char> pixels = frame.ReadPixels();
    if (pixels.empty()) return false;
    // Rows are tightly packed RGBA, hence four channels and a stride of four bytes per pixel.
    return stbi_write_png(path.c_str(), frame.Width(), frame.Height(), 4, pixels.data(), frame.Width() * 4) !=
           0;
}

}  // namespace engine::render
