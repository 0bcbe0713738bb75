#pragma once
// A headless engine with the standard systems, a seeded random source and a quiet log, for the
// rock tests; optionally a content root of the test's own.

#include "engine/Engine.h"
#include "engine/content/ContentPaths.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/imgui/ImmediateUi.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/setup/EngineSetup.h"
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// The mesh a rock object shows, or nullptr.
inline std::shared_ptr<engine::Mesh> MeshOf(const engine::GameObject* object) {
    const auto* filter = object ? object->GetComponent<engine::MeshFilter>() : nullptr;
    return filter ? filter->GetSharedMesh() : nullptr;
}

class RockWorld : public ::testing::Test {
protected:
    RockWorld() {
        engine::Log::SetQuiet(true);
        engine::Log::Clear();
        engine::Random::Seed(1234);
        engine::InstallEngineSystems(m_engine);
        if (!m_engine.GetSystem<engine::Scheduler>()) m_engine.AddSystem<engine::Scheduler>();
        if (!m_engine.GetSystem<engine::ImmediateUi>()) m_engine.AddSystem<engine::ImmediateUi>(&m_engine);
    }
    ~RockWorld() override {
        if (!m_contentRoot.empty()) {
            engine::SetContentRoot(m_previousRoot);
            std::filesystem::remove_all(m_contentRoot);
        }
    }

    // Points content at a fresh empty folder of this test's own and returns it.
    const std::filesystem::path& UseOwnContent() {
        m_previousRoot = engine::ContentRoot();
        m_contentRoot = std::filesystem::temp_directory_path() /
                        ("snowhold-rocks-" + std::to_string(::getpid()) + "-" +
                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_contentRoot);
        std::filesystem::create_directories(m_contentRoot);
        engine::SetContentRoot(m_contentRoot);
        return m_contentRoot;
    }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) m_engine.Step(1.0f / 60.0f);
    }

    engine::Engine m_engine;
    engine::Scene& m_scene = m_engine.GetScene();

private:
    std::filesystem::path m_contentRoot;
    std::filesystem::path m_previousRoot;
};
