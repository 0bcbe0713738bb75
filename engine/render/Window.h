#pragma once
// The windowed front end's entry points: open the game window and run the frame loop in it, and
// take a screenshot of the last finished frame.
//
//   engine::render::WindowOptions options;
//   options.seconds = 5.0;
//   options.screenshotPath = "shot.png";
//   return engine::render::RunWindow(engine, options);

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace engine::render {

struct WindowOptions {
    // On a display too small for it, the window opens at the largest size of this shape that fits.
    int width = 540;
    int height = 960;
    std::string title = "snowhold";
    // Quit after this much game time (as --seconds does headless); none runs until closed.
    std::optional<double> seconds;
    // Quit after this many frames; 0 is no limit.
    int maxFrames = 0;
    // Written (PNG) from the last frame before quitting; empty writes none.
    std::string screenshotPath;
    // Where an input script's screenshot lines write NAME.png; empty takes none of them.
    std::string scriptShotFolder;
    // Wait for the display's refresh (and hold 60 frames a second without it); off for benchmarks.
    bool vsync = true;
};

// Opens the window, steps the engine with the real frame time until the window closes, the game
// asks to quit or a limit is reached, writes the screenshot, then runs the quit callbacks.
// Returns 0, or 2 after one line on stderr when there is no display or the screenshot fails.
int RunWindow(Engine& engine, const WindowOptions& options);

// Writes the last finished frame of the open window as a PNG; false when no window is open or
// the file cannot be written.
bool CaptureScreenshot(const std::string& path);

}  // namespace engine::render
