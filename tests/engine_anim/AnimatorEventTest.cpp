/*
 * Checks when clip events reach their receiver as animation time advances. Each test gives the
 * fixture's animator a controller written as JSON, steps the engine and reads how often the
 * counter heard each method name. Speed, time scale and the active flag change how much clip time
 * passes, while frame length must not change the count. Receivers that alter the animator during a
 * frame are covered too.
 */
#include "AnimatorFixture.h"

#include "engine/Time.h"
#include "engine/scene/Scene.h"

#include <string>

using namespace engine;
using anim_test::AnimatorFixture;
using anim_test::Controller;

namespace {

// The clip lasts one second, so an event time is also a fraction of a pass. The state takes its
// speed from woodSpeed, which lets a test change the pace without building another controller.
std::string ChopController(float eventTime, bool loop) {
    return R"({
      "parameters": [ { "name": "woodSpeed", "type": "float", "default": 1 } ],
      "clips": [ { "name": "Chop", "length": 1, "loop": )" +
           std::string(loop ? "true" : "false") + R"(,
                   "events": [ { "time": )" +
           std::to_string(eventTime) + R"(, "method": "EarnWood" } ] } ],
      "states": [ { "name": "Chop", "clip": "Chop", "speedParameter": "woodSpeed" } ]
    })";
}

struct EventCase {
    const char* label;
    float eventTime;
    bool loop;
    float speed;
    // Length of one step in seconds; the next field is the total time stepped.
    float frame;
    float seconds;
    int expected;
};

class ClipEventTest : public AnimatorFixture, public ::testing::WithParamInterface<EventCase> {};

// The expected count is the number of times that speed times seconds carries the clip over the
// event time. At speed 0.5, 2.5 s give 1.25 s of clip time, which passes 0.5 but not 1.5, so one
// call. A single 3.2 s frame passes 0.5, 1.5 and 2.5, so three.
TEST_P(ClipEventTest, FiresOncePerPassOfTheEventTime) {
    const EventCase& c = GetParam();
    animator->SetController(Controller(ChopController(c.eventTime, c.loop)));
    animator->SetFloat("woodSpeed", c.speed);
    StepFor(c.seconds, c.frame);
    EXPECT_EQ(counter->calls["EarnWood"], c.expected) << c.label;
}

// One-second clip; frames of 0.25 s land exactly on event times, where doubling would show.
INSTANTIATE_TEST_SUITE_P(
    Passes, ClipEventTest,
    ::testing::Values(EventCase{"loop at speed 1", 0.5f, true, 1.0f, 1 / 60.f, 3.0f, 3},
                      EventCase{"loop at speed 2", 0.5f, true, 2.0f, 1 / 60.f, 3.0f, 6},
                      EventCase{"loop at speed 0.5", 0.5f, true, 0.5f, 1 / 60.f, 2.5f, 1},
                      EventCase{"speed 0 stops the clip", 0.5f, true, 0.0f, 1 / 60.f, 3.0f, 0},
                      EventCase{"frames ending on the event", 0.5f, true, 1.0f, 0.25f, 2.25f, 2},
                      EventCase{"event at the start of each pass", 0.0f, true, 1.0f, 0.25f, 2.25f, 3},
                      EventCase{"event at the end of each pass", 1.0f, true, 1.0f, 0.25f, 2.25f, 2},
                      EventCase{"one long frame spans passes", 0.5f, true, 1.0f, 3.2f, 3.2f, 3},
                      EventCase{"one pass only without loop", 0.5f, false, 1.0f, 1 / 60.f, 3.0f, 1},
                      EventCase{"end of a one-pass clip", 1.0f, false, 1.0f, 0.25f, 3.0f, 1}));

TEST_F(AnimatorFixture, TimeScaleSlowsClipsAndPauseStopsThem) {
    animator->SetController(Controller(ChopController(0.5f, true)));
    Time::SetTimeScale(0.5f);
    // Four seconds at half scale are two seconds of clip time, which pass the event at 0.5 and
    // 1.5.
    StepFor(4.0f, 1 / 60.f);
    EXPECT_EQ(counter->calls["EarnWood"], 2);
    Time::SetTimeScale(0.0f);
    StepFor(4.0f, 1 / 60.f);
    EXPECT_EQ(counter->calls["EarnWood"], 2);
}

TEST_F(AnimatorFixture, InactiveObjectsDoNotAnimate) {
    animator->SetController(Controller(ChopController(0.5f, true)));
    object->SetActive(false);
    StepFor(2.0f, 1 / 60.f);
    EXPECT_EQ(counter->calls["EarnWood"], 0);
    object->SetActive(true);
    // One active second passes the event once. The passes missed while the object was inactive are
    // not made up, or the count would be 3.
    StepFor(1.0f, 1 / 60.f);
    EXPECT_EQ(counter->calls["EarnWood"], 1);
}

TEST_F(AnimatorFixture, ReceiverMaySwitchControllerOrDestroyTheObjectMidFrame) {
    // Two events per pass; the receiver acts on the first, so the second must not fire.
    const std::string twoEvents = R"({
      "clips": [ { "name": "Chop", "length": 1, "loop": true,
                   "events": [ { "time": 0.2, "method": "EarnWood" }, { "time": 0.4, "method": "EarnIron" } ] } ],
      "states": [ { "name": "Chop", "clip": "Chop" } ] })";
    const auto idle = Controller(R"({ "states": [ { "name": "Idle" } ] })");

    animator->SetController(Controller(twoEvents));
    // The controller is replaced from inside the event call, while the animator is still working
    // through this frame. The single one-second step covers both event times, so dropping the old
    // clip's remaining event is what keeps EarnIron at 0.
    counter->onEvent = [&](std::string_view) { animator->SetController(idle); };
    engine.Step(1.0f);
    EXPECT_EQ(counter->calls["EarnWood"], 1);
    EXPECT_EQ(counter->calls["EarnIron"], 0);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    GameObject* other = engine.GetScene().CreateObject("Doomed");
    auto* otherCounter = other->AddComponent<anim_test::EventCounter>();
    other->AddComponent<Animator>()->SetController(Controller(twoEvents));
    int heard = 0;
    // The same two events, but here the receiver destroys its own object. `heard` counts calls of
    // either method, so 1 means that nothing was delivered after the destruction.
    otherCounter->onEvent = [&](std::string_view) {
        ++heard;
        engine.GetScene().Destroy(other);
    };
    engine.Step(1.0f);
    EXPECT_EQ(heard, 1);
}

TEST_F(AnimatorFixture, EventNobodyReceivesIsLoggedOnce) {
    animator->SetController(Controller(R"({
      "clips": [ { "name": "Walk", "length": 1, "loop": true, "events": [ { "time": 0.5, "method": "Footstep" } ] } ],
      "states": [ { "name": "Walk", "clip": "Walk" } ] })"));
    // Three passes raise the event three times, at 0.5, 1.5 and 2.5 s, yet one line is expected.
    // The log must hold nothing else, so any other message during this test fails it too.
    StepFor(3.0f, 1 / 60.f);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find("Footstep"), std::string::npos);
}

}  // namespace
