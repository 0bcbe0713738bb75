// Frame time of a busy village-sized scene at the default 540x960 window: 500 shapes of every
// kind, drawn with the software renderer under Xvfb. Reports the median over 600 frames beside
// the 16.7 ms budget of 60 frames a second. Labels and images join once the UI is drawn.

#include "engine/Engine.h"
#include "engine/graphics/ShapeRenderer.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int SHAPES = 500;
constexpr int FRAMES = 600;
constexpr double BUDGET_MS = 16.7;

void BuildScene(engine::Engine& engine) {
    using engine::ShapeRenderer;
    engine::GameObject* ground = engine.GetScene().CreateObject("Ground");
    ground->GetTransform().SetLocalScale(engine::Vec3(4.0f));
    ground->AddComponent<ShapeRenderer>()->SetShape(ShapeRenderer::SHAPE_PLANE);
    for (int i = 0; i < SHAPES; ++i) {
        engine::GameObject* object = engine.GetScene().CreateObject("Shape" + std::to_string(i));
        const float x = static_cast<float>(i % 25) * 1.2f - 15.0f;
        const float z = static_cast<float>(i / 25) * 1.2f - 10.0f;
        object->GetTransform().SetLocalPosition({x, 0.5f, z});
        object->GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(i * 37 % 360), 0.0f});
        object->GetTransform().SetLocalScale(engine::Vec3(0.8f));
        auto* renderer = object->AddComponent<ShapeRenderer>();
        renderer->SetShape(static_cast<ShapeRenderer::Shape>(i % 5));
        renderer->SetColor(
            {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.9f - 0.1f * static_cast<float>(i % 5), 1.0f});
    }
}

void BM_RenderFrame(benchmark::State& state) {
    engine::Engine engine;
    BuildScene(engine);
    engine::render::WindowOptions options;
    options.vsync = false;
    std::unique_ptr<engine::render::GameWindow> window;
    try {
        window = std::make_unique<engine::render::GameWindow>(options);
    } catch (const engine::render::WindowError& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine.Step(1.0f / 60.0f);
    std::vector<double> frameMs;
    frameMs.reserve(FRAMES);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->Render(engine);
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        frameMs.push_back(seconds * 1000.0);
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["budget_ms"] = BUDGET_MS;
    state.counters["draw_calls"] = window->LastDrawCalls();
    state.SetLabel("median frame vs 16.7 ms budget (60 fps)");
}

BENCHMARK(BM_RenderFrame)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
