/*
 * Checks how an animator moves between states as its parameters change, and what survives when its
 * controller is replaced. One group of tests runs the inline VILLAGER controller; the other loads
 * controller files from the test content folder through the shared library. Tests set parameters,
 * call Step and then read the state name, because a setter only records its value and the
 * transition is taken during the step. Parameters and state carry over between steps, so the order
 * of calls within a test matters.
 */
#include "AnimatorFixture.h"

#include "engine/anim/ControllerLibrary.h"
#include "engine/content/ContentPaths.h"

#include <string>

using namespace engine;
using anim_test::AnimatorFixture;
using anim_test::Controller;

namespace {

// A villager: walks on a bool, sleeps and wakes on triggers (from any state), slows to a stop
// on a float, and plays a one-pass pick-up clip that returns to Idle when done.
const char* VILLAGER = R"({
  "parameters": [
    { "name": "isWalk", "type": "bool" },
    { "name": "isSleep", "type": "trigger" },
    { "name": "isWake", "type": "trigger" },
    { "name": "isGetSoup", "type": "trigger" },
    { "name": "speed", "type": "float", "default": 1 }
  ],
  "clips": [
    { "name": "Idle", "length": 2, "loop": true },
    { "name": "Walk", "length": 1, "loop": true },
    { "name": "PickUp", "length": 0.5 }
  ],
  "defaultState": "Idle",
  "states": [
    { "name": "Idle", "clip": "Idle" },
    { "name": "Walk", "clip": "Walk", "speedParameter": "speed" },
    { "name": "Sleep" },
    { "name": "PickUp", "clip": "PickUp" },
    { "name": "Stand" }
  ],
  "transitions": [
    { "from": "Idle", "to": "Walk", "conditions": [ { "bool": "isWalk", "equals": true } ] },
    { "from": "Walk", "to": "Idle", "conditions": [ { "bool": "isWalk", "equals": false } ] },
    { "from": "Walk", "to": "Stand", "conditions": [ { "float": "speed", "less": 0.1 } ] },
    { "from": "Stand", "to": "Walk", "conditions": [ { "float": "speed", "greater": 0.5 } ] },
    { "from": "*", "to": "Sleep", "conditions": [ { "trigger": "isSleep" } ] },
    { "from": "Sleep", "to": "Idle", "conditions": [ { "trigger": "isWake" } ] },
    { "from": "Idle", "to": "PickUp", "conditions": [ { "trigger": "isGetSoup" } ] },
    { "from": "PickUp", "to": "Idle", "exitTime": 1 }
  ]
})";

class AnimatorStateTest : public AnimatorFixture {
protected:
    void SetUp() override {
        // The base SetUp creates animator, so it has to run before a controller can be assigned.
        AnimatorFixture::SetUp();
        animator->SetController(Controller(VILLAGER));
    }
};

TEST_F(AnimatorStateTest, BoolsAndFloatsDriveTransitions) {
    // No step has run yet: assigning the controller already enters the default state and loads the
    // parameter defaults, such as 1 for speed.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("isWalk"));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.0f);

    animator->SetBool("isWalk", true);
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    // isWalk stays true here, so only the drop of speed below 0.1 can end Walk.
    animator->SetFloat("speed", 0.0f);
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    animator->SetFloat("speed", 0.3f);
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Stand") << "0.3 is neither above 0.5 nor below 0.1";
    animator->SetFloat("speed", 1.0f);
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    animator->SetBool("isWalk", false);
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorStateTest, TriggerIsConsumedByTheTransitionItFires) {
    animator->SetTrigger("isSleep");
    engine.Step(1 / 60.f);
    ASSERT_EQ(animator->CurrentStateName(), "Sleep");
    // Had the trigger stayed set, the next frame would re-enter Sleep from Idle after waking.
    animator->SetTrigger("isWake");
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    for (int i = 0; i < 3; ++i) {
        engine.Step(1 / 60.f);
        EXPECT_EQ(animator->CurrentStateName(), "Idle") << "frame " << i;
    }
}

TEST_F(AnimatorStateTest, TriggerWaitsUntilATransitionTestsIt) {
    // Only Sleep tests isWake: set in Idle, it stays set and wakes the villager later.
    animator->SetTrigger("isWake");
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // isSleep fires on the next step and the older isWake on the one after, so a single step takes
    // one transition and does not pass straight through Sleep.
    animator->SetTrigger("isSleep");
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Sleep");
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetTrigger("isSleep");
    animator->ResetTrigger("isSleep");
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorStateTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    animator->SetTrigger("isSleep");
    engine.Step(1 / 60.f);
    for (int i = 0; i < 30; ++i) engine.Step(1 / 60.f);
    // After about 0.5 s in Sleep the any-state transition matches again, this time with the
    // current state as its target. A restart would put StateTime back near 0, whereas playing on
    // brings it to about 31 steps, or 0.517 s.
    animator->SetTrigger("isSleep");
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Sleep");
    EXPECT_GT(animator->StateTime(), 0.5) << "the state kept playing";
}

