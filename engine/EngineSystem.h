#pragma once
// One service of the engine that takes part in the frame loop (routines, tweens, physics, ...).
// The Engine calls each stage hook in the order of Engine::Step.

#include "engine/scene/Scene.h"

namespace engine {

class Engine;

class EngineSystem : public SceneListener {
public:
    ~EngineSystem() override = default;
    // Stage 1: read input.
    virtual void ReadInput() {}
    // Stage 2, once per fixed step after the physics-step callbacks.
    virtual void FixedStep(float /*dt*/) {}
    // Stage 4: resume timed routines and asynchronous tasks whose waits are due.
    virtual void ResumeWaits() {}
    // Stage 5: tweens, animation, navigation agents, cameras (scaled delta).
    virtual void Update(float /*dt*/) {}
    // Stage 7: draw, when there is a window.
    virtual void Draw() {}
};

}  // namespace engine
