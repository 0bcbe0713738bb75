// First-frame callbacks: a behaviour gets its Start once, in the first pass after it becomes able
// to start (its object active in its hierarchy, itself enabled), in creation order; one made able
// by another's Start, and newer than it, starts in that same pass.
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Scene;
using Log = std::vector<std::string>;

// Turns callbacks into text the tests can compare: Start writes the id and Update writes the id
// with ".Update", all into one log shared by every Starter of a test, so the order of entries is
// the order of calls.
class Starter : public engine::Behaviour {
    ENGINE_COMPONENT(Starter)
public:
    Starter(Log* log, std::string id) : m_log(log), m_id(std::move(id)) {}
    void Start() override {
        m_log->push_back(m_id);
        // The id is logged before the hook runs, so whatever the hook sets off is logged after it,
        // and a hook that throws still leaves its id behind. The hook is optional, and calling an
        // empty std::function would throw.
        if (onStart) onStart();
    }
    void Update() override { m_log->push_back(m_id + ".Update"); }
    std::function<void()> onStart;

private:
    // Borrowed from the fixture and used without a null check.
    Log* m_log;
    std::string m_id;
};

class StartTest : public ::testing::Test {
protected:
    // A behaviour on an object of its own, under `parent` when given.
    Starter* Make(const std::string& id, GameObject* parent = nullptr) {
        GameObject* object = scene.CreateObject(id, parent ? &parent->GetTransform() : nullptr);
        return object->AddComponent<Starter>(&log, id);
    }
    // One pass of first-frame callbacks; what started in it.
    Log Pass() {
        // Cleared first, so the result holds this pass alone and not entries from earlier passes
        // or frames.
        log.clear();
        scene.StartPending();
        return log;
    }
    // Must stay above scene, which binds to the scene inside it. Members are destroyed in reverse
    // order, so log goes before engine, and a callback that wrote to it during teardown would
    // touch a dead vector.
    engine::Engine engine;
    Scene& scene = engine.GetScene();
    Log log;
};

TEST_F(StartTest, CallbacksKeepCreationOrderWhateverOrderTheyBecameAbleIn) {
    Make("a");
    GameObject* b = scene.CreateObject("b");
    // Switched off before the Starter is added, so b is unable from the outset, while c below is
    // created able and then disabled.
    b->SetActive(false);
    b->AddComponent<Starter>(&log, "b");
    Starter* c = Make("c");
    c->SetEnabled(false);
    GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    Make("d", parent);
    Make("e", scene.CreateObject("inner", &parent->GetTransform()));
    Make("f");
    EXPECT_EQ(Pass(), (Log{"a", "f"}));

    // Made able as d and e, then c, then b, nearly the reverse of creation, yet the pass must give
    // b, c, d, e.
    parent->SetActive(true);
    c->SetEnabled(true);
    b->SetActive(true);
    EXPECT_EQ(Pass(), (Log{"b", "c", "d", "e"})) << "activating a parent makes its whole hierarchy able";
    EXPECT_EQ(Pass(), Log{});
}

