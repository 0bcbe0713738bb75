/*
 * Hands the engine's component classes to the given registry, one Register call per class, so that
 * content loading can look them up there. The function keeps no state and has no branches: a
 * second call repeats the same Register calls, so its being idempotent rests on how Register
 * treats a class it already has. A new component needs both its header included here and a line in
 * the function, since the class reaches the registry only as a template argument.
 */
#include "engine/setup/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/BlendShapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/MainCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/TemplatePreload.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ShapeRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/input/Joystick.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiBob.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiShowWhile.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

// One line per class, grouped by subsystem.
void RegisterEngineComponents(ComponentRegistry& registry) {
    // graphics
    registry.Register<MeshFilter>();
    // No name or factory is passed along, so whatever the registry records about a class has to
    // come from the type itself.
    registry.Register<ShapeRenderer>();
    registry.Register<MeshRenderer>();
    registry.Register<LineRenderer>();
    registry.Register<TrailRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<Light>();
    // audio
    registry.Register<AudioSource>();
    // physics
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<MeshCollider>();
    // This covers the component class only; PhysicsSystem is added to the engine separately, by
    // InstallEngineSystems.
    registry.Register<RigidBody>();
    // navigation
    registry.Register<NavWalkable>();
    registry.Register<NavObstacle>();
    registry.Register<NavAgent>();
    // animation
    registry.Register<Animator>();
    registry.Register<BlendShapes>();
    // ui
    registry.Register<Canvas>();
    registry.Register<UiRect>();
    registry.Register<UiGroup>();
    registry.Register<Image>();
    registry.Register<Label>();
    registry.Register<Button>();
    registry.Register<UiParticles>();
    registry.Register<UiBob>();
    registry.Register<UiShowWhile>();
    registry.Register<VerticalLayout>();
    // camera
    registry.Register<VirtualCamera>();
    // As with physics, the matching CameraSystem comes from InstallEngineSystems, so a setup that
    // needs both has to call both functions.
    registry.Register<MainCamera>();
    // input
    registry.Register<Joystick>();
    // content
    registry.Register<TemplatePreload>();
}

}  // namespace engine
