/*
 * Checks when a scene calls its behaviours, what destroying and deactivating do to objects and
 * handles, and how transforms combine. Small behaviours defined here record their callbacks in a
 * log, a counter or a static flag, and the tests compare the record with the expected order. In
 * the SceneTest fixture the path runs from the engine through Recorder and g_log into the log of
 * the fixture. The teardown and dispatch tests build their own Engine, since its end or its walk
 * is what they look at.
 */
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Set only while a SceneTest runs; when it is null, Recorder writes nothing.
std::vector<std::string>* g_log = nullptr;

// Overrides the lifecycle and per-frame callbacks and logs each as id.callback, for example
// a.Awake.
class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    explicit Recorder(std::string id = "r") : m_id(std::move(id)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) {
        if (g_log) g_log->push_back(m_id + "." + what);
    }
    std::string m_id;
};

// Overrides no callback, so its mask must be 0.
class Idle : public Behaviour {
    ENGINE_COMPONENT(Idle)
};

// The body can stay empty: the mask depends on which callbacks a type overrides, not on what they
// do.
class StayListener : public Behaviour {
    ENGINE_COMPONENT(StayListener)
public:
    void OnTriggerStay(Collider&) override {}
};

// Inherited overrides count as the type's own.
class EnterListener : public Behaviour {
    ENGINE_COMPONENT(EnterListener)
public:
    void OnTriggerEnter(Collider&) override {}
};
class EnterAndExitListener : public EnterListener {
    ENGINE_COMPONENT(EnterAndExitListener)
public:
    void OnTriggerExit(Collider&) override {}
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    // Members are destroyed in reverse order, so log goes before engine. The engine then destroys
    // its remaining objects, and their Recorders would push into a dead vector if the pointer were
    // still set.
    void TearDown() override { g_log = nullptr; }
    Engine engine;
    // Bound from engine, so it must be declared after it.
    Scene& scene = engine.GetScene();
    std::vector<std::string> log;
};

// Awake and OnEnable run inside AddComponent, while Start waits for the next step and runs once. A
// step of 0.02 seconds gives one FixedUpdate here, ahead of Update.
TEST_F(SceneTest, CallbacksRunInFrameOrder) {
    GameObject* go = scene.CreateObject("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    log.clear();
    engine.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}))
        << "a behaviour starts before its first physics step";
    log.clear();
    engine.Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneTest, CallbackMaskSkipsIdleBehaviours) {
    EXPECT_EQ(Behaviour::CallbacksOf<Idle>(), 0u);
    // Recorder also overrides Awake, OnEnable, OnDisable and OnDestroy, yet these add no bits to
    // the mask.
    EXPECT_EQ(Behaviour::CallbacksOf<Recorder>(),
              Behaviour::CALLBACK_START | Behaviour::CALLBACK_FIXED_UPDATE | Behaviour::CALLBACK_UPDATE |
                  Behaviour::CALLBACK_LATE_UPDATE);
    EXPECT_EQ(Behaviour::CallbacksOf<StayListener>(), Behaviour::CALLBACK_TRIGGER_STAY);
    EXPECT_EQ(Behaviour::CallbacksOf<EnterAndExitListener>(),
              Behaviour::CALLBACK_TRIGGER_ENTER | Behaviour::CALLBACK_TRIGGER_EXIT);
}