TEST_F(StartTest, ABehaviourStartsOnceAndOnlyWhileAble) {
    // Each case makes the behaviour unable to start, then does `change` before the next pass.
    struct Case {
        const char* name;
        std::function<void(Starter&, GameObject& parent)> unable;
        std::function<void(Starter&, GameObject& parent)> change;
        // Whether the pass after `change` logs "s"; the pass before it must be empty in every
        // case.
        bool starts;
    };
    auto deactivate = [](Starter& s, GameObject&) { s.GetGameObject().SetActive(false); };
    auto activate = [](Starter& s, GameObject&) { s.GetGameObject().SetActive(true); };
    auto disable = [](Starter& s, GameObject&) { s.SetEnabled(false); };
    auto enable = [](Starter& s, GameObject&) { s.SetEnabled(true); };
    auto parentOff = [](Starter&, GameObject& p) { p.SetActive(false); };
    auto parentOn = [](Starter&, GameObject& p) { p.SetActive(true); };
    const Case cases[] = {
        {"its object activated", deactivate, activate, true},
        {"enabled", disable, enable, true},
        {"its parent activated", parentOff, parentOn, true},
        {"enabled under an inactive parent",
         [](Starter& s, GameObject& p) {
             // Two things hold it back here, and enabling it removes one of them, so it still may
             // not start.
             s.SetEnabled(false);
             p.SetActive(false);
         },
         enable, false},
        {"activated, then off again", deactivate,
         [](Starter& s, GameObject&) {
             // Able for a moment between two passes: what counts is the state when the pass runs,
             // not that it was able once.
             s.GetGameObject().SetActive(true);
             s.GetGameObject().SetActive(false);
         },
         false},
        {"enabled, then disabled", disable,
         [](Starter& s, GameObject&) {
             s.SetEnabled(true);
             s.SetEnabled(false);
         },
         false},
        {"destroyed while unable", deactivate,
         [&](Starter& s, GameObject&) { scene.Destroy(&s.GetGameObject()); }, false},
        {"activated, then destroyed", deactivate,
         [&](Starter& s, GameObject&) {
             // No frame runs between the destroy and the pass, so the pass itself must pass over
             // an object already given up.
             s.GetGameObject().SetActive(true);
             scene.Destroy(&s.GetGameObject());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = scene.CreateObject("parent");
        Starter* s = Make("s", parent);
        c.unable(*s, *parent);
        EXPECT_EQ(Pass(), Log{});
        c.change(*s, *parent);
        EXPECT_EQ(Pass(), c.starts ? Log{"s"} : Log{});
        // Some cases have destroyed s by now, so the cleanup goes through the parent alone. The
        // entries these frames log are cleared by the next case's Pass.
        engine.Step(1.0f / 60.0f);
        scene.Destroy(parent);
        engine.Step(1.0f / 60.0f);
    }
}

TEST_F(StartTest, ABehaviourStartedOnceNeverStartsAgain) {
    Starter* s = Make("s");
    EXPECT_EQ(Pass(), Log{"s"});
    s->GetGameObject().SetActive(false);
    s->GetGameObject().SetActive(true);
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_EQ(Pass(), Log{});
    log.clear();
    engine.Step(1.0f / 60.0f);
    // A whole frame gives one Update and no second Start, even after both switches were turned off
    // and on.
    EXPECT_EQ(log, Log{"s.Update"});
}

TEST_F(StartTest, AStartStartsNewerOnesItMadeAbleInTheSamePassAndOlderOnesInTheNext) {
    Starter* older = Make("older");
    older->SetEnabled(false);
    GameObject* olderObject = scene.CreateObject("olderObject");
    olderObject->SetActive(false);
    olderObject->AddComponent<Starter>(&log, "olderObject");
    Starter* flicker = Make("flicker");
    flicker->SetEnabled(false);
    Starter* a = Make("a");
    Starter* b = Make("b");
    Starter* c = Make("c");
    c->GetGameObject().SetActive(false);
    Starter* d = Make("d");
    d->SetEnabled(false);
    Starter* e = Make("e");
    Starter* gone = Make("gone");
    GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    Make("child", parent);
    a->onStart = [&] {
        older->SetEnabled(true);
        flicker->SetEnabled(true);
        olderObject->SetActive(true);
        // On and off again within one callback, so flicker shows up in neither pass.
        flicker->SetEnabled(false);
        c->GetGameObject().SetActive(true);
        b->SetEnabled(false);  // not started in this pass, as it is no longer able
        scene.Destroy(&gone->GetGameObject());
        // Created in the middle of the pass, hence the newest of all and last in its log.
        Make("made");
    };
    c->onStart = [&] {
        d->SetEnabled(true);
        b->SetEnabled(true);  // older than c: the pass has gone by it
        e->GetGameObject().SetActive(false);
    };
    d->onStart = [&] { parent->SetActive(true); };
    // The hook of a enables c, c enables d, and d activates the parent of child, each newer than
    // the one before. b, e and gone were able when the pass began but are not when their turn
    // comes.
    EXPECT_EQ(Pass(), (Log{"a", "c", "d", "child", "made"}));
    e->GetGameObject().SetActive(true);
    // The first three were made able after the pass had gone by them, and e again after it ended;
    // they start by age, not in the order they were enabled.
    EXPECT_EQ(Pass(), (Log{"older", "olderObject", "b", "e"}));
    EXPECT_EQ(Pass(), Log{});
}

TEST_F(StartTest, AStartThatThrowsCostsTheOthersOnlyThisPass) {
    Make("a");
    Make("b")->onStart = [] { throw std::runtime_error("broken content"); };
    Make("c");
    EXPECT_THROW(scene.StartPending(), std::runtime_error);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(Pass(), Log{"c"}) << "the thrower counts as started; the rest start next pass";
    Make("d");
    // A later pass runs as usual after the throw, with a newly made behaviour.
    EXPECT_EQ(Pass(), Log{"d"});
}

TEST_F(StartTest, AnObjectDestroyedByAStartStopsItsOwnAndItsChildrensStarts) {
    GameObject* parent = scene.CreateObject("parent");
    // The parent is older than the children but a is older than both Starters under it, so the
    // destroy comes before their turn in this same pass.
    Make("a")->onStart = [&] { scene.Destroy(parent); };
    Make("child", parent);
    Make("grandchild", scene.CreateObject("inner", &parent->GetTransform()));
    Make("b");
    EXPECT_EQ(Pass(), (Log{"a", "b"}));
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(Pass(), Log{});
}

}  // namespace
