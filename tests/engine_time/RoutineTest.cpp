/*
 * Checks coroutine routines, which the Scheduler resumes as the engine steps and which are tied to
 * a host behaviour. StartRoutine runs the body at once up to its first wait; the rest follows in
 * later frames, until the routine finishes, throws, is stopped or loses its host to switching off
 * or destruction. The shared Steps routine logs the frame count after its waits, so the tests can
 * tell exactly when it was resumed.
 */
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class Host : public Behaviour {
    ENGINE_COMPONENT(Host)
};

// Steps, marking on the routine's log when each step ran.
Routine Steps(std::vector<std::string>& log, float seconds) {
    // The log is held by reference across the waits, so it must live as long as the routine can
    // still be resumed.
    log.push_back("start");
    co_await WaitSeconds(seconds);
    log.push_back("after wait " + std::to_string(Time::FrameCount()));
    co_await WaitNextFrame();
    log.push_back("next frame " + std::to_string(Time::FrameCount()));
}

// Members are public because the lambdas in EndsSilentlyWithItsBehaviour take a RoutineTest
// reference, through which a derived test may not reach protected ones.
class RoutineTest : public ::testing::Test {
public:
    void SetUp() override {
        engine.AddSystem<Scheduler>();
        host = scene.CreateObject("host")->AddComponent<Host>();
        Log::SetQuiet(true);
    }
    void TearDown() override { Log::SetQuiet(false); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(FRAME);
    }
    Scheduler& Sched() { return *engine.GetSystem<Scheduler>(); }

    Engine engine;
    Scene& scene = engine.GetScene();
    Host* host = nullptr;
    RoutineId started;
    std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsScaledSeconds) {
    struct Case {
        float timeScale;
        float seconds;
        int resumeFrame;
    };
    // The frame is seconds * 60 / timeScale: 1 s at half speed takes 120 frames and 0.5 s at
    // double speed 15. A wait of 0 s still costs one frame.
    for (const Case& c :
         {Case{1.0f, 1.0f, 60}, Case{0.5f, 1.0f, 120}, Case{1.0f, 0.0f, 1}, Case{2.0f, 0.5f, 15}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << ", " << c.seconds << " s");
        // The expected frame numbers count from the start of an engine, so each case gets its own.
        Engine fresh;
        fresh.AddSystem<Scheduler>();
        Host* h = fresh.GetScene().CreateObject("h")->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        std::vector<std::string> steps;
        StartRoutine(*h, Steps(steps, c.seconds));
        EXPECT_EQ(steps, std::vector<std::string>{"start"}) << "runs synchronously to its first wait";
        for (int i = 0; i < c.resumeFrame + 1; ++i) fresh.Step(FRAME);
        EXPECT_EQ(steps, (std::vector<std::string>{"start", "after wait " + std::to_string(c.resumeFrame),
                                                   "next frame " + std::to_string(c.resumeFrame + 1)}));
        EXPECT_EQ(fresh.GetSystem<Scheduler>()->RoutineCount(), 0u);
    }
}

