#pragma once
// The start scene's only script: shows the splash, initialises the analytics client, fires the
// splash trigger "Start" after 0.5 s and loads "MainScene" after StartDelaySecond seconds.
// StartSceneName is kept for the editor but not read: the main scene's name is fixed.

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

#include <string>

namespace TRUV {

class LoadSceneScript final : public engine::Behaviour {
    ENGINE_COMPONENT(LoadSceneScript)
public:
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr float ANIMATION_DELAY_SECONDS = 0.5f;

    std::string StartSceneName = "MainScene";
    float StartDelaySecond = 5.0f;
    engine::Handle<engine::Animator> StartAnimator;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void Start() override;
    void OnInitialized() {}

private:
    engine::Routine StartDelayFunction() const;
    engine::Routine StartDelayAnimationFunction() const;

    // The publisher's notice has no unsubscribe: a disabled script just stops listening.
    bool m_listening = false;
};

}  // namespace TRUV
