/*
 * Checks coroutine tasks by stepping an engine at 60 frames per second and comparing what they
 * logged or counted with exact frame numbers. A task runs inside its caller up to its first
 * unfinished wait; from there the scheduler resumes it during Step, so it goes no further until
 * frames are run. Tokens, taken from a source or from a component's slot, end a task at its wait.
 * The last test tears the engine down with frames still suspended and counts destructor calls
 * instead.
 */
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/CancellationSource.h"
#include "engine/time/Task.h"
#include "engine/time/Wait.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { engine.AddSystem<Scheduler>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(FRAME);
    }
    Scheduler& Sched() { return *engine.GetSystem<Scheduler>(); }

    Engine engine;
    Scene& scene = engine.GetScene();
    std::vector<std::string> log;
};

// A wait whose token is cancelled ends the coroutine at that co_await, so neither a later tick nor
// "done" is logged. The log is held by reference and must outlive the task.
Task<> Ticks(std::vector<std::string>& log, CancelToken token) {
    for (int i = 0; i < 3; ++i) {
        log.push_back("tick " + std::to_string(Time::FrameCount()));
        co_await WaitSeconds(1.0f, token);
    }
    log.push_back("done");
}

TEST_F(TaskTest, RunsSynchronouslyToItsFirstWaitThenOnScaledSeconds) {
    Time::SetTimeScale(0.5f);
    Ticks(log, {});
    EXPECT_EQ(log, std::vector<std::string>{"tick 0"}) << "the first tick runs before the call returns";
    // At half scale a one-second wait takes 120 frames, so the three waits end at frames 120, 240
    // and 360.
    Frames(360);
    EXPECT_EQ(log, (std::vector<std::string>{"tick 0", "tick 120", "tick 240", "done"}));
    EXPECT_EQ(Sched().TaskCount(), 0u) << "a dropped task frees itself when it ends";
}

TEST_F(TaskTest, CancellingEndsItSilentlyAtItsCurrentWait) {
    CancellationSource source;
    Ticks(log, source.Token());
    // 60 frames finish the first wait, so the cancel at frame 90 falls half-way into the second.
    Frames(90);
    source.Cancel();
    EXPECT_EQ(log.size(), 2u);
    Frames(1);
    EXPECT_EQ(Sched().TaskCount(), 0u) << "ends at the next resume pass";
    Frames(200);
    EXPECT_EQ(log, (std::vector<std::string>{"tick 0", "tick 60"}));
    EXPECT_EQ(Sched().SwallowedFailures(), 0) << "a cancellation is not a failure";
}

TEST_F(TaskTest, AnAlreadyCancelledTokenEndsTheTaskAtOnce) {
    CancellationSource source;
    source.Cancel();
    Ticks(log, source.Token());
    EXPECT_EQ(log, std::vector<std::string>{"tick 0"});
    EXPECT_EQ(Sched().TaskCount(), 0u);
}

Task<int> Double(int value, bool fail) {
    co_await WaitNextFrame();
    if (fail) throw std::runtime_error("no");
    co_return value * 2;
}

Task<> Outer(std::vector<std::string>& log, bool failInner) {
    try {
        const int v = co_await Double(21, failInner);
        log.push_back("value " + std::to_string(v));
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("caught ") + e.what());
    }
    co_await Double(1, true);  // fails the outer task, whose top level swallows it
    log.push_back("never");
}

// A failure inside Double is rethrown at Outer's co_await, where the catch logs it, so it isn't
// counted as swallowed. In both passes only the second Double's failure leaves Outer, hence
// exactly one more.
TEST_F(TaskTest, SubTasksReturnValuesAndPassFailuresToTheirAwaiter) {
    for (bool failInner : {false, true}) {
        SCOPED_TRACE(failInner ? "inner fails" : "inner returns");
        log.clear();
        const int swallowedBefore = Sched().SwallowedFailures();
        Outer(log, failInner);
        Frames(3);
        EXPECT_EQ(log, std::vector<std::string>{failInner ? "caught no" : "value 42"});
        EXPECT_EQ(Sched().SwallowedFailures(), swallowedBefore + 1);
        EXPECT_EQ(Sched().TaskCount(), 0u);
    }
}

TEST_F(TaskTest, CancellingAnAwaitedSubTaskEndsTheAwaiterToo) {
    CancellationSource source;
    auto inner = [](CancelToken token) -> Task<> { co_await WaitSeconds(5.0f, token); };
    // The coroutine frame refers to this closure for its captures instead of copying them, so the
    // lambda must stay alive until the task has ended. Only inner's wait sees the token; outer
    // ends because the cancellation passes up through its co_await.
    auto outer = [&](CancelToken token) -> Task<> {
        co_await inner(token);
        log.push_back("after inner");
    };
    Task<> held = outer(source.Token());
    Frames(10);
    source.Cancel();
    Frames(1);
    EXPECT_TRUE(held.IsDone());
    EXPECT_TRUE(log.empty());
}

