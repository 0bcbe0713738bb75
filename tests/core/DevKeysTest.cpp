// The development keys are read once a frame: each frame answers for its own keys only.
#include "game/core/DevKeys.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(DevKeys, EachFrameAnswersForTheKeysThatWentDownInIt) {
    engine::Engine engine;
    auto& input = engine.AddSystem<engine::InputSystem>(engine);
    // Only queues the event; the keys answer for it after the next Step.
    auto press = [&](engine::InputEvent::Kind kind, const char* key) {
        engine::InputEvent event;
        event.kind = kind;
        event.name = key;
        input.Push(event);
    };
    TRUV::SetDevKeysEnabled(true);
    engine.Step(1.0f / 60.0f);
    // Asking before any key is down must not fix the answer for later frames.
    EXPECT_FALSE(TRUV::DevKeyDown("W")) << "asked before any key, and again below";
    press(engine::InputEvent::Kind::KEY_DOWN, "W");
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(TRUV::DevKeyDown("W"));
    EXPECT_TRUE(TRUV::DevKeyDown("w")) << "by any spelling of its name";
    EXPECT_FALSE(TRUV::DevKeyDown("I"));
    press(engine::InputEvent::Kind::KEY_UP, "W");
    press(engine::InputEvent::Kind::KEY_DOWN, "I");
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(TRUV::DevKeyDown("W")) << "held down is not gone down";
    EXPECT_TRUE(TRUV::DevKeyDown("I"));
    TRUV::SetDevKeysEnabled(false);
    EXPECT_FALSE(TRUV::DevKeyDown("I")) << "without --dev-keys";
}

}  // namespace
