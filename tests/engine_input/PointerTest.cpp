/*
 * Tests how pointer, tap and key events become clicks, pointer state and key state. Most tests
 * build buttons on the fixture's canvas, queue events, run a frame and compare the list of clicked
 * names with what the press and release should have caused. Several events may be queued before
 * one step, and they are handled in order within it. Buttons are also clicked from code, where
 * content bindings run ahead of handlers. Taps are found by object name or path, and one that
 * finds nothing throws out of the step.
 */
#include "InputFixture.h"

#include "engine/platform/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

#include <stdexcept>

using namespace engine;

namespace {

class PointerTest : public InputFixture {};

// A click needs the press and the release on the same button, though not at the same point: the
// release at (320, 310) is still inside the 200x100 area around (300, 300).
TEST_F(PointerTest, PressAndReleaseOverTheSameButtonClicksIt) {
    Button* buy = MakeButton("Buy", {300, 300});
    MakeButton("Close", {700, 300});

    Down({300, 300});
    Step();
    EXPECT_TRUE(buy->IsPressed());
    EXPECT_TRUE(clicks.empty()) << "a press alone clicks nothing";
    Up({320, 310});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Buy"}));
    EXPECT_FALSE(buy->IsPressed());

    clicks.clear();
    // Press and release are queued together, so the press target has to be remembered inside a
    // single frame as well.
    Down({300, 300});
    Up({700, 300});
    Step();
    EXPECT_TRUE(clicks.empty()) << "released over another button";
    Down({300, 600});
    Up({300, 300});
    Step();
    EXPECT_TRUE(clicks.empty()) << "pressed outside the button";
}

TEST_F(PointerTest, NothingClicksWhileNotInteractable) {
    Button* buy = MakeButton("Buy", {300, 300});
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; the button
        // is passed in.
        void (*set)(Button&, bool);
    };
    const Case cases[] = {
        {"its own flag", [](Button& b, bool on) { b.SetInteractable(on); }},
        {"switched off", [](Button& b, bool on) { b.SetEnabled(on); }},
        {"a group above",
         [](Button& b, bool on) {
             // The button's parent is the canvas. The group is added on the first call and found
             // again on the second, so switching back on changes the same group and does not stack
             // another.
             GameObject& parent = b.GetTransform().GetParent()->GetGameObject();
             UiGroup* g = parent.GetComponent<UiGroup>();
             if (!g) g = parent.AddComponent<UiGroup>();
             g->SetInteractable(on);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // Off and then on again within one case, so it shows both that clicks are blocked and that
        // they come back, and the next case starts from a working button.
        c.set(*buy, false);
        Down({300, 300});
        Up({300, 300});
        Step();
        EXPECT_TRUE(clicks.empty());
        EXPECT_FALSE(buy->Click()) << "not from code either";
        c.set(*buy, true);
        Down({300, 300});
        Up({300, 300});
        Step();
        EXPECT_EQ(clicks, (std::vector<std::string>{"Buy"}));
    }

    clicks.clear();
    Down({300, 300});
    Step();
    // The press was accepted while the button was interactable, so the state has to be checked
    // again at the release.
    buy->SetInteractable(false);
    Up({300, 300});
    Step();
    EXPECT_TRUE(clicks.empty()) << "made non-interactable while held";
}

TEST_F(PointerTest, ALabelOnAButtonPassesThePressOn) {
    Button* buy = MakeButton("Buy", {300, 300});
    GameObject* caption = scene.CreateObject("Caption", &buy->GetTransform());
    // The caption covers the whole button, so the press at its centre is also over the label and
    // reaches the button only if the label lets it through.
    caption->AddComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});
    caption->GetComponent<UiRect>()->SetSizeDelta({0, 0});
    caption->AddComponent<Label>()->SetText("BUY");
    Down({300, 300});
    Up({300, 300});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Buy"}));
}

