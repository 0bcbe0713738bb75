// The shipped village headless: its load (with and without the navigation mesh), and one frame
// of it with 0, 10, 100 and 1000 agents walking among its colliders, each carrying a kinematic
// body with a capsule, as the villagers will. The ratios printed after the table hold the
// figures: each agent's share of a frame (the frame less the village's own, per agent) must stay
// within 1.5x from 10 to 1000 agents.

#include "GameSetup.h"
#include "RatioReporter.h"

#include "engine/Engine.h"
#include "engine/content/Template.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/GameHooks.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float FRAME = 1.0f / 60.0f;
// The village's open ground, inside its 70 m square and clear of its edges.
constexpr float WALK_HALF = 28.0f;

fs::path Folder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("snowhold-bench-village-" + std::to_string(::getpid()));
    return folder;
}

// A fresh data folder (a first start) and the village loaded in it: the frame that builds the
// scene and the frame that starts it.
std::unique_ptr<engine::Engine> LoadVillage(bool navigation) {
    fs::remove_all(Folder());
    std::unique_ptr<engine::Engine> engine = benchsupport::ProgramEngine(Folder(), 7);
    if (!navigation) TRUV::Hooks().initializeLevel = [](TRUV::LevelComponent& level) { level.Initialize(); };
    benchsupport::StartMainScene(*engine);
    return engine;
}

void VillageLoad(benchmark::State& state, bool navigation) {
    engine::Log::SetQuiet(true);
    for (auto _ : state) {
        // Content read from disk once stays cached for the process, as in the game.
        state.PauseTiming();
        engine::Template::ClearCache();
        state.ResumeTiming();
        std::unique_ptr<engine::Engine> engine = LoadVillage(navigation);
        state.PauseTiming();
        engine->Quit();
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_VillageLoad(benchmark::State& state) {
    VillageLoad(state, true);
}
BENCHMARK(BM_VillageLoad)->Unit(benchmark::kMillisecond);

void BM_VillageLoadWithoutNavMesh(benchmark::State& state) {
    VillageLoad(state, false);
}
BENCHMARK(BM_VillageLoadWithoutNavMesh)->Unit(benchmark::kMillisecond);

// A point of a fixed scatter over the open ground (no randomness: runs compare).
engine::Vec3 Spot(int i) {
    const float a = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    const float b = std::fmod(static_cast<float>(i) * 0.414214f + 0.5f, 1.0f);
    return engine::Vec3((a * 2.0f - 1.0f) * WALK_HALF, 0.0f, (b * 2.0f - 1.0f) * WALK_HALF);
}

void BM_VillageFrameWithAgents(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<engine::Engine> engine = LoadVillage(true);
    std::vector<engine::NavAgent*> agents;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* walker = engine->GetScene().CreateObject("walker");
        walker->GetTransform().SetPosition(Spot(i));
        walker->AddComponent<engine::RigidBody>()->SetKinematic(true);
        auto* capsule = walker->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter(engine::Vec3(0.0f, 0.9f, 0.0f));
        agents.push_back(walker->AddComponent<engine::NavAgent>());
    }
    int round = 0;
    auto sendOn = [&] {
        ++round;
        for (int i = 0; i < count; ++i)
            agents[static_cast<size_t>(i)]->SetDestination(Spot(i + 7919 * round));
    };
    sendOn();
    engine->Step(FRAME);
    int frames = 0;
    for (auto _ : state) {
        engine->Step(FRAME);
        // New destinations now and then, out of the timing: this measures walking, not planning.
        if (++frames % 240 == 0) {
            state.PauseTiming();
            sendOn();
            engine->Step(FRAME);  // the agents plan in the frame after their new destination
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = count;
    engine->Quit();
}
BENCHMARK(BM_VillageFrameWithAgents)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = RunWithRatios(argc, argv, [](const RatioReporter& r) {
        r.PrintRatio("village load / load without navigation mesh", "BM_VillageLoad",
                     "BM_VillageLoadWithoutNavMesh");
        // Each agent's share of a frame: the frame less the bare village's, per agent.
        r.PrintPerOne("BM_VillageFrameWithAgents", "agent", " (held to 1.5x)");
    });
    fs::remove_all(Folder());
    return status;
}
