/*
 * Builds UI objects from JSON templates in the test folder and checks what comes out: screen
 * boxes, fill, label text, group alpha, and how a tap and a dragged finger reach the objects.
 * Before a test the fixture registers the component types and points the content root at the test
 * data, and only then may a template be loaded. Afterwards it puts the usual root back. A second
 * test feeds in a bad value and pins the exact error text.
 */
#include "InputFixture.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/input/Joystick.h"
#include "engine/setup/EngineComponents.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

using namespace engine;

namespace {

class Shop : public Behaviour {
    ENGINE_COMPONENT(Shop)
public:
    bool ReceiveMessage(std::string_view method) override {
        if (method != "Buy") return false;
        ++bought;
        return true;
    }
    int bought = 0;
};

class UiContentTest : public InputFixture {
protected:
    void SetUp() override {
        RegisterEngineComponents(ComponentRegistry::Instance());
        ComponentRegistry::Instance().Register<Shop>();
        SetContentRoot(SNOWHOLD_TEST_DIR "/engine_input");
        // Emptied here and again in TearDown, so that a template loaded under one content root is
        // not served under the other.
        Template::ClearCache();
    }
    void TearDown() override {
        SetContentRoot(SNOWHOLD_CONTENT_DIR);
        Template::ClearCache();
    }
};

template <class T>
T* Find(Transform& root, const char* path) {
    Transform* t = root.Find(path);
    // Null covers both a missing object and a missing component; one ASSERT_TRUE over the results
    // catches either before they are dereferenced.
    return t ? t->GetGameObject().GetComponent<T>() : nullptr;
}

TEST_F(UiContentTest, AHudFromContentLaysOutAndAnswersTheFinger) {
    GameObject* hud = Instantiate(*Template::Load("templates/Hud.json"));
    Transform& root = hud->GetTransform();
    UiRect* bar = Find<UiRect>(root, "Panel/Bar");
    const Image* fill = Find<Image>(root, "Panel/Bar");
    const Label* count = Find<Label>(root, "Panel/Count");
    const Shop* shop = Find<Shop>(root, "Shop");
    const Joystick* joystick = Find<Joystick>(root, "Joystick");
    UiRect* base = Find<UiRect>(root, "Joystick/Base");
    ASSERT_TRUE(bar && fill && count && shop && joystick && base);

    const Box2 barBox = bar->ScreenBox();
    EXPECT_EQ(barBox.min, Vec2(20, 440));
    EXPECT_EQ(barBox.max, Vec2(320, 480));
    EXPECT_EQ(fill->GetFillMethod(), FillMethod::HORIZONTAL);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.25f);
    EXPECT_EQ(count->PlainText(), "1.05K wood");
    EXPECT_EQ(count->GetAlign(), TextAlign::CENTER);
    EXPECT_FLOAT_EQ(GroupStateOf(bar->GetGameObject()).alpha, 0.5f);

    InputEvent tap;
    tap.kind = InputEvent::Kind::TAP;
    tap.name = "BuyButton";
    input.Push(tap);
    Step();
    EXPECT_EQ(shop->bought, 1);

    // Below the panel, on the see-through joystick layer, the joystick takes the press.
    EXPECT_FALSE(base->GetGameObject().ActiveSelf());
    Down({540, 1500});
    // The finger goes 120 along +y and none sideways, which is enough for full deflection:
    // Vertical() reads 1.
    Move({540, 1620});
    Step();
    EXPECT_TRUE(base->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(joystick->Vertical(), 1.0f);
}

TEST_F(UiContentTest, AnUnknownFillMethodStopsTheLoadNamingFileAndObject) {
    try {
        Instantiate(*Template::Load("templates/BadFill.json"));
        // FAIL returns from the test and throws nothing, so the handler below sees just the error
        // of the load.
        FAIL() << "the template must not load";
    } catch (const ContentError& e) {
        EXPECT_STREQ(
            e.what(),
            "content/templates/BadFill.json: object \"Hud/Bar\": field \"Image.fillMethod\": unknown value "
            "\"spiral\" (expected none, horizontal, vertical, radial)");
    }
}

}  // namespace
