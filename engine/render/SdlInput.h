#pragma once
// Turns window events into the engine's input: pointer (mouse and touch) in the 1080x1920
// reference resolution, keys by their SDL names. The one place that knows both SDL and the
// engine's input.

#include <SDL_events.h>

namespace engine {
class Engine;
}

namespace engine::render {

// How window coordinates map to the reference resolution.
struct ScreenMapping {
    int windowWidth;
    int windowHeight;
};

void TranslateEvent(const SDL_Event& event, Engine& engine, const ScreenMapping& screen);

}  // namespace engine::render
