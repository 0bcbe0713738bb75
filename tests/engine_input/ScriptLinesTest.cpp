// The script lines that take time: walks, waits and their limits, times counted from the line
// before, and screenshots.
#include "InputFixture.h"

#include "engine/Time.h"
#include "engine/input/InputScript.h"
#include "engine/nav/NavSystem.h"
#include "engine/ui/Label.h"

#include <glm/geometric.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Adds a walker at the origin to the input fixture. Scripts steer it only through the joystick, so
// a test decides whether and how it moves, and can leave it standing or block it.
class ScriptLines : public InputFixture {
protected:
    // Parses under the name `in.txt`, which the expected errors below repeat. A failed ASSERT
    // leaves only this helper, so the test calling it goes on with nothing scheduled.
    void Play(const std::string& text) {
        InputScript script = ParseInputScript(text, "in.txt");
        ASSERT_EQ(script.error, "");
        input.Schedule(std::move(script.events));
    }
    // A frame, and the walker moved by the joystick as the game's character would be.
    void StepAndWalk() {
        // The step comes first so that the joystick read next is the one the script set in this
        // frame. The joystick's y becomes the world's z.
        Step();
        const Vec2 d = input.JoystickDirection();
        Transform& t = walker->GetTransform();
        t.SetPosition(t.GetPosition() + Vec3(d.x, 0.0f, d.y) * SPEED * FRAME);
    }
    // At full tilt this is 6 / 60 = 0.1 m a frame, from which the frame counts below follow.
    static constexpr float SPEED = 6.0f;
    GameObject* walker = scene.CreateObject("Walker");
};

TEST_F(ScriptLines, AWalkArrivesAndTheNextLineCountsFromTheArrival) {
    Play("0 walk Walker 3 4\n+0.5 key down W\n");
    int64_t arrived = -1;
    int64_t pressed = -1;
    for (int frame = 0; frame < 300 && pressed < 0; ++frame) {
        StepAndWalk();
        const Vec3 p = walker->GetTransform().GetPosition();
        // Records only the first frame within 0.3 m of the goal; the walk ends near its point, not
        // exactly on it.
        if (arrived < 0 && glm::length(Vec2(p.x, p.z) - Vec2(3, 4)) <= 0.3f) arrived = Time::FrameCount();
        if (input.GetKeyDown("W")) pressed = Time::FrameCount();
    }
    ASSERT_GT(arrived, 0) << "the walk never arrived";
    // 5 m at 6 m/s is 50 frames; the walk is done the frame after arriving, the key 30 frames on.
    EXPECT_NEAR(static_cast<double>(arrived), 50.0, 2.0);
    // The offset counts from the end of the walk: arriving in frame 48, say, the walk is done in
    // 49 and the key comes 0.5 s, or 30 frames, later in 79.
    EXPECT_EQ(pressed, arrived + 1 + 30);
    EXPECT_EQ(input.JoystickDirection(), Vec2(0.0f)) << "the joystick is released on arrival";
    EXPECT_EQ(input.PendingCount(), 0u);
}

TEST_F(ScriptLines, AWalkHeldByWhatItsPathLeavesOutStepsAsideAndArrives) {
    // A wall across the straight way that no mesh knows of: a move into it does not happen.
    const auto inWall = [](const Vec3& p) { return p.x > -1.5f && p.x < 1.5f && p.z > 3.0f && p.z < 4.0f; };
    Play("0 walk Walker 0 8\n");
    bool arrived = false;
    // One minute is well over the 80 frames of the straight 8 m, yet under a walk's 90 s limit, so
    // a walker that stays stuck fails the check below instead of throwing.
    for (int frame = 0; frame < 60 * 60 && !arrived; ++frame) {
        Step();
        const Vec2 d = input.JoystickDirection();
        Transform& t = walker->GetTransform();
        const Vec3 next = t.GetPosition() + Vec3(d.x, 0.0f, d.y) * SPEED * FRAME;
        // A blocked move is dropped whole, with no sliding along the wall. The walker therefore
        // stays in front of it until the script turns the joystick another way.
        if (!inWall(next)) t.SetPosition(next);
        arrived = input.PendingCount() == 0;
    }
    EXPECT_TRUE(arrived) << "held at " << walker->GetTransform().GetPosition().x << ", "
                         << walker->GetTransform().GetPosition().z;
}

