// Navigation costs at level scale: building the mesh for a 100 x 100 m ground with 20 huts and
// rocks on it, reading the same mesh baked (what a start does instead: collecting the level's
// geometry for the hash, checking the file and making the mesh from it), and one frame of 200
// agents walking across it. The ratio printed after the table holds the figure: a baked mesh's
// read against a build.

#include "RatioReporter.h"

#include "engine/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "engine/platform/FileSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

constexpr float GROUND = 100.0f;
constexpr int OBSTACLES = 20;
constexpr int AGENTS = 200;

// The ground and the obstacles on a fixed pattern (no randomness: runs compare), under `parent`.
void MakeLevel(Scene& scene, Transform* parent = nullptr) {
    scene.CreateObject("ground", parent)->AddComponent<NavWalkable>()->SetSize(Vec2(GROUND, GROUND));
    for (int i = 0; i < OBSTACLES; ++i) {
        GameObject* box = scene.CreateObject("obstacle", parent);
        const float x = -40.0f + 20.0f * static_cast<float>(i % 5);
        const float z = -30.0f + 20.0f * static_cast<float>(i / 5);
        box->GetTransform().SetPosition(Vec3(x, 1.5f, z));
        box->GetTransform().SetEulerAngles(Vec3(0.0f, 17.0f * static_cast<float>(i), 0.0f));
        box->AddComponent<NavObstacle>()->SetSize(Vec3(4.0f + static_cast<float>(i % 3), 3.0f, 3.0f));
    }
}

void BM_BuildNavMesh100m20Obstacles(benchmark::State& state) {
    Engine engine;
    NavSystem& nav = engine.AddSystem<NavSystem>();
    MakeLevel(engine.GetScene());
    for (auto _ : state) {
        const bool built = nav.Build(engine.GetScene());
        benchmark::DoNotOptimize(built);
    }
    state.counters["polygons"] = nav.GetMesh().PolygonCount();
}
BENCHMARK(BM_BuildNavMesh100m20Obstacles)->Unit(benchmark::kMillisecond);

void BM_LoadBakedNavMesh100m20Obstacles(benchmark::State& state) {
    Engine engine;
    NavSystem& nav = engine.AddSystem<NavSystem>();
    GameObject* level = engine.GetScene().CreateObject("level");
    MakeLevel(engine.GetScene(), &level->GetTransform());
    const std::vector<unsigned char> baked = NavBake::Bake(NavSystem::CollectGeometry(*level), {});
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("snowhold-bench-nav-" + std::to_string(::getpid()) + ".nav");
    FileSystem::WriteAllText(file, std::string(baked.begin(), baked.end()));
    for (auto _ : state) {
        const std::string problem = nav.LoadBaked(*level, file);
        benchmark::DoNotOptimize(problem);
    }
    state.counters["polygons"] = nav.GetMesh().PolygonCount();
    state.counters["bytes"] = static_cast<double>(baked.size());
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadBakedNavMesh100m20Obstacles)->Unit(benchmark::kMillisecond);

void BM_Step200Agents(benchmark::State& state) {
    Engine engine;
    NavSystem& nav = engine.AddSystem<NavSystem>();
    Scene& scene = engine.GetScene();
    MakeLevel(scene);
    nav.Build(scene);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < AGENTS; ++i) {
        GameObject* go = scene.CreateObject("villager");
        const float angle = 6.2831853f * static_cast<float>(i) / AGENTS;
        go->GetTransform().SetPosition(Vec3(45.0f * std::cos(angle), 0.0f, 45.0f * std::sin(angle)));
        agents.push_back(go->AddComponent<NavAgent>());
    }
    // Each agent crosses to the far side of the ring, past the obstacles in the middle.
    auto sendAcross = [&] {
        for (NavAgent* agent : agents) agent->SetDestination(-agent->GetTransform().GetPosition());
    };
    sendAcross();
    int frames = 0;
    for (auto _ : state) {
        nav.Update(1.0f / 60.0f);
        if (++frames % 600 == 0) {
            state.PauseTiming();
            sendAcross();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * AGENTS);
}
BENCHMARK(BM_Step200Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](const RatioReporter& r) {
        r.PrintRatio("read a baked mesh / build it", "BM_LoadBakedNavMesh100m20Obstacles",
                     "BM_BuildNavMesh100m20Obstacles");
    });
}
