#pragma once
// The game's window for timing frames: without vsync, at its own size.

#include "engine/render/GameWindow.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace benchsupport {

// Null where no window can open (no display), the benchmark then skipped with the reason.
inline std::unique_ptr<engine::render::GameWindow> OpenWindow(benchmark::State& state) {
    engine::render::WindowOptions options;
    options.vsync = false;
    try {
        return std::make_unique<engine::render::GameWindow>(options);
    } catch (const engine::render::WindowError& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

}  // namespace benchsupport
