#include "engine/Engine.h"

#include "engine/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PendingWrites.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double HEADLESS_FRAME = 1.0 / 60.0;
// A long stall (a debugger, a dragged window) must not turn into a burst of physics steps.
constexpr double MAX_FIXED_CATCH_UP = 0.25;
}  // namespace

Engine::Engine() : m_scene(std::make_unique<Scene>()), m_previous(g_current) {
    g_current = this;
    Time::Reset();
}

Engine::~Engine() {
    // The scene goes first so that destroy callbacks may still reach the systems and the scene.
    m_scene->Teardown();
    m_scene.reset();
    m_systems.clear();
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Step(float realDelta) {
    if (m_quit) return;
    const float scaled = realDelta * Time::s_timeScale;
    // The frame's clock is set once, first, so every stage reads the same time.
    Time::s_unscaledDeltaTime = realDelta;
    Time::s_time += scaled;
    Time::s_unscaledTime += realDelta;
    ++Time::s_frameCount;

    // The frame's order lives here. Within a stage, systems run in the order InstallEngineSystems
    // adds them, which is the order named below.

    // 1. Input first, so every callback of the frame sees the same input: the input system (events,
    // then the pointer through the UI raycast), then the immediate-mode UI, whose frame opens with
    // the pointer just read.
    for (auto& s : m_systems) s->ReadInput();

    // 2. Physics at a fixed 0.02 s of scaled time, as many steps as the time allows: physics-step
    // callbacks, then the physics system (bodies, then trigger callbacks). Behaviours made since
    // the last frame get their first-frame callback first, so no physics step or trigger contact
    // reaches a behaviour that has not started.
    m_scene->StartPending();
    m_fixedAccumulator = std::min(m_fixedAccumulator + scaled, MAX_FIXED_CATCH_UP);
    while (m_fixedAccumulator >= Time::FIXED_DELTA_TIME) {
        m_fixedAccumulator -= Time::FIXED_DELTA_TIME;
        m_scene->StartPending();  // what the previous step's contacts made
        Time::s_deltaTime = Time::FIXED_DELTA_TIME;
        m_scene->FixedUpdateAll();
        for (auto& s : m_systems) s->FixedStep(Time::FIXED_DELTA_TIME);
    }

    Time::s_deltaTime = scaled;

    // 3. First-frame callbacks, then per-frame callbacks, in creation order.
    m_scene->StartPending();
    m_scene->UpdateAll();

    // 4. Routines and tasks resume on the main loop once their scaled waits are due (the
    // scheduler), after the per-frame callbacks that start and cancel them.
    for (auto& s : m_systems) s->ResumeWaits();

    // 5. Tweens, animation controllers (clip events reach behaviours), navigation agents, and last
    // the cameras, which follow what the others have just moved.
    for (auto& s : m_systems) s->Update(scaled);

    // 6. Late callbacks, then the frame's destructions and any scene change take effect.
    m_scene->LateUpdateAll();
    m_scene->AdvanceDelayedDestroys(scaled);
    m_scene->FlushDestroyed();
    LoadPendingScene();
    // Saves the disk refused are tried again every few seconds of real time, after the frame's own.
    PendingWrites::Tick(realDelta);

    // 7. Drawing, when a window system is installed, of the state the frame settled on.
    for (auto& s : m_systems) s->Draw();
}

void Engine::RunHeadless(double seconds) {
    while (!m_quit && !m_quitRequested && Time::UnscaledTime() + 1e-9 < seconds)
        Step(static_cast<float>(HEADLESS_FRAME));
    Quit();
}

void Engine::SetPaused(bool paused) {
    m_scene->BroadcastPause(paused);
}

void Engine::Quit() {
    if (m_quit) return;
    m_scene->BroadcastQuit();
    m_quit = true;
}

void Engine::LoadScene(const std::string& name) {
    m_pendingScene = name;
}

void Engine::LoadPendingScene() {
    if (m_pendingScene.empty()) return;
    const std::string name = std::move(m_pendingScene);
    m_pendingScene.clear();
    m_scene->DestroyLoadedObjects();
    m_scene->FlushDestroyed();
    m_activeScene = name;
    if (!m_sceneBuilder) return;
    // Wall time, for the log only: how long the load held its frame, and when the scene was ready.
    const double start = Clock::MillisecondsSinceStart();
    m_sceneBuilder(*this, name);
    const double ready = Clock::MillisecondsSinceStart();
    char line[160];
    std::snprintf(line, sizeof(line), "scene %s loaded in %.1f ms, ready %.1f ms after the program started",
                  name.c_str(), ready - start, ready);
    Log::Info(line);
    ++m_scenesLoaded;
}

}  // namespace engine
