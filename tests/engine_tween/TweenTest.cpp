/*
 * Plays tweens and sequences in an engine stepped by sixtieths of a second, and checks the values
 * written and the callbacks made at given frames. A tween is built, configured by chained calls
 * and started by Play; after that it advances when the engine steps, or jumps to its end when
 * killed with completion. A running tween is found or killed through its id or its handle. Many
 * durations are whole frame counts, so an end can be expected on an exact frame.
 */
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
public:
    void SetUp() override { engine.AddSystem<TweenManager>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(FRAME);
    }
    TweenManager& Tweens() { return *engine.GetSystem<TweenManager>(); }
    Transform& NewTransform(const char* name = "node") { return scene.CreateObject(name)->GetTransform(); }

    Engine engine;
    Scene& scene = engine.GetScene();
    std::vector<std::string> log;
};

TEST_F(TweenTest, AnIdGuardDropsASecondTweenUntilTheFirstEnds) {
    Transform& node = NewTransform();
    const TweenId id("WoodAnim" + std::to_string(node.GetGameObject().GetInstanceID()));
    int punches = 0;
    auto hit = [&] {
        // The id is what makes the second hit do nothing: 8 frames are 0.133 s, so the first punch
        // still holds it.
        if (Tweens().IsTweening(id)) return;
        ++punches;
        PunchScaleTween(node, Vec3(0.5f), 0.15f, 10, 1.0f).SetEase(Ease::IN_OUT_SINE).SetId(id).Play();
    };
    hit();
    Frames(8);
    hit();
    EXPECT_EQ(punches, 1) << "a hit within 0.15 s counts once";
    Frames(1);
    EXPECT_FALSE(Tweens().IsTweening(id)) << "9 frames of 1/60 s make 0.15 s";
    hit();
    EXPECT_EQ(punches, 2);
    EXPECT_FALSE(Tweens().IsTweening(TweenId(node.GetGameObject().GetInstanceID())))
        << "a text id never matches a number";
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        Transform& node = NewTransform();
        int updates = 0;
        int completions = 0;
        Sequence seq;
        seq.Append(LocalMoveTween(node, Vec3(10.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::LINEAR));
        seq.SetId("OpenCampFirePanel").OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
        seq.Play();
        Frames(30);
        const int updatesBefore = updates;
        // Kill returns how many tweens it ended. Completing jumps to the end value and makes one
        // last update call and the completion call; without it the node stays where 30 of the 60
        // linear frames left it, at 5.
        EXPECT_EQ(Tweens().Kill("OpenCampFirePanel", complete), 1);
        EXPECT_FALSE(Tweens().IsTweening("OpenCampFirePanel"));
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(updates, updatesBefore + (complete ? 1 : 0));
        ExpectVec(node.GetLocalPosition(), complete ? Vec3(10.0f, 0.0f, 0.0f) : Vec3(5.0f, 0.0f, 0.0f),
                  1e-3f);
        Frames(60);
        EXPECT_EQ(completions, complete ? 1 : 0) << "a killed tween never moves or calls back again";
        EXPECT_EQ(Tweens().ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, KillByTweenAndKillFromItsOwnUpdate) {
    float value = 0.0f;
    TweenHandle handle = ValueTween<float>(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).Play();
    EXPECT_TRUE(handle.IsActive());
    Frames(6);
    handle.Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(handle.IsActive());

    // The percentage label's pattern: the sequence kills itself, not completing, from its update.
    int completions = 0;
    int updates = 0;
    Sequence seq;
    // With no setter, this item only gives the sequence a length of 6 frames. It would complete
    // within the 10 frames run below were it not killed on its second update.
    seq.Append(ValueTween<float>(0.0f, 1.0f, 0.1f, nullptr).SetEase(Ease::IN_OUT_SINE));
    seq.SetId("UpdatePercentage")
        .OnUpdate([&] {
            // Kills the sequence from inside its own update, after which neither another update
            // nor the completion may follow.
            if (++updates == 2) Tweens().Kill("UpdatePercentage");
        })
        .OnComplete([&] { ++completions; });
    seq.Play();
    Frames(10);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, SequenceAppendJoinAndDelaysPlaceItems) {
    // Times are in frames of 1/60 s: 0.25 s = 15, 0.1 s = 6.
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    Transform& c = NewTransform("c");
    auto mark = [&](const char* what) {
        return [this, what] { log.push_back(what + std::string(" ") + std::to_string(Time::FrameCount())); };
    };
    // Append places an item at the end of the sequence so far, Join beside the last appended one,
    // so c follows a's end at 15 and not b's at 6. The sequence's own delay shifts everything by
    // 15 frames: the ends at 6, 15, 36 and 42 are logged as 21, 30, 51 and 57.
    Sequence seq;
    seq.Append(ScaleTween(a, 2.0f, 0.25f).OnComplete(mark("a")));                 // 0 .. 15
    seq.Join(ScaleTween(b, 2.0f, 0.1f).OnComplete(mark("b")));                    // 0 .. 6
    seq.Append(ScaleTween(c, 2.0f, 0.25f).SetDelay(0.1f).OnComplete(mark("c")));  // 15 + 6 .. 36
    seq.AppendInterval(0.1f);                                                     // .. 42
    seq.SetDelay(0.25f).OnComplete(mark("sequence"));                             // everything + 15
    // The sum is 0.25 + 0.35 + 0.1; the sequence's own delay is left out.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.7f);
    seq.Play();
    Frames(30);
    SCOPED_TRACE("c waits for a, then for its own delay");
    ExpectVec(c.GetLocalScale(), Vec3(1.0f));
    Frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"b 21", "a 30", "c 51", "sequence 57"}));
    ExpectVec(a.GetLocalScale(), Vec3(2.0f));
    ExpectVec(c.GetLocalScale(), Vec3(2.0f));
}

