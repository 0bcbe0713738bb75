// Frame dispatch cost per behaviour: the scene's per-frame callbacks against a plain loop of
// virtual calls over the same number of objects, in the same run; and what behaviours that have
// never started (on inactive objects: templates, hidden panels) add to a frame, which is nothing.
// The ratios printed after the table hold the figures.

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int COUNT = 10000;

class Ticker : public Behaviour {
    ENGINE_COMPONENT(Ticker)
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// The same work behind a plain virtual call.
class PlainBase {
public:
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
class PlainTicker final : public PlainBase {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void MakeTickers(Engine& engine) {
    for (int i = 0; i < COUNT; ++i) engine.GetScene().CreateObject("t")->AddComponent<Ticker>();
    engine.Step(1.0f / 60.0f);  // first-frame callbacks out of the way
}

// As many behaviours again that cannot start: under one inactive root, as a template's are.
void MakeSleepers(Engine& engine) {
    GameObject* root = engine.GetScene().CreateObject("templates");
    root->SetActive(false);
    for (int i = 0; i < COUNT; ++i)
        engine.GetScene().CreateObject("s", &root->GetTransform())->AddComponent<Ticker>();
}

void SceneUpdateAll(benchmark::State& state) {
    Engine engine;
    MakeTickers(engine);
    Scene& scene = engine.GetScene();
    for (auto _ : state) scene.UpdateAll();
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(SceneUpdateAll);

// A whole frame of a bare engine: every stage, the per-frame callbacks being the only work;
// with `sleepers`, beside as many behaviours that never started.
void StepTickers(benchmark::State& state, bool sleepers) {
    Engine engine;
    if (sleepers) MakeSleepers(engine);
    MakeTickers(engine);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * COUNT);
}

void EngineStep(benchmark::State& state) {
    StepTickers(state, false);
}
BENCHMARK(EngineStep);

void EngineStepBesideBehavioursThatNeverStarted(benchmark::State& state) {
    StepTickers(state, true);
}
BENCHMARK(EngineStepBesideBehavioursThatNeverStarted);

// A plain loop of virtual calls over the very same behaviours: what dispatch alone costs. The
// scene's walk is held to within 1.5 times this.
void PlainLoopOverTheBehaviours(benchmark::State& state) {
    Engine engine;
    MakeTickers(engine);
    std::vector<Behaviour*> behaviours;
    for (GameObject* object : engine.GetScene().RootObjects())
        behaviours.push_back(object->GetComponent<Ticker>());
    for (auto _ : state) {
        for (Behaviour* b : behaviours) b->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(PlainLoopOverTheBehaviours);

// The same count of small objects of their own: adds what the behaviours' spread in memory costs.
void PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> owned;
    std::vector<PlainBase*> objects;
    for (int i = 0; i < COUNT; ++i) {
        owned.push_back(std::make_unique<PlainTicker>());
        objects.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (PlainBase* o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(PlainVirtualLoop);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](const RatioReporter& r) {
        r.PrintRatio("scene update walk / plain loop (held to 1.5x)", "SceneUpdateAll",
                     "PlainLoopOverTheBehaviours");
        r.PrintRatio("plain loop, behaviours / plain loop, own objects", "PlainLoopOverTheBehaviours",
                     "PlainVirtualLoop");
        r.PrintRatio("engine frame / scene update walk", "EngineStep", "SceneUpdateAll");
        r.PrintRatio("frame beside never-started ones / frame", "EngineStepBesideBehavioursThatNeverStarted",
                     "EngineStep");
    });
}