TEST_F(ScriptLines, AWalkToAPointOffTheMeshFailsAtOnceAndOneBesideItArrives) {
    // A 40 m square of ground around the origin with an 8 m block in its north-east quarter.
    NavSystem& nav = engine.AddSystem<NavSystem>();
    NavGeometry geometry;
    geometry.AddRectangle(Mat4(1.0f), Vec2(40.0f, 40.0f));
    geometry.AddBox(Mat4(1.0f), Vec3(10.0f, 1.5f, 10.0f), Vec3(8.0f, 3.0f, 8.0f));
    ASSERT_TRUE(nav.Build(geometry));
    struct Case {
        const char* line;
        const char* error;  // empty: the walk arrives
    };
    // The ground reaches 20 m each way and the block covers 6 to 14 in x and z. So z = 25 lies 5 m
    // outside and is refused, while z = 20.5 is half a metre past the edge and (10, 5.5) half a
    // metre from the block's side, both near enough to walk to.
    const Case cases[] = {
        {"0 walk Walker 100000 100000", "in.txt:1: walk: (100000, 100000) is off the navigation mesh"},
        {"0 walk Walker -3e+07 5", "in.txt:1: walk: (-3e+07, 5) is off the navigation mesh"},
        {"0 walk Walker 0 25", "in.txt:1: walk: (0, 25) is off the navigation mesh"},
        {"0 walk Walker 10 10", "in.txt:1: walk: (10, 10) is off the navigation mesh"},  // inside the block
        {"0 walk Walker 0 20.5", ""},                                                    // beside the edge
        {"0 walk Walker 10 5.5", ""},                                                    // beside the block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The cases share one walker, so each starts again from the origin.
        walker->GetTransform().SetPosition(Vec3(0.0f));
        Play(std::string(c.line) + "\n");
        std::string error;
        int frames = 0;
        try {
            // Past the walk's limit, so that a walk held in error ends before the next case.
            for (; frames < 100 * 60 && input.PendingCount() > 0; ++frames) StepAndWalk();
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        if (*c.error) {
            // The throw leaves the loop before its first increment, so 0 means the very first step
            // failed.
            EXPECT_EQ(frames, 0) << "the walk fails in its first frame";
            // Compares only the start of the message, which may go on after the listed text.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(input.PendingCount(), 0u) << "the walk arrives";
        }
    }
}

TEST_F(ScriptLines, AWaitHoldsTheLinesAfterItUntilItsConditionHolds) {
    engine::Button* buy = MakeButton("Buy", {100, 100});
    GameObject* banner = scene.CreateObject("Banner", &canvas->GetTransform());
    // The label sits on a child, while the script names `Banner`: the wait has to find the text
    // below the named object. The last case also wraps its text in bold tags, which must not count
    // in the comparison.
    GameObject* text = scene.CreateObject("Text", &banner->GetTransform());
    text->AddComponent<UiRect>();
    auto* label = text->AddComponent<Label>();
    struct Case {
        const char* line;
        std::function<void()> before;  // the state before the wait
        std::function<void()> change;  // what ends it, at frame 10
    };
    const Case cases[] = {
        {"wait shown Hud/Buy", [&] { buy->GetGameObject().SetActive(false); },
         [&] { buy->GetGameObject().SetActive(true); }},
        {"wait hidden Buy", [&] { buy->GetGameObject().SetActive(true); },
         [&] { buy->GetGameObject().SetActive(false); }},
        {"wait text Banner Build the Campfire", [&] { label->SetText("Collect the Woods"); },
         [&] { label->SetText("<b>Build the Campfire</b>"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.before();
        // Releasing W in the same frame lets the next case see a fresh press.
        Play(std::string("+0 ") + c.line + "\n+0 key down W\n+0 key up W\n");
        int64_t pressed = -1;
        const int64_t start = Time::FrameCount();
        for (int frame = 1; frame <= 20; ++frame) {
            // Changed before the step, so frame 10 itself already sees the new state and the key
            // is pressed 10 frames after the start.
            if (frame == 10) c.change();
            Step();
            if (input.GetKeyDown("W")) pressed = Time::FrameCount() - start;
        }
        EXPECT_EQ(pressed, 10) << "the key follows the wait in the frame its condition holds";
        EXPECT_EQ(input.PendingCount(), 0u);
    }
}

TEST_F(ScriptLines, AWalkOrWaitPastItsLimitStopsTheRunNamingItsLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"0 key down W\n0.1 wait 0.5 shown Missing\n", "in.txt:2: wait: 'Missing' still not shown after 0.5"},
        {"0 walk Walker 3 4\n", "in.txt:1: walk: 'Walker' did not reach (3, 4) in 90"},
        {"0 walk Nobody 3 4\n", "in.txt:1: walk: no object named 'Nobody'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Play(c.script);
        std::string error;
        try {
            // The walker stands still: nothing moves it here.
            for (int frame = 0; frame < 100 * 60; ++frame) Step();
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The error clears what was still scheduled, so the next case starts with an empty queue.
        EXPECT_EQ(input.PendingCount(), 0u) << "the script stops";
    }
}

TEST_F(ScriptLines, AScreenshotGoesToTheWindowInItsTurn) {
    std::vector<std::string> taken;
    input.SetScreenshotHandler(
        [&](const std::string& name) { taken.push_back(name + (input.GetKey("W") ? " with W held" : "")); });
    // The first two lines are both due in frame 3 and keep their order: the picture is taken
    // before W goes down. The second picture is due 0.05 s later, in frame 6, with W held. Hence
    // the two runs of three frames below.
    Play("0.05 screenshot first\n+0 key down W\n+0.05 screenshot second\n");
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(taken, std::vector<std::string>{"first"});
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(taken, (std::vector<std::string>{"first", "second with W held"}));
}

}  // namespace
