#pragma once
// One input event, as the window reports it or an input script replays it. Points are canvas
// points of the 1080x1920 reference resolution (origin bottom left, y up); the window converts
// its pixels with UiSystem::WindowToCanvas before pushing them.

#include "engine/scene/MathTypes.h"

#include <string>

namespace engine {

struct InputEvent {
    enum class Kind {
        JOYSTICK,  // value: the direction, each axis in [-1, 1]; (0, 0) releases
        KEY_DOWN,  // name: the key's name as SDL names it ("W", "Space")
        KEY_UP,
        POINTER_DOWN,  // value: the point
        POINTER_MOVE,
        POINTER_UP,
        TAP,     // name: a UI object (name or path); press and release at its centre
        PAUSE,   // the app goes to the background, as on minimising the window
        RESUME,  // and comes back
        // Script lines that take time: the lines after them wait until they are done.
        WALK,         // name: the object that walks; value: the goal's (x, z) on the ground
        WAIT_SHOWN,   // name: a UI object (name or path) that must be shown
        WAIT_HIDDEN,  // name: one that must be hidden (or absent)
        WAIT_TEXT,    // name: a label, or an object with labels below it; text: what one shows
        SCREENSHOT,   // name: the picture's name, without folder or extension
    };

    Kind kind = Kind::POINTER_DOWN;
    Vec2 value{0.0f};
    std::string name;
    // Seconds of game time; only scheduled (script) events use it. With `relative` they count
    // from the moment the line before was done.
    double time = 0.0;
    // Where the event came from ("input.txt:12"), for run-time errors; empty for the window.
    std::string origin;
    bool relative = false;
    std::string text;  // what a WAIT_TEXT waits for
    // A walk or a wait that is not done after this many seconds stops the run; 0 is the default.
    double limit = 0.0;
};

}  // namespace engine