// Destroying the parent empties the handles to it, to its child and to the component of the child
// before Destroy returns, and the callbacks have run by then too. The object count is checked only
// after a step.
TEST_F(SceneTest, DestroyedHandlesReadAsNoneAtOnce) {
    GameObject* parent = scene.CreateObject("parent");
    GameObject* child = scene.CreateObject("child", &parent->GetTransform());
    auto* r = child->AddComponent<Recorder>("c");
    Handle<GameObject> hp = parent->GetHandle();
    Handle<GameObject> hc = child->GetHandle();
    Handle<Recorder> hr = HandleOf(*r);
    log.clear();
    scene.Destroy(parent);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    engine.Step(0.02f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, DelayedDestroyCountsScaledTime) {
    GameObject* go = scene.CreateObject("a");
    Handle<GameObject> h = go->GetHandle();
    scene.Destroy(go, 0.5f);
    // 29 steps make about 0.483 seconds, short of the 0.5 asked for, and 31 make about 0.517.
    // Nothing is checked at step 30, where float rounding decides which side of 0.5 the sum falls
    // on.
    for (int i = 0; i < 29; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(h);
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(h);
}

TEST_F(SceneTest, DeactivatingAParentDisablesChildrenAndWakesLateCreatedOnes) {
    GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("child", &parent->GetTransform());
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(log.empty()) << "no Awake on an inactive hierarchy";
    // Awake was held back while the parent was inactive and runs now, before OnEnable. The second
    // deactivation brings OnDisable alone.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child keeps its own switch on; only the parent makes it inactive in the hierarchy.
    EXPECT_TRUE(child->ActiveSelf());
}

TEST(TransformTest, WorldAndLocalAgreeUnderParent) {
    Engine engine;
    GameObject* parent = engine.GetScene().CreateObject("p");
    GameObject* child = engine.GetScene().CreateObject("c", &parent->GetTransform());
    parent->GetTransform().SetPosition({1, 2, 3});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    // The parent's 90 degree turn about Y takes local +Z to world +X, so the child lands at
    // (1,2,3) + (1,0,0) = (2,2,3).
    child->GetTransform().SetLocalPosition({0, 0, 1});
    const Vec3 p = child->GetTransform().GetPosition();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    // Setting a world position goes through the inverse of the parent's placement; reading it back
    // must undo that.
    child->GetTransform().SetPosition({5, 5, 5});
    const Vec3 back = child->GetTransform().GetPosition();
    EXPECT_NEAR(back.x, 5.0f, 1e-4f);
    EXPECT_NEAR(back.y, 5.0f, 1e-4f);
    EXPECT_NEAR(back.z, 5.0f, 1e-4f);
}

// The angles may come back as other numbers for the same turn, so rotations are compared. A
// quaternion and its negative are one rotation, hence the absolute value of the dot product.
TEST(TransformTest, EulerRoundTrips) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 120, 15}};
    for (const Vec3& e : cases) {
        const Quat q = QuatFromEuler(e);
        const Quat back = QuatFromEuler(EulerFromQuat(q));
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
    }
    // Fixes the direction of a positive yaw, which a round trip with the sign wrong both ways
    // would not show.
    const Vec3 fwd = QuatFromEuler({0, 90, 0}) * VEC3_FORWARD;
    EXPECT_NEAR(fwd.x, 1.0f, 1e-5f);
}

TEST(TransformTest, LookAtPointsForwardAtTarget) {
    Engine engine;
    GameObject* go = engine.GetScene().CreateObject("a");
    // The target is 5 units from the origin, so the unit direction is (3/5, 0, 4/5).
    go->GetTransform().LookAt({3, 0, 4});
    const Vec3 f = go->GetTransform().Forward();
    EXPECT_NEAR(f.x, 0.6f, 1e-5f);
    EXPECT_NEAR(f.z, 0.8f, 1e-5f);
}

}  // namespace

