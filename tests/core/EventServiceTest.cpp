/*
 * Raises events through EventService and compares what the listeners wrote into one shared list,
 * which shows who heard an event and in what order. The service's subscriptions outlive a test, so
 * TearDown removes those of the fixture's listeners and SetUp clears the list. Callbacks are equal
 * when they name the same method and object, which lets a newly built one remove an earlier one.
 * The onHear hook lets a listener subscribe, throw or destroy another in the middle of a dispatch.
 */
#include "game/core/EventService.h"

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/setup/EngineSetup.h"
#include "game/core/Events.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

std::vector<std::string> g_heard;

class DerivedStateEvent final : public BaseEvent {};

class Listener {
public:
    explicit Listener(std::string name) : m_name(std::move(name)) {}
    void OnFurniture(UpgradeFurnitureItemEvent& e) {
        // Written before the hook runs, so a listener that throws from the hook still appears in
        // the list.
        g_heard.push_back(m_name + ":" + std::to_string(e.ID));
        if (onHear) onHear();
    }
    void OnOther(UpgradeFurnitureItemEvent&) { g_heard.push_back(m_name + ":other"); }
    void OnState(GameStateChangeEvent&) { g_heard.push_back(m_name + ":state"); }
    EventCallback<UpgradeFurnitureItemEvent> Callback() {
        return EventCallback<UpgradeFurnitureItemEvent>::Of<&Listener::OnFurniture>(this);
    }
    std::function<void()> onHear;

private:
    std::string m_name;
};

class EventServiceTest : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
    void TearDown() override {
        // Removing a callback that is not subscribed does nothing, so all of them can be listed
        // here whichever the test used.
        for (Listener* l : {&a, &b, &c}) EventService::RemoveListener(l->Callback());
        EventService::RemoveListener(EventCallback<UpgradeFurnitureItemEvent>::Of<&Listener::OnOther>(&a));
        EventService::RemoveListener(EventCallback<GameStateChangeEvent>::Of<&Listener::OnState>(&a));
    }
    void Raise(int id) {
        EventService::Dispatch(UpgradeFurnitureItemEvent(EFurnitureSpecificType::HASTANE_YATAK, id));
    }
    Listener a{"a"}, b{"b"}, c{"c"};
};

}  // namespace

TEST_F(EventServiceTest, ListenersHearInSubscriptionOrderAndDuplicatesOnce) {
    EventService::AddListener(a.Callback());
    EventService::AddListener(b.Callback());
    // A repeated callback is dropped and keeps its first place, so a is not heard again after b.
    // The next one names another method of the same object and therefore counts as a different
    // callback.
    EventService::AddListener(a.Callback());
    EventService::AddListener(EventCallback<UpgradeFurnitureItemEvent>::Of<&Listener::OnOther>(&a));
    Raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:1", "b:1", "a:other"}));
}

TEST_F(EventServiceTest, RemovingTakesTheEqualCallbackAndIgnoresAbsentOnes) {
    EventService::RemoveListener(c.Callback());  // never added, no list yet or absent: nothing
    EventService::AddListener(a.Callback());
    EventService::AddListener(b.Callback());
    // Built anew instead of through Callback(), to show that removal goes by equality and not by
    // identity.
    EventService::RemoveListener(EventCallback<UpgradeFurnitureItemEvent>::Of<&Listener::OnFurniture>(&a));
    Raise(2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"b:2"}));
    EventService::RemoveListener(b.Callback());
    EXPECT_EQ(EventService::ListenerCount<UpgradeFurnitureItemEvent>(), 0u);
    Raise(3);
    EXPECT_EQ(g_heard.size(), 1u);
}

TEST_F(EventServiceTest, ChangesDuringADispatchTakeEffectFromTheNextOne) {
    EventService::AddListener(a.Callback());
    EventService::AddListener(b.Callback());
    // The dispatch under way keeps to the listeners it began with: b still hears event 1 although
    // removed, and c does not although added. Event 2 then reaches a and c.
    a.onHear = [this] {
        EventService::RemoveListener(b.Callback());
        EventService::AddListener(c.Callback());
    };
    Raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:1", "b:1"}));
    a.onHear = nullptr;
    g_heard.clear();
    Raise(2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:2", "c:2"}));
}

TEST_F(EventServiceTest, AThrowingListenerEndsTheDispatchAndReachesTheRaiser) {
    EventService::AddListener(a.Callback());
    EventService::AddListener(b.Callback());
    a.onHear = [] { throw std::runtime_error("building failed"); };
    EXPECT_THROW(Raise(1), std::runtime_error);
    // b comes after a and is not reached once a has thrown.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:1"}));
}

TEST_F(EventServiceTest, OnlyListenersOfTheExactClassHear) {
    EventService::AddListener(EventCallback<GameStateChangeEvent>::Of<&Listener::OnState>(&a));
    // This class derives from BaseEvent and has no listener of its own, so the dispatch leaves no
    // trace in the list.
    EventService::Dispatch(DerivedStateEvent());
    EventService::Dispatch(GameStateChangeEvent(EGameState::STARTED));
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:state"}));
}

namespace {

// A listener in the scene that never unsubscribes.
class ForgetfulListener final : public engine::Behaviour {
    ENGINE_COMPONENT(ForgetfulListener)
public:
    void OnFurniture(UpgradeFurnitureItemEvent& e) { g_heard.push_back("scene:" + std::to_string(e.ID)); }
    EventCallback<UpgradeFurnitureItemEvent> Callback() {
        return EventCallback<UpgradeFurnitureItemEvent>::Of<&ForgetfulListener::OnFurniture>(this);
    }
};

}  // namespace

TEST_F(EventServiceTest, ADestroyedSceneListenerIsNeverCalled) {
    engine::Engine engine;
    engine::InstallEngineSystems(engine);
    engine::Scene& scene = engine.GetScene();
    auto* early = scene.CreateObject("Early")->AddComponent<ForgetfulListener>();
    auto* late = scene.CreateObject("Late")->AddComponent<ForgetfulListener>();
    // The first listener destroys a later one within the same dispatch.
    a.onHear = [&] { scene.Destroy(&late->GetGameObject()); };
    EventService::AddListener(a.Callback());
    // Subscribed before early, so the destroyed listener sits in the middle: it must be skipped
    // without ending the dispatch for the one after it.
    EventService::AddListener(late->Callback());
    EventService::AddListener(early->Callback());
    Raise(1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:1", "scene:1"}));
    g_heard.clear();
    // The hook refers to late, which must not be touched again once its memory is gone.
    a.onHear = nullptr;
    scene.Destroy(&early->GetGameObject());
    engine.Step(1.0f / 60.0f);  // the memory goes at the frame's end
    Raise(2);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a:2"}));
    // The entries of both destroyed listeners have been dropped although nobody removed them; only
    // a is left.
    EXPECT_EQ(EventService::ListenerCount<UpgradeFurnitureItemEvent>(), 1u);
}