TEST_F(AnimatorStateTest, ExitTimeWaitsForTheClipToEnd) {
    animator->SetTrigger("isGetSoup");
    engine.Step(1 / 60.f);
    ASSERT_EQ(animator->CurrentStateName(), "PickUp");
    // PickUp lasts 0.5 s, which is 30 frames, and its exitTime of 1 means one full pass. After 29
    // frames it has played about 0.483 s and must still hold. The two steps that follow bring it
    // to about 0.517 s, past the end even with rounding in the float sums.
    for (int i = 0; i < 29; ++i) engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "PickUp");
    engine.Step(1 / 60.f);
    engine.Step(1 / 60.f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorStateTest, UnknownParametersAreIgnoredWithOneLogLine) {
    for (int i = 0; i < 5; ++i) animator->SetBool("isRun", true);
    animator->SetFloat("isWalk", 1.0f);  // a bool, not a float
    EXPECT_FALSE(animator->GetBool("isWalk"));
    EXPECT_FLOAT_EQ(animator->GetFloat("nothing"), 0.0f);
    // The lines are one for isRun despite its five calls, one for using isWalk as a float and one
    // for reading a name that does not exist. Reading isWalk as a bool is valid and adds none.
    ASSERT_EQ(Log::Lines().size(), 3u);
    EXPECT_NE(Log::Lines()[0].find("isRun"), std::string::npos);
    EXPECT_NE(Log::Lines()[0].find("Worker"), std::string::npos);

    // An animator that was given no controller accepts a trigger and a step, and reports an empty
    // state name.
    Animator* bare = engine.GetScene().CreateObject("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Start");
    engine.Step(1 / 60.f);
    EXPECT_EQ(bare->CurrentStateName(), "");
}

class ControllerSwitchTest : public AnimatorFixture {
protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        SetContentRoot(SNOWHOLD_TEST_DIR "/engine_anim");
        // The library keeps parsed controllers, so it is emptied once the root has changed;
        // otherwise a path parsed under another root could be served again.
        ControllerLibrary::Clear();
    }
    void TearDown() override {
        // The root and the library are shared by the whole process, so both are reset here to keep
        // the test controllers out of later tests.
        SetContentRoot(SNOWHOLD_CONTENT_DIR);
        ControllerLibrary::Clear();
        AnimatorFixture::TearDown();
    }
};

TEST_F(ControllerSwitchTest, SwitchingResetsParametersAndState) {
    animator->SetController("controllers/woodworker.json");
    animator->SetBool("isWorkerWoodCutting", true);
    animator->SetFloat("woodSpeed", 2.0f);
    engine.Step(1 / 60.f);
    ASSERT_EQ(animator->CurrentStateName(), "Chop");
    StepFor(1.0f, 1 / 60.f);
    EXPECT_EQ(counter->calls["EarnWood"], 2);

    animator->SetController("controllers/ironworker.json");
    EXPECT_EQ(animator->ControllerPath(), "controllers/ironworker.json");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("isWorkerIronDigging", true);
    StepFor(1.0f, 1 / 60.f);
    EXPECT_EQ(counter->calls["EarnIron"], 1);
    // The counter is not reset at the switch, so a total that stays at 2 shows that the replaced
    // controller sends no further events.
    EXPECT_EQ(counter->calls["EarnWood"], 2);

    // Back to the first: its parameters start from their defaults again.
    animator->SetController("controllers/woodworker.json");
    EXPECT_FALSE(animator->GetBool("isWorkerWoodCutting"));
    EXPECT_FLOAT_EQ(animator->GetFloat("woodSpeed"), 1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(ControllerSwitchTest, SameControllerKeepsItsState) {
    animator->SetController("controllers/woodworker.json");
    animator->SetBool("isWorkerWoodCutting", true);
    engine.Step(1 / 60.f);
    // Assigning the path that is already in use must change nothing; a reload would go back to
    // Idle and clear the bool.
    animator->SetController("controllers/woodworker.json");
    EXPECT_EQ(animator->CurrentStateName(), "Chop");
    EXPECT_TRUE(animator->GetBool("isWorkerWoodCutting"));
}

TEST_F(ControllerSwitchTest, LibraryParsesEachFileOnce) {
    Animator* other = engine.GetScene().CreateObject("Other")->AddComponent<Animator>();
    animator->SetController("controllers/woodworker.json");
    other->SetController("controllers/woodworker.json");
    EXPECT_EQ(animator->GetController(), other->GetController());
}

}  // namespace