// Inside a sequence, a tween with a given start writes that start during its delay, so the node
// drops to 0 on the first frame instead of keeping its scale for 0.2 s. Delay and run take 21
// frames together, within the 26 stepped.
TEST_F(TweenTest, GroupMembersHoldTheirGivenStartThroughTheirDelays) {
    Transform& node = NewTransform();
    Sequence group;
    group.Join(ValueTween<Vec3>(Vec3(0.0f), Vec3(2.0f), 0.15f, [&node](Vec3 v) { node.SetLocalScale(v); })
                   .SetDelay(0.2f)
                   .SetTarget(node.GetGameObject()));
    group.Play();
    Frames(1);
    SCOPED_TRACE("0 from the group's first frame, inside the delay");
    ExpectVec(node.GetLocalScale(), Vec3(0.0f));
    Frames(25);
    ExpectVec(node.GetLocalScale(), Vec3(2.0f));
}

TEST_F(TweenTest, RelativeTweensReadTheirStartWhenTheirDelayEnds) {
    Transform& node = NewTransform();
    MoveTween(node, Vec3(0.0f, 0.0f, 10.0f), 0.5f).SetDelay(0.5f).SetEase(Ease::LINEAR).Play();
    Frames(15);
    node.SetPosition(Vec3(0.0f, 0.0f, 5.0f));  // moved during the delay: the tween starts from here
    // Frame 45 is 15 frames into the 30-frame run, and half-way from 5 to 10 is 7.5. Had the start
    // been read at Play, the value would be 5.
    Frames(30);
    ExpectVec(node.GetPosition(), Vec3(0.0f, 0.0f, 7.5f), 1e-3f);
    Frames(30);
    ExpectVec(node.GetPosition(), Vec3(0.0f, 0.0f, 10.0f));
}