// Stands for a game component that content calls by method name; the counter shows how often the
// call arrived.
class Shop : public Behaviour {
    ENGINE_COMPONENT(Shop)
public:
    bool ReceiveMessage(std::string_view method) override {
        // Returning false says the name is unknown, which is what lets the button report the
        // missing method.
        if (method != "OpenPanel") return false;
        ++opened;
        return true;
    }
    int opened = 0;
};

TEST_F(PointerTest, ContentBindingsCallTheNamedMethodBeforeCodeHandlers) {
    Button* buy = MakeButton("Buy", {300, 300});
    GameObject* manager = scene.CreateObject("Manager");
    Shop* shop = manager->AddComponent<Shop>();
    buy->AddBinding({HandleOf(*manager), "OpenPanel"});
    // The failing binding is placed between a good one and the handlers, so the test also shows
    // that a missing method does not stop the click.
    buy->AddBinding({HandleOf(*manager), "NoSuchMethod"});
    buy->AddHandler([&] { EXPECT_EQ(shop->opened, 1) << "bindings run first"; });
    // Emptied first so that the comparison below sees only lines from this click. Lines are still
    // recorded while quiet is on.
    Log::Clear();
    Log::SetQuiet(true);
    EXPECT_TRUE(buy->Click());
    Log::SetQuiet(false);
    EXPECT_EQ(shop->opened, 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Buy"}));
    EXPECT_EQ(Log::Lines(),
              (std::vector<std::string>{"button 'Buy': 'Manager' has no method 'NoSuchMethod'"}))
        << "a binding to a missing method is reported, not dropped";
}

// Handlers run in the order they were added: the fixture's handler logs "Buy", the next destroys
// the button, and the last must then not run. The button must cope with being destroyed in the
// middle of calling its own handlers.
TEST_F(PointerTest, AButtonThatDestroysItselfOnClickStopsCleanly) {
    Button* buy = MakeButton("Buy", {300, 300});
    buy->AddHandler([&] { scene.Destroy(&buy->GetGameObject()); });
    buy->AddHandler([&] { clicks.push_back("after destroy"); });
    Down({300, 300});
    Up({300, 300});
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Buy"}));
}

// A tap is a press and a release in a single event: one Step gives the click, leaves the pointer
// at the button's centre and reports the release.
TEST_F(PointerTest, TapPressesAndReleasesAtTheCentreOfTheNamedObject) {
    GameObject* panel = scene.CreateObject("Panel", &canvas->GetTransform());
    panel->AddComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});
    panel->GetComponent<UiRect>()->SetSizeDelta({0, 0});
    MakeButton("BuyButton", {800, 1500}, panel);
    InputEvent tap;
    tap.kind = InputEvent::Kind::TAP;
    tap.name = "BuyButton";
    input.Push(tap);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"BuyButton"}));
    EXPECT_EQ(input.PointerPosition(), Vec2(800, 1500));
    EXPECT_TRUE(input.PointerReleasedThisFrame());

    tap.name = "Hud/Panel/BuyButton";
    input.Push(tap);
    Step();
    EXPECT_EQ(clicks.size(), 2u) << "a path names it too";

    tap.name = "Missing";
    // The origin is normally set by the script parser; here it is filled by hand because the error
    // message begins with it.
    tap.origin = "input.txt:7";
    input.Push(tap);
    // The exception travels out of Step itself, so whoever drives the engine sees a bad tap as a
    // failure of the run.
    try {
        Step();
        FAIL() << "a tap on nothing must stop the run";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "input.txt:7: tap: no object named 'Missing'");
    }
}

