// Frame time of a busy village-sized scene at the default 540x960 window: 500 shapes of every
// kind under a full interface of 200 labels (some with rich-text runs) and 50 images (plain,
// filled and radial), drawn with the software renderer under Xvfb. Reports the median over 600
// frames beside the 16.7 ms budget of 60 frames a second.

#include "BenchWindow.h"

#include "engine/Engine.h"
#include "engine/graphics/ShapeRenderer.h"
#include "engine/render/GameWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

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
constexpr int LABELS = 200;
constexpr int IMAGES = 50;
// Sets both the benchmark's iteration count and the room reserved for the samples, one sample to a
// frame.
constexpr int FRAMES = 600;
constexpr double BUDGET_MS = 16.7;

// Lays the shapes out in 25 columns and 20 rows, x from -15 to 13.8 and z from -10 to 12.8.
// Everything follows from the index, so each run draws the same scene.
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
        // Turns neighbours differently and keeps the angle below 360: shape 10 gets 370 % 360,
        // which is 10 degrees.
        object->GetTransform().SetLocalEulerAngles({0.0f, static_cast<float>(i * 37 % 360), 0.0f});
        object->GetTransform().SetLocalScale(engine::Vec3(0.8f));
        auto* renderer = object->AddComponent<ShapeRenderer>();
        // The cast needs the enum to have the values 0 to 4. As 25 is a multiple of 5, a column
        // holds one kind throughout, and each kind appears 100 times.
        renderer->SetShape(static_cast<ShapeRenderer::Shape>(i % 5));
        renderer->SetColor(
            {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.9f - 0.1f * static_cast<float>(i % 5), 1.0f});
    }
}

// Anchors and pivot all sit at zero, so callers can place elements by corner and size alone. The
// object is returned for the caller to add the component that draws.
engine::GameObject* AddElement(engine::Engine& engine, engine::GameObject* canvas, const std::string& name,
                               const engine::Vec2& corner, const engine::Vec2& size) {
    engine::GameObject* object = engine.GetScene().CreateObject(name, &canvas->GetTransform());
    auto* rect = object->AddComponent<engine::UiRect>();
    rect->SetAnchors(engine::Vec2(0.0f), engine::Vec2(0.0f));
    rect->SetPivot(engine::Vec2(0.0f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(corner);
    return object;
}

// A HUD-like screen: a grid of counters over a grid of icons and bars.
void BuildInterface(engine::Engine& engine) {
    engine::GameObject* canvas = engine.GetScene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UiRect>();
    // Five columns by ten rows; image 7 lands in column 2 of row 1, at (440, 190).
    for (int i = 0; i < IMAGES; ++i) {
        const engine::Vec2 corner(static_cast<float>(i % 5) * 210.0f + 20.0f,
                                  static_cast<float>(i / 5) * 190.0f);
        auto* image = AddElement(engine, canvas, "Image" + std::to_string(i), corner, {180.0f, 120.0f})
                          ->AddComponent<engine::Image>();
        image->SetSprite(i % 2 ? "#3060C0" : "#C08030");
        // The remainder is also the column, so the second column holds the bars and the fourth the
        // radial fills: ten of each, with 30 plain images left.
        if (i % 5 == 1) {
            image->SetFillMethod(engine::FillMethod::HORIZONTAL);
            image->SetFillAmount(0.6f);
        } else if (i % 5 == 3) {
            image->SetFillMethod(engine::FillMethod::RADIAL);
            image->SetFillAmount(0.7f);
        }
    }
    // Eight columns by 25 rows, 130 apart for a width of 125, so neighbours in a row stay 5 apart.
    for (int i = 0; i < LABELS; ++i) {
        const engine::Vec2 corner(static_cast<float>(i % 8) * 130.0f + 10.0f,
                                  static_cast<float>(i / 8) * 76.0f);
        auto* label = AddElement(engine, canvas, "Label" + std::to_string(i), corner, {125.0f, 60.0f})
                          ->AddComponent<engine::Label>();
        label->SetFontSize(30.0f);
        // Multiples of three get the rich text, 67 labels of the 200. Label 3 shows "+3 ok" in two
        // styled runs, label 4 the plain "Wood 148".
        label->SetText(i % 3 ? "Wood " + std::to_string(i * 37)
                             : "<color=#FFD040>+" + std::to_string(i) + "</color> <b>ok</b>");
    }
}

// Only drawing is timed: the engine isn't stepped inside the loop, so every iteration renders the
// same unchanged scene.
void BM_RenderFrame(benchmark::State& state) {
    engine::Engine engine;
    engine.AddSystem<engine::UiSystem>();
    BuildScene(engine);
    BuildInterface(engine);
    const std::unique_ptr<engine::render::GameWindow> window = benchsupport::OpenWindow(state);
    // OpenWindow has already marked the benchmark as skipped, so leaving before the loop is
    // enough.
    if (!window) return;
    // One step ahead of the loop keeps the first frame's start-up work out of the samples.
    engine.Step(1.0f / 60.0f);
    std::vector<double> frameMs;
    frameMs.reserve(FRAMES);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->Render(engine);
        // Waits until the GL commands are complete; without it the clock could stop while drawing
        // is still pending.
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        // Manual timing takes its figure from this call, in seconds, and needs it in every
        // iteration. The sample kept below is in milliseconds.
        state.SetIterationTime(seconds);
        frameMs.push_back(seconds * 1000.0);
    }
    std::sort(frameMs.begin(), frameMs.end());
    // With 600 sorted samples this is index 300, the upper of the two middle ones. The empty case
    // is guarded because index 0 would not exist.
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["budget_ms"] = BUDGET_MS;
    state.counters["draw_calls"] = window->LastDrawCalls();
    state.SetLabel("median frame vs 16.7 ms budget (60 fps)");
}

// The fixed count stops the library from choosing its own number of iterations, so the median
// rests on 600 frames.
BENCHMARK(BM_RenderFrame)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
