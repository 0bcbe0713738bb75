// Window events into the engine's input: where mouse and finger points land on the canvas
// (including high-DPI windows), what is ignored, and keys by name. Needs no display.

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SdlInput.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;
using engine::render::ScreenMapping;

// SDL_Event is a union, so only the member that belongs to the type may be filled; motion and
// button events keep their coordinates in different structs. The button is ignored for motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1 with y downwards, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the key code is set and not the scancode, so the tests name keys by their SDL key code
// alone.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// An engine with its input and a 540x960 window's interface, fed window events.
struct InputRig {
    InputRig() {
        engine::InstallEngineSystems(engine);
        // The interface has to know the window size, since pointer positions are reported on the
        // 1080x1920 canvas.
        engine.GetSystem<engine::UiSystem>()->SetScreenSize({540.0f, 960.0f});
    }

    // Translates the events, then runs the frame that reads them.
    void Feed(const std::vector<SDL_Event>& events, const ScreenMapping& screen = {540, 960, 540, 960}) {
        // All events of one call land in the same frame. Tests that need a press and its follow-up
        // in different frames call Feed twice on the same rig, which keeps its state between
        // calls.
        for (const SDL_Event& e : events) sdl.Translate(e, engine, screen);
        engine.Step(1.0f / 60.0f);
    }
    const engine::InputSystem& Input() const { return *engine.GetSystem<engine::InputSystem>(); }

    engine::Engine engine;
    engine::render::SdlInput sdl;
};

TEST(SdlInput, PointsLandOnTheCanvasWithYUp) {
    struct Case {
        const char* what;
        SDL_Event event;
        ScreenMapping screen;
        bool held;
        Vec2 canvas;
    };
    // The click at 270, 240 shows the sum: x doubles to 540, and y is flipped and doubled, (960 -
    // 240) * 2 = 1440. At high DPI, 135 of 270 and 120 of 480 points are the same spot. The finger
    // gives 0.25 * 1080 = 270 and (1 - 0.75) * 1920 = 480.
    const Case cases[] = {
        {"a left click", Mouse(SDL_MOUSEBUTTONDOWN, 270, 240), {540, 960, 540, 960}, true, {540, 1440}},
        {"a high-DPI window counts its mouse in points",
         Mouse(SDL_MOUSEBUTTONDOWN, 135, 120),
         {270, 480, 540, 960},
         true,
         {540, 1440}},
        {"a finger at fractions of the window",
         Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f),
         {540, 960, 540, 960},
         true,
         {270, 480}},
        {"the right button is not the pointer",
         Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
         {540, 960, 540, 960},
         false,
         {0, 0}},
        {"a touch SDL repeats as a click is not counted twice",
         Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         {540, 960, 540, 960},
         false,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig per case, so a pointer held in one case cannot make an ignored event in the
        // next look accepted.
        InputRig rig;
        rig.Feed({c.event}, c.screen);
        EXPECT_EQ(rig.Input().IsPointerHeld(), c.held);
        // Ignored events have no position to compare; their canvas value in the table is only a
        // filler.
        if (c.held) {
            EXPECT_NEAR(rig.Input().PointerPosition().x, c.canvas.x, 0.01f);
            EXPECT_NEAR(rig.Input().PointerPosition().y, c.canvas.y, 0.01f);
        }
    }
}

TEST(SdlInput, OnlyTheFirstFingerSteers) {
    InputRig rig;
    // Both fingers land in one frame, and the first in the list takes the pointer: half of 1080
    // and of 1920 is 540, 960.
    rig.Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)});
    rig.Feed({Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f)});
    // Had the second finger steered, x would now be 0.2 * 1080 = 216.
    EXPECT_NEAR(rig.Input().PointerPosition().x, 540.0f, 0.01f);
    EXPECT_NEAR(rig.Input().PointerPosition().y, 960.0f, 0.01f);
    rig.Feed({Finger(SDL_FINGERUP, 2, 0.2f, 0.2f)});
    EXPECT_TRUE(rig.Input().IsPointerHeld()) << "the second finger lifting releases nothing";
    // The move and the lift share a frame, and the move must still count: the pointer is released
    // but its last position stays at 0.75 * 1080 = 810.
    rig.Feed({Finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f), Finger(SDL_FINGERUP, 1, 0.75f, 0.5f)});
    EXPECT_FALSE(rig.Input().IsPointerHeld());
    EXPECT_NEAR(rig.Input().PointerPosition().x, 810.0f, 0.01f);
    // A finger id that was ignored earlier is not shut out for good; what counts is that no other
    // finger is down.
    rig.Feed({Finger(SDL_FINGERDOWN, 2, 0.25f, 0.5f)});
    EXPECT_TRUE(rig.Input().IsPointerHeld()) << "once the first lifts, the next finger steers";
}

TEST(SdlInput, KeysArriveByTheirSdlNamesOncePerPress) {
    InputRig rig;
    rig.Feed({Key(SDL_KEYDOWN, SDLK_w)});
    EXPECT_TRUE(rig.Input().GetKeyDown("W"));
    // The same key again in a new frame, now marked as a repeat: GetKeyDown reports the press in
    // its own frame only, while GetKey stays true until the key is released.
    rig.Feed({Key(SDL_KEYDOWN, SDLK_w, true)});
    EXPECT_FALSE(rig.Input().GetKeyDown("W")) << "a held key's repeats are not new presses";
    EXPECT_TRUE(rig.Input().GetKey("W"));
    // A release and another key's press in one frame must both be seen; neither replaces the
    // other.
    rig.Feed({Key(SDL_KEYUP, SDLK_w), Key(SDL_KEYDOWN, SDLK_SPACE)});
    EXPECT_TRUE(rig.Input().GetKeyUp("W"));
    EXPECT_TRUE(rig.Input().GetKeyDown("Space"));
}

}  // namespace