TEST_F(PointerTest, TapPressesTheFirstShownMatchOfAPathAtAnyDepth) {
    // Two panels with a button of one name; the first is faded out, the second shown.
    auto panel = [&](const char* name, float alpha) {
        GameObject* go = scene.CreateObject(name, &canvas->GetTransform());
        go->AddComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});
        go->GetComponent<UiRect>()->SetSizeDelta({0, 0});
        // Alpha 0 leaves the panel active but invisible, so being shown depends on the groups
        // above a button and not just on active flags.
        go->AddComponent<UiGroup>()->SetAlpha(alpha);
        GameObject* tab = scene.CreateObject("Tab", &go->GetTransform());
        tab->AddComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});
        tab->GetComponent<UiRect>()->SetSizeDelta({0, 0});
        return tab;
    };
    // The hidden panel is created first, so picking the first match by order alone would press the
    // wrong button.
    MakeButton("Buy", {200, 200}, panel("Hidden", 0.0f))->AddHandler([&] { clicks.push_back("hidden"); });
    MakeButton("Buy", {600, 600}, panel("Shown", 1.0f))->AddHandler([&] { clicks.push_back("shown"); });
    InputEvent tap;
    tap.kind = InputEvent::Kind::TAP;
    // Paths may skip levels: the full path is Hud/Shown/Tab/Buy, yet "Hud/Buy" and "Shown/Buy"
    // both find it. The fixture's handler adds "Buy" and the second handler tells which panel was
    // hit.
    for (const char* name : {"Buy", "Hud/Buy", "Shown/Buy"}) {
        clicks.clear();
        tap.name = name;
        input.Push(tap);
        Step();
        EXPECT_EQ(clicks, (std::vector<std::string>{"Buy", "shown"})) << name;
    }
    clicks.clear();
    // When no match is shown, the tap falls back to a hidden one instead of throwing.
    tap.name = "Hidden/Buy";
    input.Push(tap);
    Step();
    EXPECT_EQ(input.PointerPosition(), Vec2(200, 200)) << "a path to a hidden button still points at it";
    // Skipping levels does not excuse a wrong part: Shown and Buy exist, but nothing named Missing
    // lies between them, so the lookup fails.
    tap.name = "Shown/Missing/Buy";
    input.Push(tap);
    EXPECT_THROW(Step(), std::runtime_error);
}

// Down and up are true only in the frame of the change, while held stays true from the press until
// the release.
TEST_F(PointerTest, KeysAreDownHeldAndUpByFrame) {
    auto key = [&](InputEvent::Kind kind, const char* name) {
        InputEvent e;
        e.kind = kind;
        e.name = name;
        input.Push(e);
    };
    key(InputEvent::Kind::KEY_DOWN, "w");
    Step();
    EXPECT_TRUE(input.GetKeyDown("W"));
    EXPECT_TRUE(input.GetKey("W"));
    EXPECT_FALSE(input.GetKeyUp("W"));
    Step();
    EXPECT_FALSE(input.GetKeyDown("W"));
    EXPECT_TRUE(input.GetKey("w")) << "names compare as SDL spells them";
    key(InputEvent::Kind::KEY_UP, "W");
    Step();
    EXPECT_TRUE(input.GetKeyUp("W"));
    EXPECT_FALSE(input.GetKey("W"));

    // Both events land in one frame, so both changes must be reported although the key ends the
    // frame not held. Reading only the final state would lose the press.
    key(InputEvent::Kind::KEY_DOWN, "Left Shift");
    key(InputEvent::Kind::KEY_UP, "left shift");
    Step();
    EXPECT_TRUE(input.GetKeyDown("Left Shift"));
    EXPECT_TRUE(input.GetKeyUp("Left Shift"));
    EXPECT_FALSE(input.GetKey("Left Shift")) << "down and up within one frame";
}

TEST_F(PointerTest, ThePointerOverUiIgnoresTheJoystickLayer) {
    GameObject* area = scene.CreateObject("JoystickArea", &canvas->GetTransform());
    // The area fills the canvas and has an image, so without the layer rule (900, 900) would count
    // as over the interface. The button at (300, 300) still does.
    area->SetLayer("Joystick");
    area->AddComponent<UiRect>()->SetAnchors({0, 0}, {1, 1});
    area->GetComponent<UiRect>()->SetSizeDelta({0, 0});
    area->AddComponent<Image>();
    MakeButton("Buy", {300, 300});
    Move({900, 900});
    Step();
    EXPECT_FALSE(input.IsPointerOverUi());
    Move({300, 300});
    Step();
    EXPECT_TRUE(input.IsPointerOverUi());
}

}  // namespace