namespace {

// The counter belongs to the test. OnDestroy writes through the pointer without a null check, so
// it must point to a living int by then.
class Farewell : public engine::Behaviour {
    ENGINE_COMPONENT(Farewell)
public:
    explicit Farewell(int* destroyed = nullptr) : m_destroyed(destroyed) {}
    void OnDestroy() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

TEST(SceneTeardownTest, AnEngineGoingAwayDestroysItsObjectsProperly) {
    int destroyed = 0;
    engine::Handle<Farewell> component;
    engine::Handle<engine::GameObject> child;
    {
        // The engine ends with this block, while the counter and the handles outside it live on to
        // be checked.
        engine::Engine engine;
        engine::GameObject* root = engine.GetScene().CreateObject("root");
        engine::GameObject* leaf = engine.GetScene().CreateObject("leaf", &root->GetTransform());
        component = engine::HandleOf(*root->AddComponent<Farewell>(&destroyed));
        leaf->AddComponent<Farewell>(&destroyed);
        child = leaf->GetHandle();
    }
    // One for the root and one for the leaf: a child destroyed both with its parent and on its own
    // would count more.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(component);
    EXPECT_FALSE(child);
}

}  // namespace

namespace {

// OnDestroy looks up the current engine and searches its scene, so found turns true only if both
// still answer and no object has the tag. OnApplicationQuit throws, for the quit test.
class SceneToucher : public engine::Behaviour {
    ENGINE_COMPONENT(SceneToucher)
public:
    void OnDestroy() override {
        found = engine::Engine::Current().GetScene().FindWithTag("Nothing") == nullptr;
    }
    void OnApplicationQuit() override { throw std::runtime_error("disk full"); }
    // Static, because the component is gone when the test reads it. Tests share the value, so it
    // is reset before use.
    static inline bool found = false;
};

class QuitCounter : public engine::Behaviour {
    ENGINE_COMPONENT(QuitCounter)
public:
    void OnApplicationQuit() override { ++quits; }
    static inline int quits = 0;
};

TEST(SceneTeardownTest, DestroyCallbacksAtShutdownStillReachTheScene) {
    SceneToucher::found = false;
    {
        engine::Engine engine;
        engine.GetScene().CreateObject("a")->AddComponent<SceneToucher>();
    }
    EXPECT_TRUE(SceneToucher::found);
}

TEST(SceneTeardownTest, AQuitCallbackThatThrowsCostsTheOthersNothing) {
    engine::Engine engine;
    QuitCounter::quits = 0;
    // Created first, so a walk in creation order meets the throwing callback before the counting
    // one.
    engine.GetScene().CreateObject("first")->AddComponent<SceneToucher>();
    engine.GetScene().CreateObject("second")->AddComponent<QuitCounter>();
    engine.Quit();
    EXPECT_EQ(QuitCounter::quits, 1);
    EXPECT_TRUE(engine.HasQuit());
}

TEST(SceneTeardownTest, AChildAddedUnderAParentDestroyedThisFrameGoesWithIt) {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::GameObject* parent = scene.CreateObject("tree");
    // The object is dead from here on, but its pointer and transform are still used below, until
    // the step clears it away.
    scene.Destroy(parent);
    engine::GameObject* late = scene.CreateObject("popup", &parent->GetTransform());
    EXPECT_FALSE(late->IsAlive());
    engine::GameObject* other = scene.CreateObject("other");
    engine::GameObject* dead = scene.CreateObject("dead");
    scene.Destroy(dead);
    // The call is made on a dead object and must change nothing, neither the child count nor the
    // position of the other one.
    dead->GetTransform().SetParent(&other->GetTransform());
    EXPECT_EQ(other->GetTransform().ChildCount(), 0) << "a destroyed object joins no tree";
    engine.Step(1.0f / 60.0f);
    // Only the object named other is left; tree, popup and dead are gone.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    EXPECT_EQ(other->GetTransform().GetPosition(), engine::Vec3(0.0f));
}

}  // namespace

namespace {

// Logs its id before running the hook, so a probe that changes the scene has already recorded its
// own turn.
class OrderProbe : public engine::Behaviour {
    ENGINE_COMPONENT(OrderProbe)
public:
    OrderProbe(std::vector<std::string>* log = nullptr, std::string id = {})
        : m_log(log), m_id(std::move(id)) {}
    void Update() override {
        m_log->push_back(m_id);
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    std::vector<std::string>* m_log;
    std::string m_id;
};

TEST(DispatchOrderTest, CreationOrderHoldsThroughSwitchingAndChangesMidWalk) {
    engine::Engine engine;
    std::vector<std::string> log;
    auto make = [&](const char* id) {
        return engine.GetScene().CreateObject(id)->AddComponent<OrderProbe>(&log, id);
    };
    OrderProbe* a = make("a");
    OrderProbe* b = make("b");
    OrderProbe* c = make("c");
    engine.Step(0.01f);
    // Off and on again between two steps must not move b behind c.
    b->SetEnabled(false);
    b->SetEnabled(true);
    log.clear();
    engine.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"})) << "re-enabled b keeps its place";

    // a switches c off and b back on (after switching b off) during the walk.
    a->onUpdate = [&] {
        c->SetEnabled(false);
        b->GetGameObject().SetActive(false);
        b->GetGameObject().SetActive(true);
    };
    log.clear();
    // The hook runs in the middle of the walk, after a has logged and before b and c have their
    // turns. Although b is active again by the time its turn would come, it has to wait for the
    // next step.
    engine.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}))
        << "switched off mid-walk: not called; back on: next walk";
    // Left in place, the hook would switch b off and on again and b would miss this walk too. c is
    // still disabled, so a and b remain.
    a->onUpdate = nullptr;
    log.clear();
    engine.Step(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
