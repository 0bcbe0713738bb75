/*
 * Gives animation tests a live engine with one object, Worker, that carries both an event counter
 * and an animator. SetUp empties the log, installs the animation system and then builds the
 * object, so a derived SetUp has to call it before touching animator or counter. Controller turns
 * JSON text into a controller for tests that need no file.
 */
#pragma once
// A scene with the animation system installed and a receiver behaviour that counts the clip
// events it hears.

#include "engine/Engine.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace anim_test {

class EventCounter final : public engine::Behaviour {
    ENGINE_COMPONENT(EventCounter)
public:
    bool ReceiveMessage(std::string_view method) override {
        if (method != "EarnWood" && method != "EarnIron") return false;
        ++calls[std::string(method)];
        // The count is raised first, so the callback already sees the new total.
        if (onEvent) onEvent(method);
        return true;
    }
    std::map<std::string, int> calls;
    std::function<void(std::string_view)> onEvent;
};

inline std::shared_ptr<const engine::AnimationController> Controller(const std::string& json) {
    return std::make_shared<const engine::AnimationController>(
        engine::AnimationController::Parse(json, "test"));
}

class AnimatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Log::Clear();
        engine.AddSystem<engine::AnimationSystem>();
        object = engine.GetScene().CreateObject("Worker");
        counter = object->AddComponent<EventCounter>();
        animator = object->AddComponent<engine::Animator>();
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    void StepFor(float seconds, float frame) {
        // Adding 0.5 rounds to the nearest frame count, so 1 s at 1/60 s gives 60 steps even if
        // the division lands just below 60.
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step(frame);
    }

    engine::Engine engine;
    engine::GameObject* object = nullptr;
    EventCounter* counter = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace anim_test
