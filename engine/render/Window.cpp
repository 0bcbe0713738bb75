#include "engine/render/Window.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/GameWindow.h"

#include <SDL.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>

namespace engine::render {

namespace {
constexpr double TARGET_FRAME = 1.0 / 60.0;
// A stalled frame (a dragged window, a debugger) counts as this long at most.
constexpr double MAX_FRAME = 0.1;
}  // namespace

int RunWindow(Engine& engine, const WindowOptions& options) {
    std::unique_ptr<GameWindow> window;
    try {
        window = std::make_unique<GameWindow>(options);
    } catch (const WindowError& e) {
        std::fprintf(stderr, "snowhold: %s\n", e.what());
        return 2;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    int frames = 0;
    double delta = TARGET_FRAME;
    while (!engine.HasQuit() && !engine.QuitRequested()) {
        if (options.seconds && Time::UnscaledTime() + 1e-9 >= *options.seconds) break;
        if (options.maxFrames > 0 && frames >= options.maxFrames) break;
        window->PollEvents(engine);
        engine.Step(static_cast<float>(delta));
        window->Render(engine);
        ++frames;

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
    int status = 0;
    if (!options.screenshotPath.empty() && !CaptureScreenshot(options.screenshotPath)) {
        std::fprintf(stderr, "snowhold: cannot write the screenshot %s\n", options.screenshotPath.c_str());
        status = 2;
    }
    engine.Quit();
    return status;
}

bool CaptureScreenshot(const std::string& path) {
    const GameWindow* window = GameWindow::Active();
    if (!window || path.empty()) return false;
    const FrameTarget& frame = window->Frame();
    const std::vector<unsigned char> pixels = frame.ReadPixels();
    if (pixels.empty()) return false;
    return stbi_write_png(path.c_str(), frame.Width(), frame.Height(), 4, pixels.data(), frame.Width() * 4) !=
           0;
}

}  // namespace engine::render
