/*
 * Tests the on-screen joystick from pointer events to the direction it reports. The fixture lays a
 * see-through area over the whole canvas, with a background and a knob below it, and ties them to
 * the joystick component. Tests queue presses, drags or explicit directions, step a frame and read
 * the axes. The last two tests need no engine: they call the snapping function and the stick's
 * model directly.
 */
#include "InputFixture.h"

#include "engine/input/Joystick.h"

using namespace engine;

namespace {

class JoystickTest : public InputFixture {
protected:
    // Compares with a tolerance because diagonal directions come from a normalisation and are not
    // exact.
    void ExpectDirection(Vec2 expected) {
        EXPECT_NEAR(joystick->Horizontal(), expected.x, 1e-4f);
        EXPECT_NEAR(joystick->Vertical(), expected.y, 1e-4f);
    }
    // Queues a direction as a script's joystick line does, without any pointer. Like the pointer
    // helpers, it needs a Step to take effect.
    void Explicit(Vec2 direction) {
        InputEvent e;
        e.kind = InputEvent::Kind::JOYSTICK;
        e.value = direction;
        input.Push(e);
    }

    GameObject* stick = [this] {
        GameObject* go = scene.CreateObject("Joystick", &canvas->GetTransform());
        go->SetLayer("Joystick");
        // Anchors at opposite corners with a zero size delta stretch the area over the whole
        // canvas, so a press anywhere that no other element blocks begins on it.
        go->AddComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});
        go->GetComponent<UiRect>()->SetSizeDelta({0, 0});
        // The image is fully transparent, yet it still gives the area something for a press to
        // land on.
        go->AddComponent<Image>()->SetColor(Vec4(0.0f));
        return go;
    }();
    // Built after stick, its parent, and before joystick, which looks up "Knob" below it; the
    // three initialisers must keep this order.
    GameObject* background = [this] {
        GameObject* go = scene.CreateObject("Background", &stick->GetTransform());
        go->AddComponent<UiRect>()->SetSizeDelta({300, 300});
        GameObject* knob = scene.CreateObject("Knob", &go->GetTransform());
        knob->AddComponent<UiRect>()->SetSizeDelta({100, 100});
        return go;
    }();
    Joystick* joystick = [this] {
        auto* j = stick->AddComponent<Joystick>();
        // The radius is half the background's width of 300, so a full deflection puts the knob's
        // centre on the background's edge.
        j->SetRadius(150.0f);
        j->SetView(HandleOf(*background),
                   HandleOf(&background->GetTransform().Find("Knob")->GetGameObject()));
        return j;
    }();
};

