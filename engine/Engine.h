#pragma once
// The engine: one scene, the clock, and the systems that share the frame loop. There is one
// current engine (tests make their own); game code reaches it through Engine::Current().

#include "engine/EngineSystem.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Scene& GetScene() { return *m_scene; }

    // One frame of `realDelta` seconds of wall time, in the stages Engine.cpp lists with their reasons.
    void Step(float realDelta);
    // Frames of exactly 1/60 s until `seconds` of game time have passed, then Quit().
    void RunHeadless(double seconds);

    // The app pausing or resuming (OnApplicationPause on every behaviour).
    void SetPaused(bool paused);
    // Runs the quit callbacks once; the caller stops stepping afterwards.
    void Quit();
    bool HasQuit() const { return m_quit; }
    // Asks for the loop to end after the current frame (the window closing, the game's own exit).
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Replaces the loaded objects with the named scene at the end of the frame.
    void LoadScene(const std::string& name);
    using SceneBuilder = std::function<void(Engine&, const std::string&)>;
    void SetSceneBuilder(SceneBuilder builder) { m_sceneBuilder = std::move(builder); }
    const std::string& ActiveSceneName() const { return m_activeScene; }
    // How many scenes have loaded so far (the window watches for the start scene handing over).
    int ScenesLoaded() const { return m_scenesLoaded; }

    // Within each stage of Step, systems run in the order they were added.
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

private:
    void LoadPendingScene();

    std::unique_ptr<Scene> m_scene;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::vector<std::pair<std::type_index, EngineSystem*>> m_systemIndex;
    double m_fixedAccumulator = 0.0;
    SceneBuilder m_sceneBuilder;
    std::string m_pendingScene;
    std::string m_activeScene;
    int m_scenesLoaded = 0;
    bool m_quit = false;
    bool m_quitRequested = false;
    Engine* m_previous = nullptr;
};

template <class T, class... Args>
T& Engine::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    m_scene->AddListener(system.get());
    m_systemIndex.emplace_back(std::type_index(typeid(T)), system.get());
    m_systems.push_back(std::move(system));
    return ref;
}

template <class T>
T* Engine::GetSystem() const {
    for (const auto& [type, system] : m_systemIndex)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(system);
    return nullptr;
}

}  // namespace engine
