// Throughput of the tween manager's update and of the scheduler's resume pass, each benchmark
// over the same count of tweens or waits, so the ratios printed after the table compare them
// one for one: what a callback, a sequence, a task's token and a wait not yet due cost against
// the plain case.

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/CancellationSource.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "engine/time/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

// Each benchmark fills a fresh engine with COUNT long-lived pieces of work before its timed loop,
// so setup stays out of the figures. The tween cases call the manager's Update directly and leave
// out the rest of the frame. The routine and task cases go through Engine::Step, so their times
// also carry the scene's own passes around ResumeWaits. Items are iterations times COUNT, which
// puts the rates on one scale.
constexpr int COUNT = 10000;
// At this step a tween of FOREVER seconds needs about 60 million updates to end.
constexpr float FRAME = 1.0f / 60.0f;
// Long enough that nothing finishes while measured.
constexpr float FOREVER = 1e6f;

class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
};

void TransformTweenUpdate(benchmark::State& state) {
    Engine engine;
    TweenManager& tweens = engine.AddSystem<TweenManager>();
    for (int i = 0; i < COUNT; ++i) {
        Transform& t = engine.GetScene().CreateObject("n")->GetTransform();
        ScaleTween(t, 2.0f, FOREVER).SetEase(Ease::IN_OUT_SINE).Play();
    }
    for (auto _ : state) tweens.Update(FRAME);
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(TransformTweenUpdate);

void ValueTweenUpdate(benchmark::State& state) {
    Engine engine;
    TweenManager& tweens = engine.AddSystem<TweenManager>();
    // Sized in full up front, because the setters hold a reference to it and write by index; it
    // must outlive the last Update.
    std::vector<float> values(COUNT);
    for (int i = 0; i < COUNT; ++i)
        ValueTween<float>(0.0f, 1.0f, FOREVER, [&values, i](float v) {
            values[static_cast<size_t>(i)] = v;
        }).Play();
    for (auto _ : state) tweens.Update(FRAME);
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(ValueTweenUpdate);

void SequenceUpdate(benchmark::State& state) {
    Engine engine;
    TweenManager& tweens = engine.AddSystem<TweenManager>();
    // 10000 / 4 = 2500 sequences of four joined moves, so the items still count 10000 inner
    // tweens. COUNT must stay a multiple of 4 for that to hold.
    for (int i = 0; i < COUNT / 4; ++i) {
        Sequence seq;
        for (int j = 0; j < 4; ++j) {
            Transform& t = engine.GetScene().CreateObject("n")->GetTransform();
            seq.Join(MoveTween(t, Vec3(1.0f), FOREVER));
        }
        seq.Play();
    }
    for (auto _ : state) tweens.Update(FRAME);
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(SequenceUpdate);

// Loops without an exit, so one start gives a resume in every later frame. The coroutine keeps
// only the reference, so the counter must outlive the last resume.
Routine EveryFrame(int& counter) {
    for (;;) {
        co_await WaitNextFrame();
        ++counter;
    }
}

// One frame of a bare engine whose only work is resuming COUNT routines.
void RoutineResume(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<Scheduler>();
    int counter = 0;
    for (int i = 0; i < COUNT; ++i)
        StartRoutine(*engine.GetScene().CreateObject("h")->AddComponent<Host>(), EveryFrame(counter));
    for (auto _ : state) engine.Step(FRAME);
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(RoutineResume);

// The token is taken by value so that it lives in the coroutine frame across suspensions; a
// reference to the caller's temporary would dangle.
Task<> TaskEveryFrame(int& counter, CancelToken token) {
    for (;;) {
        co_await WaitNextFrame(token);
        ++counter;
    }
}

void TaskResume(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<Scheduler>();
    CancellationSource source;
    int counter = 0;
    for (int i = 0; i < COUNT; ++i) TaskEveryFrame(counter, source.Token());
    for (auto _ : state) engine.Step(FRAME);
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(TaskResume);

Task<> LongWait(CancelToken token) {
    co_await WaitSeconds(FOREVER, token);
}

// The price of waits that are not due: each is looked at once per frame (so cancellation is seen).
void IdleTaskWaits(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<Scheduler>();
    CancellationSource source;
    for (int i = 0; i < COUNT; ++i) LongWait(source.Token());
    for (auto _ : state) engine.Step(FRAME);
    // Items here are waits still pending, not resumes.
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(IdleTaskWaits);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](const RatioReporter& r) {
        r.PrintRatio("value tween / transform tween", "ValueTweenUpdate", "TransformTweenUpdate");
        r.PrintRatio("tween in a sequence / transform tween", "SequenceUpdate", "TransformTweenUpdate");
        r.PrintRatio("task resumed / routine resumed", "TaskResume", "RoutineResume");
        r.PrintRatio("wait not yet due / task resumed", "IdleTaskWaits", "TaskResume");
    });
}
