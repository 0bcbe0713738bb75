// The window through the start scene's handover to the village, as the player sees it: the
// game's own scenes, content and data folder, drawn with the software renderer under Xvfb at
// 540x960. Each run steps 1/60 s frames through the start scene and on for two seconds past
// the handover, and reports the longest frame after it (step and drawing, with the GPU's work
// finished) beside the 16.7 ms of a frame at 60 a second, and its two parts' longest: the
// engine's step (the scene's build, the level's) and the drawing (the first frames upload what
// they draw). Run with the navigation mesh built in
// the background, as the window does, and built at once, as headless runs do (the old way).
// On a busy machine any frame may stall, so it also reports, as medians over the runs, the
// longest of the first frames after the handover (the scene's load, the level's build and
// first draw) beside the run's median frame: what the handover costs over a normal frame.

#include "BenchWindow.h"
#include "GameSetup.h"

#include "engine/Engine.h"
#include "engine/content/Template.h"
#include "engine/nav/NavSystem.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/GameWindow.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_AFTER_HANDOVER = 120;
constexpr int MAX_FRAMES = 1200;
constexpr double BUDGET_MS = 16.7;
// The frames that hold the handover's own work: the scene's load, then its first-frame calls.
constexpr int HANDOVER_FRAMES = 3;

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_WindowHandover(benchmark::State& state) {
    const bool background = state.range(0) != 0;
    engine::Log::SetQuiet(true);
    const fs::path folder =
        fs::temp_directory_path() / ("snowhold-bench-handover-" + std::to_string(::getpid()));
    double longest = 0.0;
    double longestStep = 0.0;
    double longestDraw = 0.0;
    int framesToMesh = 0;
    std::vector<double> handovers;
    std::vector<double> normals;
    for (auto _ : state) {
        fs::remove_all(folder);
        engine::AppData::SetDataFolder(folder);
        engine::Random::Seed(7);
        // Each run reads the content afresh, as a new process would.
        engine::Template::ClearCache();
        engine::Engine engine;
        benchsupport::InstallAsTheProgram(engine);
        engine::NavSystem& nav = *engine.GetSystem<engine::NavSystem>();
        nav.SetBuildsInBackground(background);
        const std::unique_ptr<engine::render::GameWindow> window = benchsupport::OpenWindow(state);
        if (!window) return;
        engine.LoadScene("StartScene");
        double runLongest = 0.0;
        int startLoads = -1;
        int after = 0;
        int meshFrame = -1;
        std::vector<double> frames;
        for (int frame = 0; frame < MAX_FRAMES && after < FRAMES_AFTER_HANDOVER && !engine.HasQuit();
             ++frame) {
            const auto start = std::chrono::steady_clock::now();
            window->PollEvents(engine);
            engine.Step(FRAME);
            const auto stepped = std::chrono::steady_clock::now();
            window->Render(engine);
            glFinish();
            const auto end = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(end - start).count();
            if (startLoads < 0) {
                startLoads = engine.ScenesLoaded();
            } else if (engine.ScenesLoaded() > startLoads) {
                runLongest = std::max(runLongest, ms);
                frames.push_back(ms);
                longestStep =
                    std::max(longestStep, std::chrono::duration<double, std::milli>(stepped - start).count());
                longestDraw =
                    std::max(longestDraw, std::chrono::duration<double, std::milli>(end - stepped).count());
                if (meshFrame < 0 && nav.GetMesh().IsBuilt()) meshFrame = after;
                ++after;
            }
        }
        engine.Quit();
        longest = std::max(longest, runLongest);
        if (!frames.empty()) {
            const auto first = frames.begin() + std::min<std::ptrdiff_t>(HANDOVER_FRAMES, std::ssize(frames));
            handovers.push_back(*std::max_element(frames.begin(), first));
            normals.push_back(Median(frames));
        }
        framesToMesh = std::max(framesToMesh, meshFrame);
    }
    fs::remove_all(folder);
    state.counters["longest_ms"] = longest;
    state.counters["step_ms"] = longestStep;
    state.counters["draw_ms"] = longestDraw;
    state.counters["budget_ms"] = BUDGET_MS;
    state.counters["handover_ms"] = Median(handovers);
    state.counters["median_frame_ms"] = Median(normals);
    state.counters["frames_to_mesh"] = framesToMesh;
    state.SetLabel(background ? "mesh built in the background" : "mesh built at once");
}

BENCHMARK(BM_WindowHandover)->Arg(1)->Arg(0)->Iterations(5)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