TEST_F(RoutineTest, EndsSilentlyWithItsBehaviour) {
    const std::vector<std::pair<std::string, std::function<void(RoutineTest&)>>> endings = {
        {"object destroyed", [](RoutineTest& t) { t.scene.Destroy(&t.host->GetGameObject()); }},
        {"object switched off", [](RoutineTest& t) { t.host->GetGameObject().SetActive(false); }},
        {"behaviour disabled", [](RoutineTest& t) { t.host->SetEnabled(false); }},
        {"parent switched off",
         [](RoutineTest& t) {
             GameObject* parent = t.scene.CreateObject("parent");
             t.host->GetTransform().SetParent(&parent->GetTransform());
             parent->SetActive(false);
         }},
        {"stopped by id", [](RoutineTest& t) { StopRoutine(t.started); }},
        {"all of the host's stopped", [](RoutineTest& t) { StopAllRoutines(*t.host); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        log.clear();
        host = scene.CreateObject("host")->AddComponent<Host>();
        started = StartRoutine(*host, Steps(log, 0.5f));
        EXPECT_TRUE(Sched().IsRoutineRunning(started));
        // 10 of the 30 frames that 0.5 s takes, so the ending comes in the middle of the wait.
        Frames(10);
        end(*this);
        EXPECT_FALSE(Sched().IsRoutineRunning(started));
        // Switching the host back on must not revive the routine. A destroyed host is left alone;
        // its pointer can still be asked here because no Step has run since.
        if (host->IsAlive()) {
            host->GetGameObject().SetActive(true);
            host->SetEnabled(true);
            if (GameObject* parent = scene.Find("parent")) parent->SetActive(true);
        }
        Frames(60);
        EXPECT_EQ(log, std::vector<std::string>{"start"}) << "never resumed, not even once switched on again";
        EXPECT_EQ(Sched().RoutineCount(), 0u);
    }
}

TEST_F(RoutineTest, StopsFromInsideItself) {
    // Captures nothing, because a lambda coroutine reads captures through the closure object,
    // which may be gone at a later resume; parameters live in the coroutine itself.
    auto selfStop = [](Host& h, std::vector<std::string>& out) -> Routine {
        co_await WaitNextFrame();
        out.push_back("before");
        // Ends the routine, but a running coroutine can't be halted midway, so the stop takes
        // effect at the next co_await.
        h.GetGameObject().SetActive(false);
        out.push_back("still runs to its next wait");
        co_await WaitNextFrame();
        out.push_back("after");
    };
    StartRoutine(*host, selfStop(*host, log));
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "still runs to its next wait"}));
    EXPECT_EQ(Sched().RoutineCount(), 0u);
}

TEST_F(RoutineTest, OtherHostsRoutinesGoOn) {
    Host* other = scene.CreateObject("other")->AddComponent<Host>();
    std::vector<std::string> otherLog;
    StartRoutine(*host, Steps(log, 0.1f));
    StartRoutine(*other, Steps(otherLog, 0.1f));
    scene.Destroy(&host->GetGameObject());
    // 0.1 s takes 6 frames and WaitNextFrame one more, so 10 are enough for the three entries.
    Frames(10);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(otherLog.size(), 3u);
}

TEST_F(RoutineTest, RefusedOnASwitchedOffHost) {
    host->SetEnabled(false);
    // Creating the routine runs none of its body; that is left to StartRoutine, which gives an
    // empty id when the host is off.
    const RoutineId id = StartRoutine(*host, Steps(log, 0.1f));
    EXPECT_FALSE(id);
    EXPECT_TRUE(log.empty()) << "a refused routine never runs";
    EXPECT_EQ(Sched().RoutineCount(), 0u);
}

TEST_F(RoutineTest, RealMillisecondsIgnoreTimeScale) {
    auto bake = [](std::vector<std::string>& out) -> Routine {
        co_await WaitRealMilliseconds(100);
        out.push_back("baked " + std::to_string(Time::FrameCount()));
    };
    // At scale 0 scaled time stands still, so a wait that used it would never end.
    Time::SetTimeScale(0.0f);
    StartRoutine(*host, bake(log));
    Frames(7);
    EXPECT_EQ(log, std::vector<std::string>{"baked 6"}) << "6 frames of 1/60 s reach 100 ms";
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    auto failing = []() -> Routine {
        co_await WaitNextFrame();
        throw std::runtime_error("boom");
    };
    // Lines still collects messages while the log is quiet, so older ones are cleared away first.
    Log::Clear();
    StartRoutine(*host, failing());
    Frames(2);
    EXPECT_EQ(Sched().RoutineCount(), 0u);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_NE(Log::Lines().back().find("boom"), std::string::npos);
}

}  // namespace

namespace {

class WakingHost : public engine::Behaviour {
    ENGINE_COMPONENT(WakingHost)
public:
    // Runs before OnEnable, so the host must already count as switched on here, or the routine
    // would be refused.
    void Awake() override { engine::StartRoutine(*this, Steps(log, 0.1f)); }
    std::vector<std::string> log;
};

TEST(RoutineStart, ARoutineMayStartInAwake) {
    engine::Engine engine;
    engine.AddSystem<engine::Scheduler>();
    auto* host = engine.GetScene().CreateObject("h")->AddComponent<WakingHost>();
    ASSERT_EQ(host->log, std::vector<std::string>{"start"});
    for (int i = 0; i < 10; ++i) engine.Step(FRAME);
    EXPECT_EQ(host->log.size(), 3u);
}

}  // namespace
