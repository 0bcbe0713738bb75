/*
 * Builds a small engine with a "Hud" canvas and lets a test drive it by queued input. Helpers push
 * pointer events into the input system, and they take effect when Step runs one frame of 1/60 s.
 * Buttons made here append their name to a shared click list, which is what tests compare. The
 * members build on one another in declaration order: the engine, then its systems, then the
 * canvas.
 */
#pragma once
// An engine with the interface and input systems, and helpers to build buttons and feed events.

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

class InputFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // A 200x100 button whose centre is `centre` on a screen-space canvas.
    engine::Button* MakeButton(const std::string& name, engine::Vec2 centre,
                               engine::GameObject* parent = nullptr) {
        // With no parent given, the button hangs directly under the canvas.
        engine::GameObject* go = scene.CreateObject(name, &(parent ? parent : canvas)->GetTransform());
        auto* rect = go->AddComponent<engine::UiRect>();
        // Both anchors sit on the same corner, so the size delta is the full size and the anchored
        // position is measured from that corner in canvas units.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition(centre);
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        // The name is captured by value because the handler outlives this call. It is registered
        // before the caller can add handlers, so the button's name enters the list ahead of
        // whatever they push.
        button->AddHandler([this, name] { clicks.push_back(name); });
        return button;
    }

    void Pointer(engine::InputEvent::Kind kind, engine::Vec2 point) {
        engine::InputEvent e;
        e.kind = kind;
        e.value = point;
        input.Push(e);
    }
    void Down(engine::Vec2 p) { Pointer(engine::InputEvent::Kind::POINTER_DOWN, p); }
    void Move(engine::Vec2 p) { Pointer(engine::InputEvent::Kind::POINTER_MOVE, p); }
    void Up(engine::Vec2 p) { Pointer(engine::InputEvent::Kind::POINTER_UP, p); }
    void Step() { engine.Step(FRAME); }

    // Declaration order matters from here on: scene, ui and input are references initialised
    // through engine, and canvas is built through scene, so moving one above what it uses would
    // read an uninitialised member.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::UiSystem& ui = engine.AddSystem<engine::UiSystem>();
    engine::InputSystem& input = engine.AddSystem<engine::InputSystem>(engine);
    engine::GameObject* canvas = [this] {
        engine::GameObject* go = scene.CreateObject("Hud");
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::UiRect>();
        return go;
    }();
    std::vector<std::string> clicks;
};