class Owner : public Behaviour {
    ENGINE_COMPONENT(Owner)
public:
    // The game's pattern: the slot marks the routine as running and clears when it ends.
    Task<> Grant(bool fail) {
        // The run lives in the coroutine frame, so returning, throwing and being cancelled all
        // destroy it, which is what clears the slot. The check comes before any effect, since a
        // call made while the slot is set gets an empty run.
        SlotRun run = m_grant.TryBegin();
        if (!run) co_return;
        ++started;
        co_await WaitSeconds(1.0f, run.Token());
        if (fail) throw std::runtime_error("grant failed");
        ++granted;
    }
    // The restart pattern: a new countdown cancels the running one.
    Task<> Countdown() {
        // Taken once and used for all three waits: a later Restart cancels this token, while the
        // new call waits on its own.
        CancelToken token = m_countdown.Restart();
        for (int i = 0; i < 3; ++i) co_await WaitSeconds(1.0f, token);
        ++countdownsFinished;
    }
    CancelSlot m_grant{*this};
    CancelSlot m_countdown{*this};
    int started = 0;
    int granted = 0;
    int countdownsFinished = 0;
};

TEST_F(TaskTest, ASlotDropsASecondStartAndClearsHoweverTheRunEnds) {
    enum class End { RETURN, CANCEL, FAIL };
    for (End end : {End::RETURN, End::CANCEL, End::FAIL}) {
        SCOPED_TRACE(static_cast<int>(end));
        Owner* owner = scene.CreateObject("owner")->AddComponent<Owner>();
        owner->Grant(end == End::FAIL);
        owner->Grant(false);
        EXPECT_EQ(owner->started, 1) << "started twice while the slot is set: the second does nothing";
        EXPECT_TRUE(owner->m_grant.IsSet());
        if (end == End::CANCEL) owner->m_grant.Cancel();
        Frames(61);
        EXPECT_EQ(owner->granted, end == End::RETURN ? 1 : 0);
        EXPECT_FALSE(owner->m_grant.IsSet());
        owner->Grant(false);
        EXPECT_EQ(owner->started, 2) << "clear again, so a new run starts";
        scene.Destroy(&owner->GetGameObject());
    }
}

TEST_F(TaskTest, AnOwnersDestructionEndsItsTasksWithoutTouchingIt) {
    Owner* owner = scene.CreateObject("owner")->AddComponent<Owner>();
    owner->Grant(false);
    owner->Countdown();
    Frames(30);
    scene.Destroy(&owner->GetGameObject());
    // Read before the next step, while the destroyed object's memory still exists.
    EXPECT_TRUE(owner->m_grant.Token().IsCancellationRequested()) << "cancelled the moment the owner dies";
    Frames(120);  // the owner's memory went at the end of the frame; the tasks end without reaching it
    EXPECT_EQ(Sched().TaskCount(), 0u);
}

TEST_F(TaskTest, RestartCancelsTheRunningRoutine) {
    Owner* owner = scene.CreateObject("owner")->AddComponent<Owner>();
    owner->Countdown();
    // The first countdown would finish at frame 180. The second starts at 90 and needs 180 frames,
    // so it is still running at 240 and done at 270.
    Frames(90);
    owner->Countdown();
    Frames(150);
    EXPECT_EQ(owner->countdownsFinished, 0) << "the first was cancelled; the second needs 180 frames";
    Frames(30);
    EXPECT_EQ(owner->countdownsFinished, 1);
}

TEST_F(TaskTest, ASourceDroppedWithoutCancelLetsItsTaskRunOn) {
    auto source = std::make_unique<CancellationSource>();
    Ticks(log, source->Token());
    source.reset();
    Frames(200);
    EXPECT_EQ(log.back(), "done");
}

// A local whose destructor counts, to see that pending frames are freed.
struct Counted {
    explicit Counted(int& n) : count(&n) {}
    ~Counted() { ++*count; }
    int* count;
};

class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
};

// The counters and lambdas are declared outside the engine's block because the suspended frames
// use them while being destroyed. The five frames freed with the engine are the plain task,
// awaiting and the task it awaits, and the routine and the task dropped inside it.
TEST(SchedulerTeardown, PendingFramesAreFreedNeverResumed) {
    int freed = 0;
    int resumed = 0;
    Task<> heldOutside;
    auto waitForever = [&](CancelToken token) -> Task<> {
        Counted c(freed);
        co_await WaitSeconds(1000.0f, token);
        ++resumed;
    };
    auto awaiting = [&]() -> Task<> {
        Counted c(freed);
        co_await waitForever({});
        ++resumed;
    };
    auto routine = [&]() -> Routine {
        Counted c(freed);
        waitForever({});  // dropped inside a routine
        co_await WaitSeconds(1000.0f);
        ++resumed;
    };
    {
        Engine engine;
        engine.AddSystem<Scheduler>();
        Host* host = engine.GetScene().CreateObject("h")->AddComponent<Host>();
        waitForever({});
        awaiting();
        heldOutside = waitForever({});
        StartRoutine(*host, routine());
        for (int i = 0; i < 10; ++i) engine.Step(FRAME);
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 5) << "all but the frame held outside the engine";
    heldOutside = Task<>();
    EXPECT_EQ(freed, 6);
    EXPECT_EQ(resumed, 0);
}

}  // namespace
