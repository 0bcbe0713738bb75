// The two widgets the panels build on: the vertical row layout and the particle burst.

#include "UiFixture.h"

#include "engine/ui/UiParticles.h"
#include "engine/ui/VerticalLayout.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class UiWidgetsTest : public UiFixture {
protected:
    // Advances the engine by whole frames of 1/60 s, so the tests can count time in frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
};

}  // namespace

TEST_F(UiWidgetsTest, TheLayoutStacksTheActiveRowsFromTheTopAndClosesGapsWhenOneHides) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* list =
        MakeElement("Rows", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 1000}, {0, 0}}, false);
    auto* layout = list->AddComponent<engine::VerticalLayout>();
    GameObject* a = MakeElement("A", list, {.size = {100, 100}});
    GameObject* b = MakeElement("B", list, {.size = {100, 200}});
    GameObject* c = MakeElement("C", list, {.size = {100, 100}});
    (void)layout;
    // The rows are placed during a step, so their boxes are read only after one.
    Step();
    // The list spans y 460..1460 on the canvas; rows keep their heights below its top.
    EXPECT_EQ(Rect(a).ScreenBox().max.y, 1460.0f);
    EXPECT_EQ(Rect(a).ScreenBox().min.y, 1360.0f);
    // A takes 1360..1460 and B, 200 high, takes 1160..1360, which puts the top of C at 1160.
    EXPECT_EQ(Rect(b).ScreenBox().max.y, 1360.0f);
    EXPECT_EQ(Rect(c).ScreenBox().max.y, 1160.0f);
    EXPECT_EQ(Rect(c).ScreenBox().Size().x, 600.0f) << "rows span the list's width";

    // With B out of the stack C moves up by 200, directly below A, but again only once a step has
    // run.
    b->SetActive(false);
    Step();
    EXPECT_EQ(Rect(c).ScreenBox().max.y, 1360.0f) << "a hidden row leaves no gap";
}

TEST_F(UiWidgetsTest, TheBurstIsCountedHeadlessAndFliesToItsAttractorWhenDrawn) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* emitter = MakeElement("Burst", canvas, {.size = {10, 10}}, false);
    GameObject* target = MakeElement("Target", canvas, {.size = {50, 50}, .position = {300, 600}}, false);
    auto* burst = emitter->AddComponent<engine::UiParticles>();
    burst->SetAttractor(target->GetComponent<engine::UiRect>());
    // Before anything has been drawn, a play is counted but creates no squares, so game logic can
    // rely on the count without a window.
    burst->Play();
    EXPECT_EQ(burst->PlayCount(), 1);
    EXPECT_EQ(burst->LiveCount(), 0u) << "nothing to draw headless";
    EXPECT_TRUE(emitter->GetTransform().Children().empty());

    // Marking the UI as drawn has to come before the next play, which then creates its 16 squares
    // as children of the emitter.
    ui.MarkDrawn();
    burst->Play();
    EXPECT_EQ(burst->PlayCount(), 2);
    EXPECT_EQ(burst->LiveCount(), 16u);
    Step(45);  // 0.75 s of a 0.8 s flight
    // Just before the flight ends, each square must be within 150 canvas units of the target's
    // centre; the bound is loose because the squares have not arrived yet.
    const Vec2 goal = Rect(target).ScreenBox().Center();
    for (engine::Transform* child : emitter->GetTransform().Children()) {
        const Vec2 at = child->GetGameObject().GetComponent<engine::UiRect>()->ScreenBox().Center();
        EXPECT_LT(glm::distance(at, goal), 150.0f) << "drawn toward the attractor";
    }
    // 55 frames in all are about 0.92 s, past the 0.8 s flight, so both the live count and the
    // child objects must have dropped to zero.
    Step(10);
    EXPECT_EQ(burst->LiveCount(), 0u);
    EXPECT_TRUE(emitter->GetTransform().Children().empty()) << "spent squares are gone";
}
