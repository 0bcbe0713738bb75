/*
 * Runs a real engine with its physics system step by step and checks trigger contacts: which pairs
 * form, in what order enter, stay and exit arrive, and how a contact ends. The fixture puts movers
 * and zones into one scene, and listener components on them append text to logs that the tests
 * compare. Contacts live on from one step to the next, so a test usually steps once to form them,
 * clears the log, makes its change and steps again. Tests that loop over cases in one scene
 * destroy their objects and step once more, so that nothing carries over.
 */
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

// Logs "<own object>.<Kind>:<other object>" for every trigger report it receives.
class ContactLog : public Behaviour {
    ENGINE_COMPONENT(ContactLog)
public:
    // The log is held by pointer, so listeners given the same vector write one shared sequence.
    // That is what lets a test check order across objects.
    ContactLog(std::vector<std::string>& log, std::function<void(const char*, Collider&)> onReport = {})
        : m_log(&log), m_onReport(std::move(onReport)) {}
    void OnTriggerEnter(Collider& other) override { Report("Enter", other); }
    void OnTriggerStay(Collider& other) override { Report("Stay", other); }
    void OnTriggerExit(Collider& other) override { Report("Exit", other); }

private:
    void Report(const char* kind, Collider& other) {
        // The entry is written before the callback runs, so the report is on record even if the
        // callback destroys one of the objects.
        m_log->push_back(GetGameObject().GetName() + "." + kind + ":" + other.GetGameObject().GetName());
        // The callback is optional, and calling an empty std::function would throw.
        if (m_onReport) m_onReport(kind, other);
    }
    std::vector<std::string>* m_log;
    std::function<void(const char*, Collider&)> m_onReport;
};

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() : physics(engine.AddSystem<PhysicsSystem>()) {}

    // A unit-radius-half sphere on a dynamic body, moving at `velocity`.
    GameObject* MakeMover(const std::string& name, const Vec3& at, const Vec3& velocity) {
        GameObject* go = scene.CreateObject(name);
        go->GetTransform().SetPosition(at);
        // The body is what lets this object pair with a zone, which has none.
        go->AddComponent<RigidBody>()->SetVelocity(velocity);
        go->AddComponent<SphereCollider>();
        go->AddComponent<ContactLog>(log);
        return go;
    }
    // A 2 m static trigger box.
    GameObject* MakeZone(const std::string& name, const Vec3& at) {
        GameObject* go = scene.CreateObject(name);
        go->GetTransform().SetPosition(at);
        // The size is the full edge length: 2 m reaches 1 m to each side of the centre.
        go->AddComponent<BoxCollider>()->SetSize(Vec3(2.0f));
        go->GetComponent<BoxCollider>()->SetTrigger(true);
        go->AddComponent<ContactLog>(log);
        return go;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
    // One frame of exactly one physics step.
    void StepOnce() { engine.Step(Time::FIXED_DELTA_TIME); }

    // Must stay above `scene` and `physics`: members are initialised in the order they are
    // declared, and both references are taken from the engine.
    Engine engine;
    Scene& scene = engine.GetScene();
    PhysicsSystem& physics;
    std::vector<std::string> log;
};

