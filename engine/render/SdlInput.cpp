/*
 * Translates SDL mouse, touch and key events into InputEvents and pushes them into the engine's
 * input system. Positions take one path: window points are scaled to drawable pixels, then turned
 * into canvas points with y pointing up. Touch adds state that outlives a call, the finger being
 * followed, so that a press, its moves and its release come from the same finger. Other event
 * types are ignored.
 */
#include "engine/render/SdlInput.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include <algorithm>

namespace engine::render {

namespace {

// A point in window points (top left, y down) as a canvas point.
Vec2 ToCanvas(const Engine& engine, const ScreenMapping& screen, float x, float y) {
    // The lower bound of 1 avoids dividing by zero for a window without size. With an 800 point
    // window and a 1600 pixel drawable the factor is 2, so x = 100 becomes pixel 200.
    const float toPixelsX =
        static_cast<float>(screen.drawableWidth) / static_cast<float>(std::max(screen.windowWidth, 1));
    const float toPixelsY =
        static_cast<float>(screen.drawableHeight) / static_cast<float>(std::max(screen.windowHeight, 1));
    const Vec2 pixel(x * toPixelsX, y * toPixelsY);
    if (const UiSystem* ui = engine.GetSystem<UiSystem>()) return ui->WindowToCanvas(pixel);
    // Without an interface the reference canvas is stretched over the window.
    const Vec2 drawable(std::max(screen.drawableWidth, 1), std::max(screen.drawableHeight, 1));
    // Subtracting from the height flips y: a pixel y of 0 lands on the top edge of the reference
    // canvas, one equal to the height on 0.
    return Vec2(pixel.x, drawable.y - pixel.y) / drawable * UiSystem::REFERENCE_SIZE;
}

InputEvent Pointer(InputEvent::Kind kind, const Vec2& point) {
    InputEvent e;
    e.kind = kind;
    e.value = point;
    return e;
}

}  // namespace

void SdlInput::Translate(const SDL_Event& event, Engine& engine, const ScreenMapping& screen) {
    InputSystem* input = engine.GetSystem<InputSystem>();
    if (!input) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse clicks; the finger events below carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p = ToCanvas(engine, screen, static_cast<float>(event.button.x),
                                    static_cast<float>(event.button.y));
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            input->Push(Pointer(down ? InputEvent::Kind::POINTER_DOWN : InputEvent::Kind::POINTER_UP, p));
            return;
        }
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not a button is held.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            input->Push(Pointer(InputEvent::Kind::POINTER_MOVE,
                                ToCanvas(engine, screen, static_cast<float>(event.motion.x),
                                         static_cast<float>(event.motion.y))));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vec2 p = ToCanvas(engine, screen, event.tfinger.x * static_cast<float>(screen.windowWidth),
                                    event.tfinger.y * static_cast<float>(screen.windowHeight));
            const int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                // Another finger is already followed. This one stays ignored even after that one
                // lifts, until it is pressed anew.
                if (m_fingerDown) return;
                m_fingerDown = true;
                m_finger = finger;
                input->Push(Pointer(InputEvent::Kind::POINTER_DOWN, p));
            } else if (m_fingerDown && finger == m_finger) {
                const bool up = event.type == SDL_FINGERUP;
                // Frees the slot so that the next finger to touch down becomes the pointer.
                if (up) m_fingerDown = false;
                input->Push(Pointer(up ? InputEvent::Kind::POINTER_UP : InputEvent::Kind::POINTER_MOVE, p));
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Held keys repeat; the game wants one down and one up.
            if (event.key.repeat) return;
            InputEvent e;
            e.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KEY_DOWN : InputEvent::Kind::KEY_UP;
            e.name = SDL_GetKeyName(event.key.keysym.sym);
            // SDL gives an empty name for keys it has no name for; those are dropped.
            if (!e.name.empty()) input->Push(std::move(e));
            return;
        }
        default:
            return;
    }
}

}  // namespace engine::render
