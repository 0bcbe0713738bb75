// The demo screen headless: its scene loads, its generator appears at the first frame, and
// scripted pointer input drives the sliders at their rectangles.

#include "RockWorld.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/setup/EngineComponents.h"
#include "game/rocks/RockComponents.h"
#include "game/rocks/RockGenerator.h"
#include "game/rocks/RuntimeDemoTest.h"

#include <imgui.h>

namespace {

engine::InputEvent PointerEvent(engine::InputEvent::Kind kind, engine::Vec2 point) {
    engine::InputEvent event;
    event.kind = kind;
    event.value = point;
    return event;
}

using engine::Vec2;
using TRUV::RockGenerator;
using TRUV::RuntimeDemoTest;

class DemoScreen : public RockWorld {
protected:
    DemoScreen() {
        engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
        TRUV::RegisterRockComponents(engine::ComponentRegistry::Instance());
    }
    RockGenerator& Open() {
        engine::LoadSceneFile(m_scene, "rocks");
        StepFrames(2);  // the first frame makes the generator, the next lays out the sliders
        auto* demo = m_scene.FindObjectOfType<RuntimeDemoTest>();
        EXPECT_NE(demo, nullptr);
        RockGenerator* generator = demo ? demo->GetGenerator() : nullptr;
        EXPECT_NE(generator, nullptr);
        return *generator;
    }
    engine::ImmediateUi& Ui() { return *m_engine.GetSystem<engine::ImmediateUi>(); }
    // Presses at x on slider `row`, holds for a frame, releases.
    void Drag(int row, float x) {
        const float y = RuntimeDemoTest::SLIDER_Y + RuntimeDemoTest::SLIDER_STEP * static_cast<float>(row) +
                        RuntimeDemoTest::SLIDER_HEIGHT / 2;
        Ui().SetPointer(Vec2(x, y), false);
        StepFrames(1);
        Ui().SetPointer(Vec2(x, y), true);
        StepFrames(2);
        Ui().SetPointer(Vec2(x, y), false);
        StepFrames(1);
    }
    static constexpr float LEFT = RuntimeDemoTest::SLIDER_X + 1;
    static constexpr float RIGHT = RuntimeDemoTest::SLIDER_X + RuntimeDemoTest::SLIDER_WIDTH - 1;
};

TEST_F(DemoScreen, TheSceneMakesAGeneratorOfOneHundredFiftyRocks) {
    RockGenerator& g = Open();
    EXPECT_EQ(g.RockCount(), 150u);
    EXPECT_EQ(g.GetGameObject().GetName(), "Rock Generator");
    EXPECT_NE(Ui().GetDrawData(), nullptr);
}

TEST_F(DemoScreen, SlidersDriveTheirParametersAtTheirRectangles) {
    RockGenerator& g = Open();
    Drag(2, LEFT);
    EXPECT_FLOAT_EQ(g.GetRadius(), 1.0f);
    Drag(0, RIGHT);
    EXPECT_EQ(g.GetType(), TRUV::ERockType::SHARP);
    EXPECT_EQ(MeshOf(g.GetRock(0)), g.Templates(TRUV::ERockType::SHARP)[0]);
    Drag(1, LEFT);
    EXPECT_EQ(g.GetDensity(), 1);
    for (size_t i = 1; i < g.RockCount(); ++i) ASSERT_FALSE(g.GetRock(i)->ActiveSelf()) << i;
    Drag(3, RIGHT);
    EXPECT_FLOAT_EQ(g.GetAsymmetry(), 1.0f);
    Drag(4, RIGHT);
    EXPECT_FLOAT_EQ(g.GetWave(), 1.0f);
    Drag(5, LEFT);
    EXPECT_FLOAT_EQ(g.GetDecentralize(), 0.0f);
    // The middle of the radius slider is about the middle of its range.
    Drag(2, RuntimeDemoTest::SLIDER_X + RuntimeDemoTest::SLIDER_WIDTH / 2);
    EXPECT_NEAR(g.GetRadius(), 3.0f, 0.1f);
    // A press outside every slider changes nothing.
    const float radius = g.GetRadius();
    Ui().SetPointer(Vec2(400, 400), true);
    StepFrames(2);
    EXPECT_FLOAT_EQ(g.GetRadius(), radius);
}

TEST_F(DemoScreen, TheEnginesPointerInputDrivesTheSliders) {
    RockGenerator& g = Open();
    auto* input = m_engine.GetSystem<engine::InputSystem>();
    ASSERT_NE(input, nullptr);
    // Canvas points count from the bottom: the radius slider's middle is 90 below the top.
    const float canvasY =
        engine::ImmediateUi::REFERENCE_HEIGHT -
        (RuntimeDemoTest::SLIDER_Y + 2 * RuntimeDemoTest::SLIDER_STEP + RuntimeDemoTest::SLIDER_HEIGHT / 2);
    input->Push(PointerEvent(engine::InputEvent::Kind::POINTER_MOVE, Vec2(LEFT, canvasY)));
    StepFrames(1);
    input->Push(PointerEvent(engine::InputEvent::Kind::POINTER_DOWN, Vec2(LEFT, canvasY)));
    StepFrames(2);
    input->Push(PointerEvent(engine::InputEvent::Kind::POINTER_UP, Vec2(LEFT, canvasY)));
    StepFrames(1);
    EXPECT_FLOAT_EQ(g.GetRadius(), 1.0f);
}

}  // namespace