TEST_F(TweenTest, PunchReturnsToItsStartValue) {
    struct Case {
        float duration;
        int vibrato;
        float elasticity;
    };
    for (const Case& c :
         {Case{0.15f, 10, 1.0f}, Case{0.25f, 1, 1.0f}, Case{1.0f, 10, 0.0f}, Case{0.5f, 4, 0.5f}}) {
        SCOPED_TRACE(testing::Message()
                     << c.duration << " s, vibrato " << c.vibrato << ", elasticity " << c.elasticity);
        Transform& node = NewTransform();
        // Unequal scales show that each axis returns to its own start. The swing is measured on y,
        // which starts at 1.
        node.SetLocalScale(Vec3(2.0f, 1.0f, 3.0f));
        float largest = 0.0f;
        float smallest = 0.0f;
        PunchScaleTween(node, Vec3(0.25f), c.duration, c.vibrato, c.elasticity)
            .SetEase(Ease::IN_OUT_SINE)
            .OnUpdate([&] {
                largest = std::max(largest, node.GetLocalScale().y - 1.0f);
                smallest = std::min(smallest, node.GetLocalScale().y - 1.0f);
            })
            .Play();
        // The cast drops any fraction, so one extra frame makes sure the end is reached: 0.25 s
        // gives 15 + 1.
        Frames(static_cast<int>(c.duration * 60.0f) + 1);
        ExpectVec(node.GetLocalScale(), Vec3(2.0f, 1.0f, 3.0f));
        EXPECT_GT(largest, 0.1f) << "it did swell";
        EXPECT_LE(largest, 0.25f + 1e-6f);
        EXPECT_GE(smallest, -0.25f * c.elasticity - 1e-6f)
            << "swings back at most elasticity times the punch";
    }
}

TEST_F(TweenTest, JumpLandsOnItsEndPoint) {
    for (int jumps : {1, 3}) {
        SCOPED_TRACE(jumps);
        Transform& log0 = NewTransform();
        log0.SetPosition(Vec3(1.0f, 2.0f, 3.0f));
        JumpTween(log0, Vec3(1.0f, 5.5f, 3.0f), 1.0f, jumps, 0.35f).SetEase(Ease::IN_OUT_SINE).Play();
        // 0.35 s is 21 frames, so the landing is checked on the jump's last frame.
        Frames(21);
        ExpectVec(log0.GetPosition(), Vec3(1.0f, 5.5f, 3.0f));
    }
    EXPECT_FLOAT_EQ(JumpHeight(0.5f, 1), 1.0f) << "one hop peaks at its power half-way";
    EXPECT_FLOAT_EQ(JumpHeight(1.0f / 3.0f, 3), 0.0f) << "three hops touch the path between hops";
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsSilently) {
    Transform& node = NewTransform();
    Transform& other = NewTransform("other");
    int completions = 0;
    ScaleTween(node, 3.0f, 0.5f).OnComplete([&] { ++completions; }).Play();
    Sequence seq;
    seq.Append(ScaleTween(other, 2.0f, 0.1f));
    seq.Append(MoveTween(node, Vec3(5.0f), 0.5f));
    seq.OnComplete([&] { ++completions; });
    seq.Play();
    // The sequence's first item ends after 6 frames, so at 10 both the plain tween and the
    // sequence are working on node when it is destroyed.
    Frames(10);
    scene.Destroy(&node.GetGameObject());
    Frames(60);  // the node's memory went at the end of the frame; nothing touches it
    EXPECT_EQ(completions, 0) << "neither the tween nor the sequence holding it calls back";
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ValueTweensFollowScaledTimeAndRound) {
    Time::SetTimeScale(0.5f);
    std::vector<int> seen;
    ValueTween<int>(10, 0, 1.0f, [&](int v) { seen.push_back(v); })
        .SetEase(Ease::LINEAR)
        .SetDelay(0.5f)
        .Play();
    // At half speed the 0.5 s delay takes 60 frames and the 1 s run another 120.
    Frames(60);
    EXPECT_EQ(seen.back(), 10) << "still in its 0.5 s delay at half speed";
    Frames(120);
    EXPECT_EQ(seen.back(), 0);
    // One value is recorded per frame and the last sits at size - 1, so this entry is 60 frames,
    // or 0.5 s of scaled time, before the end.
    EXPECT_EQ(seen[seen.size() - 61], 5) << "half-way through, at half speed";
}

TEST_F(TweenTest, PropertyTweensReadTheGetterWhenTheyBegin) {
    float alpha = 0.25f;
    // 0.01 s is shorter than a frame, so the first step already covers the whole run.
    PropertyTween<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.01f).Play();
    Frames(1);
    EXPECT_EQ(alpha, 1.0f);
}

}  // namespace
