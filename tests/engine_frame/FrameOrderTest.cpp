// One frame visits its stages in a fixed order; every subsystem's callbacks land in their stage.

#include "engine/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/setup/EngineSetup.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Filled by the Probe callbacks and cleared between the two steps, so each comparison covers the
// callbacks of one frame.
std::vector<std::string> g_log;

class Probe : public Behaviour {
    ENGINE_COMPONENT(Probe)
public:
    void Start() override {
        g_log.push_back("Start");
        // The routine is started inside the first frame and waits before it logs, so "routine" is
        // absent from the first list and appears in the second.
        StartRoutine(*this, Tick());
        // Ten seconds is far longer than the 0.021 s stepped in total, so the tween is still
        // running and logs in both frames.
        ValueTween<float>(0.0f, 1.0f, 10.0f, [](float) { g_log.push_back("tween"); }).Play();
    }
    void FixedUpdate() override { g_log.push_back("FixedUpdate"); }
    void Update() override { g_log.push_back("Update"); }
    void LateUpdate() override { g_log.push_back("LateUpdate"); }
    void OnTriggerEnter(Collider&) override { g_log.push_back("TriggerEnter"); }
    void OnTriggerStay(Collider&) override { g_log.push_back("TriggerStay"); }

private:
    Routine Tick() {
        for (;;) {
            // The wait comes before the push, so starting the routine logs nothing; a push placed
            // first would change the first frame's list.
            co_await WaitNextFrame();
            g_log.push_back("routine");
        }
    }
};

TEST(FrameOrderTest, StagesRunInTheirOrder) {
    Engine engine;
    InstallEngineSystems(engine);
    GameObject* a = engine.GetScene().CreateObject("a");
    a->AddComponent<SphereCollider>()->SetTrigger(true);
    a->AddComponent<Probe>();
    GameObject* b = engine.GetScene().CreateObject("b");
    b->AddComponent<SphereCollider>();
    // Neither object is given a position, so the two spheres overlap as soon as physics runs. Only
    // a carries a Probe, so the pair logs one enter and one stay.
    b->AddComponent<RigidBody>()->SetKinematic(true);

    engine.Step(0.001f);  // too short for a physics step: Start, and the routine's first wait
    EXPECT_EQ(g_log, (std::vector<std::string>{"Start", "Update", "tween", "LateUpdate"}));
    g_log.clear();
    engine.Step(0.02f);
    const std::vector<std::string> expected = {"FixedUpdate", "TriggerEnter", "TriggerStay", "Update",
                                               "routine",     "tween",        "LateUpdate"};
    EXPECT_EQ(g_log, expected);
}

}  // namespace
