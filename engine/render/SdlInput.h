#pragma once
// Turns window events into the engine's input: pointer (mouse and touch) as canvas points of the
// interface (origin bottom left, y up), keys by their SDL names. The one place that knows both
// SDL and the engine's input.

#include <SDL_events.h>

#include <cstdint>

namespace engine {
class Engine;
}

namespace engine::render {

// How window coordinates map to the canvas: mouse events come in window points, the drawable
// (and the interface's screen size) in pixels, more of them on high-DPI screens.
struct ScreenMapping {
    int windowWidth;
    int windowHeight;
    int drawableWidth;
    int drawableHeight;
};

// Reads events for one pointer: the mouse's left button, or the first finger down (the game
// steers with one finger; further fingers are ignored until it lifts).
class SdlInput {
public:
    // Pushes what `event` means for the game into the engine's input system (if it has one).
    void Translate(const SDL_Event& event, Engine& engine, const ScreenMapping& screen);

private:
    bool m_fingerDown = false;
    int64_t m_finger = 0;
};

}  // namespace engine::render
