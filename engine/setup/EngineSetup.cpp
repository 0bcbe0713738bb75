#include "engine/setup/EngineSetup.h"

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
    // In the order Engine::Step names them within its stages, where the reasons are. The UI
    // system has no stage of its own: input reaches it through its raycast.
    engine.AddSystem<UiSystem>();
    engine.AddSystem<InputSystem>(engine);
    engine.AddSystem<ImmediateUi>(&engine);
    engine.AddSystem<PhysicsSystem>();
    engine.AddSystem<Scheduler>();
    engine.AddSystem<TweenManager>();
    engine.AddSystem<AnimationSystem>();
    engine.AddSystem<NavSystem>();
    engine.AddSystem<CameraSystem>();
}

}  // namespace engine
