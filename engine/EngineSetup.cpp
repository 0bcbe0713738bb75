#include "engine/EngineSetup.h"

#include "engine/Engine.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/imgui/ImmediateUi.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/time/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InstallEngineSystems(Engine& engine) {
    // The order of AddSystem is the order each frame stage visits the systems.
    // input (stage 1); the interface first, as input reaches buttons through its raycast
    engine.AddSystem<UiSystem>();
    engine.AddSystem<InputSystem>(engine);
    engine.AddSystem<ImmediateUi>(&engine);  // after input: its frame opens with this frame's pointer
    // physics (stage 2)
    engine.AddSystem<PhysicsSystem>();
    // routines and tasks (stage 4)
    engine.AddSystem<Scheduler>();
    // tweens, animation, navigation (stage 5)
    engine.AddSystem<TweenManager>();
    engine.AddSystem<AnimationSystem>();
    engine.AddSystem<NavSystem>();
    // cameras (after the things they follow have moved)
    engine.AddSystem<CameraSystem>();
    (void)engine;
}

}  // namespace engine
