#pragma once
// What a press on the main scene's interface reaches, found as the input system finds it.

#include "tests/buildings/MainSceneFixture.h"

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiSystem.h"

namespace testsupport {

// The element a press at canvas `point` hits, if any.
inline engine::UiHit PressAt(engine::Engine& game, const engine::Vec2& point) {
    return Must(game.GetSystem<engine::UiSystem>()).Raycast(point, engine::InputSystem::JOYSTICK_LAYER);
}

// The button that element belongs to, if any.
inline engine::Button* ButtonAt(engine::Engine& game, const engine::Vec2& point) {
    const engine::UiHit hit = PressAt(game, point);
    for (const engine::Transform* t = hit ? &hit.object->GetTransform() : nullptr; t; t = t->GetParent())
        if (engine::Button* button = engine::FindUi<engine::Button>(t->GetGameObject())) return button;
    return nullptr;
}

}  // namespace testsupport
