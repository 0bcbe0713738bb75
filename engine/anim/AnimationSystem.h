#pragma once
// Advances every enabled Animator on an active object once per frame, at stage 5, with the
// frame's scaled time, in the order the animators were first enabled. Animators join when first
// enabled, so the system is installed before content loads.

#include "engine/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class Animator;

class AnimationSystem final : public EngineSystem {
public:
    // The current engine's animation system, or nullptr when none is installed.
    static AnimationSystem* Find();

    void Register(Animator& animator);
    void Update(float dt) override;

private:
    std::vector<Handle<Animator>> m_animators;
};

}  // namespace engine