TEST_F(TriggerTest, EnterStayExitInOrderOncePerStepOnBothSides) {
    // 0.1 m per step; the 0.5 m sphere meets the 2 m box while |x| < 1.5: x = -1.45 ... 1.45.
    MakeMover("player", Vec3(-3.05f, 0.0f, 0.0f), Vec3(5.0f, 0.0f, 0.0f));
    MakeZone("zone", Vec3(0.0f));
    // After n moves the player is at x = -3.05 + 0.1n: it first overlaps at n = 16 (-1.45) and
    // last at n = 45 (1.45), which makes 30 steps. The odd 0.05 keeps it off the exact touching
    // distance of 1.5, where rounding would decide. Sixty steps carry it well out, to 2.95.
    for (int i = 0; i < 60; ++i) StepOnce();

    EXPECT_EQ(Count("player.Enter:zone"), 1);
    EXPECT_EQ(Count("zone.Enter:player"), 1);
    // All 30 overlapping steps count, so the step that sends the enter sends a stay as well.
    EXPECT_EQ(Count("player.Stay:zone"), 30);
    EXPECT_EQ(Count("zone.Stay:player"), 30);
    EXPECT_EQ(Count("player.Exit:zone"), 1);
    EXPECT_EQ(Count("zone.Exit:player"), 1);
    // Gives the index of the first match, or the log's size if there is none, so a missing enter
    // fails the comparison below.
    const auto at = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) - log.begin(); };
    EXPECT_LT(at("player.Enter:zone"), at("player.Stay:zone"));
    // The player's side is told before the zone's, and no stay may follow the exit.
    EXPECT_EQ(log.back(), "zone.Exit:player");
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(TriggerTest, StayComesOncePerPhysicsStepNotPerFrame) {
    MakeMover("player", Vec3(0.0f), Vec3(0.0f));
    MakeZone("zone", Vec3(0.0f));
    StepOnce();
    // Drops the enter and the first stay, so that the counts below belong to the three frames.
    log.clear();
    // Three frames of 15 ms hold two physics steps of 20 ms.
    for (int i = 0; i < 3; ++i) engine.Step(0.015f);
    // The frames leave 15, 30 and 25 ms to spend, as the remainder is carried over, and so run 0,
    // 1 and 1 steps.
    EXPECT_EQ(Count("player.Stay:zone"), 2);
    EXPECT_EQ(Count("zone.Stay:player"), 2);
}