TEST_F(JoystickTest, ItFloatsWhereThePressBeganAndFollowsThePointer) {
    EXPECT_FALSE(background->ActiveSelf()) << "hidden until pressed";
    Down({300, 400});
    Step();
    EXPECT_TRUE(joystick->Model().IsHeld());
    EXPECT_EQ(joystick->Model().Origin(), Vec2(300, 400));
    EXPECT_TRUE(background->ActiveSelf()) << "the stick shows where the finger went down";
    EXPECT_EQ(Vec2(background->GetTransform().GetPosition()), Vec2(300, 400));
    ExpectDirection({0, 0});

    struct Case {
        const char* what;
        Vec2 pointer;
        Vec2 direction;
    };
    // The press began at (300, 400) and the radius is 150. A pointer at (375, 400) is 75 away,
    // giving 75 / 150 = 0.5. At (600, 100) the offset (300, -300) is longer than the radius, so
    // only its direction counts: 300 / 424.26 = 0.7071 on each axis.
    const Case cases[] = {
        {"half the radius right", {375, 400}, {0.5f, 0}},
        {"the full radius up", {300, 550}, {0, 1}},
        {"beyond the radius: normalised", {600, 400}, {1, 0}},
        {"far on the diagonal", {600, 100}, {0.70710678f, -0.70710678f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Move(c.pointer);
        Step();
        ExpectDirection(c.direction);
    }
    // Read after the last case, whose pointer is about 424 from the origin, so a knob that simply
    // followed the pointer would fail here.
    const Vec2 knob = Vec2(background->GetTransform().Find("Knob")->GetLocalPosition());
    EXPECT_NEAR(glm::length(knob), 150.0f, 1e-3f) << "the knob stays within the radius";

    Up({600, 100});
    Step();
    ExpectDirection({0, 0});
    EXPECT_FALSE(background->ActiveSelf());
}

// The press lands on the button, so the drag that follows must not start the stick even though it
// leaves the button for the open area.
TEST_F(JoystickTest, APressOnABlockingElementLeavesTheJoystickAlone) {
    MakeButton("Buy", {300, 300});
    Down({300, 300});
    Move({500, 300});
    Step();
    EXPECT_FALSE(joystick->Model().IsHeld());
    ExpectDirection({0, 0});
    Up({500, 300});
    Step();
}

TEST_F(JoystickTest, SwitchedOffItReadsZeroAndIgnoresPresses) {
    Down({300, 400});
    Move({450, 400});
    Step();
    ExpectDirection({1, 0});
    joystick->SetEnabled(false);
    // No Step comes between switching off and this check, so the zero has to come at once and not
    // with the next frame.
    ExpectDirection({0, 0});
    Up({450, 400});
    // This press is never released, so the pointer is still down when the joystick is switched
    // back on. The stick must not adopt it, which is what the last check covers.
    Down({300, 400});
    Move({450, 400});
    Step();
    ExpectDirection({0, 0});
    EXPECT_FALSE(joystick->Model().IsHeld());
    joystick->SetEnabled(true);
    {
        SCOPED_TRACE("back on, it waits for a new press");
        ExpectDirection({0, 0});
    }
}

// Follows the priority between an explicit direction and the pointer across several frames; later
// blocks rely on the press made earlier still being held.
TEST_F(JoystickTest, AnExplicitDirectionWinsWithinItsFrameAndHoldsUntilReleased) {
    Explicit({0, 1});
    Step();
    ExpectDirection({0, 1});
    Step();
    {
        SCOPED_TRACE("it holds");
        ExpectDirection({0, 1});
    }

    Down({300, 400});
    Move({450, 400});
    // Pushed in the same frame as a drag that alone would give (1, 0), so the result shows which
    // of the two wins.
    Explicit({-1, 0});
    Step();
    {
        SCOPED_TRACE("same frame: the explicit event wins");
        ExpectDirection({-1, 0});
    }
    // The stick's origin is still (300, 400), so this point lies a full radius straight up and
    // gives (0, 1).
    Move({300, 550});
    Step();
    {
        SCOPED_TRACE("a later pointer drag takes over");
        ExpectDirection({0, 1});
    }

    Explicit({1, 0});
    Step();
    ExpectDirection({1, 0});
    // A zero direction means release, not "hold at zero". The pointer is still down at (300, 550),
    // so its (0, 1) shows again.
    Explicit({0, 0});
    Step();
    {
        SCOPED_TRACE("0 0 hands back to the pointer");
        ExpectDirection({0, 1});
    }
    Up({300, 550});
    Step();
    ExpectDirection({0, 0});
}

TEST(JoystickSnap, EachAxisSnapsToMinusOneZeroOrOne) {
    struct Case {
        Vec2 in;
        bool snapX, snapY;
        Vec2 out;
    };
    // An axis much smaller than the other snaps to 0, and comparable axes both snap to full: (0.3,
    // 0.1) gives (1, 0), while (-0.5, -0.4) gives (-1, -1). With one axis snapped the other keeps
    // its value, yet still weighs in the choice: 0.1 beside 0.3 becomes 0 when only y snaps.
    const Case cases[] = {
        {{0.3f, 0.1f}, true, true, {1, 0}},     {{0.3f, 0.3f}, true, true, {1, 1}},
        {{-0.1f, 0.9f}, true, true, {0, 1}},    {{-0.5f, -0.4f}, true, true, {-1, -1}},
        {{0.3f, 0.1f}, true, false, {1, 0.1f}}, {{0.3f, 0.1f}, false, true, {0.3f, 0}},
        {{0, 0}, true, true, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 out = SnapDirection(c.in, c.snapX, c.snapY);
        EXPECT_FLOAT_EQ(out.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(out.y, c.out.y) << c.in.x << "," << c.in.y;
    }
}

TEST(FloatingJoystickModel, TheDeadZoneAndAZeroRadiusReadAtRest) {
    FloatingJoystick model;
    // Radius 100 and dead zone 0.2: a move of 15 is 0.15 of the radius and reads as zero. A move
    // of 50 reads 0.5 as it is, not rescaled to the range left outside the dead zone.
    model.SetSettings({100.0f, 0.2f});
    model.Begin({0, 0});
    model.Move({15, 0});
    EXPECT_EQ(model.Direction(), Vec2(0.0f));
    model.Move({50, 0});
    EXPECT_FLOAT_EQ(model.Direction().x, 0.5f);
    // The settings change while the stick is held, and the press keeps its origin at (0, 0).
    model.SetSettings({0.0f, 0.0f});
    model.Move({50, 0});
    EXPECT_FLOAT_EQ(model.Direction().x, 1.0f) << "no division by zero: the direction stays unit length";
    EXPECT_TRUE(std::isfinite(model.KnobOffset().x));
}

}  // namespace
