/*
 * Runs the start scene on two independent timers. Start logs the time, sets up analytics and
 * launches both routines, one firing the splash trigger and the other loading the main scene;
 * neither waits for the other. Awake separately subscribes to the publisher's notice, and a flag
 * cleared in OnDisable decides whether that notice still gets through.
 */
#include "game/core/LoadSceneScript.h"

#include "engine/Engine.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Log.h"
#include "engine/platform/PublisherNotices.h"
#include "engine/Time.h"
#include "engine/time/Wait.h"

#include <cstdio>

namespace TRUV {

namespace {
// Game time in the log lines, so a run's log shows when each step happened.
std::string SecondsText() {
    char text[32];
    std::snprintf(text, sizeof(text), "%.3f s", engine::Time::GetTime());
    return text;
}
}  // namespace

void LoadSceneScript::VisitFields(engine::FieldVisitor& v) {
    v.Field("StartSceneName", StartSceneName);
    v.Field("StartDelaySecond", StartDelaySecond);
    v.Field("StartAnimator", StartAnimator);
}

void LoadSceneScript::Awake() {
    // If the publisher is already initialised there is nothing to wait for, and OnInitialized is
    // not called.
    if (engine::PublisherNotices::IsInitialized()) return;
    m_listening = true;
    // The callback can outlive the script, so it holds a handle and checks it before reading the
    // flag.
    engine::PublisherNotices::OnInitialized([self = engine::HandleOf(*this)] {
        if (LoadSceneScript* script = self.Get(); script && script->m_listening) script->OnInitialized();
    });
}

void LoadSceneScript::OnDisable() {
    m_listening = false;
}

void LoadSceneScript::Start() {
    engine::Log::Info("start scene started at " + SecondsText());
    engine::Analytics::Initialize();
    // Both delays count from here: with the default of 5 seconds, the trigger fires about 4.5
    // seconds before the load is requested.
    engine::StartRoutine(*this, StartDelayFunction());
    engine::StartRoutine(*this, StartDelayAnimationFunction());
}

engine::Routine LoadSceneScript::StartDelayFunction() const {
    co_await engine::WaitSeconds(StartDelaySecond);
    engine::Log::Info(std::string("loading scene ") + MAIN_SCENE + " at " + SecondsText());
    engine::Engine::Current().LoadScene(MAIN_SCENE);
}

engine::Routine LoadSceneScript::StartDelayAnimationFunction() const {
    co_await engine::WaitSeconds(ANIMATION_DELAY_SECONDS);
    // With no animator the trigger is skipped, but the log line below is still written.
    if (engine::Animator* animator = StartAnimator.Get()) animator->SetTrigger("Start");
    engine::Log::Info("Start trigger fired at " + SecondsText());
}

}  // namespace TRUV