TEST_F(TriggerTest, LeavingTheWorldEndsContactsWithExitToTheOtherSide) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, GameObject*)> leave;  // (player, zone)
        std::vector<std::string> expected;
    };
    // An object that is destroyed or switched off hears nothing itself. Where just a component is
    // switched off, both objects are still there and both get the exit, the player first.
    const std::vector<Case> cases = {
        {"zone destroyed",
         [](GameObject*, GameObject* z) { z->GetScene().Destroy(z); },
         {"player.Exit:zone"}},
        {"zone switched off", [](GameObject*, GameObject* z) { z->SetActive(false); }, {"player.Exit:zone"}},
        {"player destroyed",
         [](GameObject* p, GameObject*) { p->GetScene().Destroy(p); },
         {"zone.Exit:player"}},
        {"zone's collider switched off",
         [](GameObject*, GameObject* z) { z->GetComponent<BoxCollider>()->SetEnabled(false); },
         {"player.Exit:zone", "zone.Exit:player"}},
        {"player's body switched off (no body, no contact)",
         [](GameObject* p, GameObject*) { p->GetComponent<RigidBody>()->SetEnabled(false); },
         {"player.Exit:zone", "zone.Exit:player"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* player = MakeMover("player", Vec3(0.0f), Vec3(0.0f));
        GameObject* zone = MakeZone("zone", Vec3(0.0f));
        // The case may destroy either; their memory goes at the end of the frame.
        Handle<GameObject> playerHandle = player->GetHandle();
        Handle<GameObject> zoneHandle = zone->GetHandle();
        StepOnce();
        // Without a contact to begin with, there would be no exit to test.
        ASSERT_TRUE(
            physics.IsTouching(*player->GetComponent<SphereCollider>(), *zone->GetComponent<BoxCollider>()));
        log.clear();
        c.leave(player, zone);
        StepOnce();
        // Comparing the whole log also shows that no stay or second exit slipped in.
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(physics.ContactCount(), 0u);
        // The raw pointers may be stale after the step above, so the clean-up goes through the
        // handles.
        scene.Destroy(playerHandle.Get());
        scene.Destroy(zoneHandle.Get());
        // This step lets the removal take effect. Clearing afterwards drops any exits it caused.
        StepOnce();
        log.clear();
    }
}

TEST_F(TriggerTest, ReportsReachDisabledBehavioursAndTheBodysObject) {
    // The collider sits on a child; the body and the listener on the parent hear of it too.
    GameObject* player = scene.CreateObject("player");
    player->AddComponent<RigidBody>()->SetKinematic(true);
    auto* listener = player->AddComponent<ContactLog>(log);
    // Switching the listener off must not silence it: the enter is still expected below.
    listener->SetEnabled(false);
    GameObject* feet = scene.CreateObject("feet", &player->GetTransform());
    feet->AddComponent<SphereCollider>();
    MakeZone("zone", Vec3(0.0f));
    StepOnce();
    EXPECT_EQ(Count("player.Enter:zone"), 1);
    // The zone is told of the collider's own object, the child, and not of the object that carries
    // the body.
    EXPECT_EQ(Count("zone.Enter:feet"), 1);
}

// A pair needs at least one trigger and at least one body, and its colliders must not share the
// same body. The objects are all at the origin, so they overlap in each case and the rule alone
// decides.
TEST_F(TriggerTest, PairsNeedATriggerAndABodyAndTwoBodies) {
    struct Case {
        const char* name;
        bool firstTrigger;
        bool firstBody;
        bool secondTrigger;
        bool secondBody;
        bool sameObject;
        bool touches;
    };
    const std::vector<Case> cases = {
        {"trigger and body", true, false, false, true, false, true},
        {"trigger on the body", true, true, false, false, false, true},
        {"two triggers, one body", true, true, true, false, false, true},
        {"two bodies, one trigger", true, true, false, true, false, true},
        {"no body", true, false, true, false, false, false},
        {"no trigger", false, true, false, true, false, false},
        {"one body for both", true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* first = scene.CreateObject("first");
        // As a child without a body of its own, the second collider belongs to the first object's
        // body.
        GameObject* second = c.sameObject ? scene.CreateObject("second", &first->GetTransform())
                                          : scene.CreateObject("second");
        for (auto [go, trigger, body] : {std::tuple{first, c.firstTrigger, c.firstBody},
                                         std::tuple{second, c.secondTrigger, c.secondBody}}) {
            if (body) go->AddComponent<RigidBody>()->SetKinematic(true);
            go->AddComponent<SphereCollider>()->SetTrigger(trigger);
        }
        StepOnce();
        // One contact per pair, even if both colliders are triggers.
        EXPECT_EQ(physics.ContactCount(), c.touches ? 1u : 0u);
        scene.Destroy(first);
        // `second` may be a child of `first`, but the pointer is still good here because memory is
        // released at the end of the frame.
        scene.Destroy(second);
        StepOnce();
    }
}

TEST_F(TriggerTest, ATriggerChangedAfterAStepAtRestHasItsNewShapeInTheNextStep) {
    // Shapes are kept while nothing moves: every way of moving or changing one must be seen.
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, GameObject* holder)> change;
    };
    // The villager's sphere has a radius of 0.5 at the origin and the zone starts at x = 10.
    // Moving the parent gives -9.5 + 10 = 0.5. Scaling it by 0.05 puts the zone at 0.5 with a half
    // size of 0.05, so its near face at 0.45 is just inside the sphere. Size 20 reaches from x = 0
    // to 20, and the centre offset of -10 brings the box back to 0.
    const std::vector<Case> cases = {
        {"moved itself", [](GameObject* z, GameObject*) { z->GetTransform().SetPosition(Vec3(0.5f, 0, 0)); }},
        {"moved with its parent",
         [](GameObject*, GameObject* h) { h->GetTransform().SetLocalPosition(Vec3(-9.5f, 0, 0)); }},
        {"scaled by its parent",
         [](GameObject*, GameObject* h) { h->GetTransform().SetLocalScale(Vec3(0.05f)); }},
        {"reparented",
         [](GameObject* z, GameObject*) {
             GameObject* near = z->GetScene().CreateObject("near");
             near->GetTransform().SetPosition(Vec3(-9.5f, 0, 0));
             // `false` keeps the local position of 10 under the new parent at -9.5, which puts the
             // zone at 0.5. Keeping the world position would leave it out of reach.
             z->GetTransform().SetParent(&near->GetTransform(), false);
         }},
        {"resized", [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider>()->SetSize(Vec3(20.0f)); }},
        {"recentred",
         [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider>()->SetCenter(Vec3(-10.0f, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* villager = scene.CreateObject("villager");
        villager->AddComponent<RigidBody>()->SetKinematic(true);
        villager->AddComponent<SphereCollider>();
        GameObject* holder = scene.CreateObject("holder");
        GameObject* zone = MakeZone("zone", Vec3(0.0f));
        zone->GetTransform().SetParent(&holder->GetTransform(), false);
        zone->GetTransform().SetLocalPosition(Vec3(10.0f, 0.0f, 0.0f));
        StepOnce();
        // The second step runs with nothing moved since the first, so the change below meets a
        // shape that was kept.
        StepOnce();
        EXPECT_TRUE(log.empty());
        c.change(zone, holder);
        StepOnce();
        // The villager has no listener, so the zone's side is all the log can hold.
        EXPECT_EQ(log, (std::vector<std::string>{"zone.Enter:villager", "zone.Stay:villager"}));
        // Where it stood before counts no more either.
        log.clear();
        // A world position, so it works under whichever parent or scale the case left. Even the
        // box of size 20 then begins at x = 40.
        zone->GetTransform().SetPosition(Vec3(50.0f, 0.0f, 0.0f));
        StepOnce();
        EXPECT_EQ(log, (std::vector<std::string>{"zone.Exit:villager"}));
        scene.Destroy(villager);
        scene.Destroy(zone);
        scene.Destroy(holder);
        StepOnce();
        log.clear();
    }
}

// Both piles overlap the player from the start, so one step queues enters and stays for both. What
// the callbacks destroy has to drop out of that queue while it is being worked through.
TEST_F(TriggerTest, CallbacksMayDestroyObjectsMidDispatch) {
    // Two piles under one player: entering the first destroys the second, whose stay is still
    // queued, and the player destroys the first during its own stay.
    GameObject* player = scene.CreateObject("player");
    player->AddComponent<RigidBody>()->SetKinematic(true);
    player->AddComponent<SphereCollider>();
    GameObject* second = MakeZone("second", Vec3(0.0f));
    GameObject* first = scene.CreateObject("first");
    first->AddComponent<SphereCollider>()->SetTrigger(true);
    Handle<GameObject> secondHandle = second->GetHandle();
    // Neither pile has a body, so they form no pair with each other and this enter can only be the
    // player's.
    first->AddComponent<ContactLog>(log, [&](const char* kind, Collider&) {
        if (std::string(kind) == "Enter") scene.Destroy(secondHandle.Get());
    });
    player->AddComponent<ContactLog>(log, [&](const char* kind, Collider& other) {
        // Destroys the very object being reported, so the first pile's own stay, next in line,
        // must not be sent.
        if (std::string(kind) == "Stay") scene.Destroy(&other.GetGameObject());
    });
    StepOnce();
    // A second step would bring out any contact or collider left behind by the first.
    StepOnce();
    EXPECT_FALSE(secondHandle);
    // Each pile's removal still ends its contact properly, with one exit for the player who
    // remains.
    EXPECT_EQ(Count("player.Exit:first"), 1);
    EXPECT_EQ(Count("player.Exit:second"), 1);
    EXPECT_EQ(Count("player.Stay:second"), 0) << "nor is anyone told of a destroyed collider";
    EXPECT_EQ(Count("second.Stay:player"), 0) << "a destroyed collider hears nothing further";
    EXPECT_EQ(Count("first.Stay:player"), 0);
    EXPECT_EQ(physics.ContactCount(), 0u);
    // The player's sphere is the one collider left.
    EXPECT_EQ(physics.ColliderCount(), 1u);
}

}  // namespace

namespace {

// The zone's collider is enabled again by the time the queued stay comes up, so looking at the
// collider alone would let that stay through. The contact itself must be known to have ended.
TEST_F(TriggerTest, AContactEndedAndBegunAgainInOneStepSendsNoStaleStay) {
    GameObject* player = MakeMover("player", Vec3(0.0f), Vec3(0.0f));
    GameObject* zone = scene.CreateObject("zone");
    zone->AddComponent<BoxCollider>()->SetSize(Vec3(2.0f));
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    // On the player's enter, the zone's collider blinks off and on: that contact is over.
    zone->AddComponent<ContactLog>(log, [&](const char* kind, Collider&) {
        // Switching the collider off reports an exit to this listener too, so the blink is limited
        // to the enter.
        if (std::string(kind) != "Enter") return;
        auto* box = zone->GetComponent<BoxCollider>();
        box->SetEnabled(false);
        box->SetEnabled(true);
    });
    StepOnce();
    EXPECT_EQ(Count("player.Stay:zone"), 0) << "the stay of an ended contact";
    EXPECT_EQ(Count("zone.Stay:player"), 0);
    EXPECT_EQ(Count("player.Exit:zone"), 1);
    // The next step sends a fresh enter and the collider blinks again, so the log is cleared to
    // count that enter by itself.
    log.clear();
    StepOnce();
    EXPECT_EQ(Count("player.Enter:zone"), 1) << "touching again is a new contact";
    (void)player;
}

}  // namespace

namespace {

// Listeners that hear one kind of report only, as most of the game's do.
class Hearing : public Behaviour {
public:
    // Each kind of listener in the test below gets a vector of its own, so a report that goes
    // astray shows up as a missing or extra entry.
    explicit Hearing(std::vector<std::string>& log) : m_log(&log) {}

protected:
    // `kind` brings its own colon, and the listener's name is left out: "Enter:" and "zone" make
    // "Enter:zone".
    void Heard(const char* kind, Collider& other) {
        m_log->push_back(kind + other.GetGameObject().GetName());
    }

private:
    std::vector<std::string>* m_log;
};
// Overrides a single hook, as do its two siblings, and leaves the other kinds to the base class.
class EnterOnly : public Hearing {
    ENGINE_COMPONENT(EnterOnly)
public:
    using Hearing::Hearing;
    void OnTriggerEnter(Collider& other) override { Heard("Enter:", other); }
};
class StayOnly : public Hearing {
    ENGINE_COMPONENT(StayOnly)
public:
    using Hearing::Hearing;
    void OnTriggerStay(Collider& other) override { Heard("Stay:", other); }
};
class ExitOnly : public Hearing {
    ENGINE_COMPONENT(ExitOnly)
public:
    using Hearing::Hearing;
    void OnTriggerExit(Collider& other) override { Heard("Exit:", other); }
};

// The listeners are added in the order exit, stay, enter, behind the ContactLog from MakeMover, so
// reports must find them by kind and not by their place on the object.
TEST_F(TriggerTest, EachReportReachesTheListenersOfItsKind) {
    std::vector<std::string> enters;
    std::vector<std::string> stays;
    std::vector<std::string> exits;
    GameObject* player = MakeMover("player", Vec3(0.0f), Vec3(0.0f));
    player->AddComponent<ExitOnly>(exits);
    player->AddComponent<StayOnly>(stays);
    player->AddComponent<EnterOnly>(enters);
    GameObject* zone = MakeZone("zone", Vec3(0.0f));
    StepOnce();
    StepOnce();
    // Switching the zone off ends the contact, and the player, still active, hears the exit.
    zone->SetActive(false);
    StepOnce();
    EXPECT_EQ(enters, std::vector<std::string>{"Enter:zone"});
    // Two steps in touch give two stays, the first in the same step as the enter. The third step
    // adds none.
    EXPECT_EQ(stays, (std::vector<std::string>{"Stay:zone", "Stay:zone"}));
    EXPECT_EQ(exits, std::vector<std::string>{"Exit:zone"});
}

}  // namespace
