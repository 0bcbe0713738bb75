// The guide line in the real main scene: flat on the ground at height 1 between its target and
// the character, its texture flowing at its speed in scaled time, and off when its target goes.
#include "engine/Time.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TemplateRef.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/tutorial/ArrowComponent.h"
#include "game/world/PlayerComponent.h"
#include "tests/buildings/MainSceneFixture.h"

#include <gtest/gtest.h>

using namespace TRUV;

namespace {

// Adds a guide line of the test's own and a target to the main scene. The three pointers are null
// until SetUp and refer to objects the test never deletes itself.
class ArrowComponentTest : public testsupport::MainSceneFixture {
protected:
    // The base SetUp must run first, since the steps after it use the game and its scene. The
    // target stands at height 5, so a line that copied its height instead of staying at 1 would be
    // noticed.
    void SetUp() override {
        MainSceneFixture::SetUp();
        arrow = &testsupport::Must(engine::Instantiate(engine::TemplateRef("templates/GuideLine.json"))
                                       ->GetComponent<ArrowComponent>());
        line = &testsupport::Must(arrow->GetLineRenderer());
        target = game->GetScene().CreateObject("Target");
        target->GetTransform().SetPosition({4.0f, 5.0f, 7.0f});
    }
    // Reads the active flag of the line's own object, which is checked separately from the arrow's
    // IsActive().
    bool LineShown() const { return line->GetGameObject().ActiveSelf(); }
    PlayerComponent& Character() const {
        return testsupport::Must(TRUV::GameManager::Registered()->GetPlayerComponent());
    }

    ArrowComponent* arrow = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(ArrowComponentTest, RunsFlatAtHeightOneFromTheTargetToTheCharacter) {
    // The character's height of 0.3 also differs from 1, so both ends of the line prove that it is
    // flattened.
    Character().GetTransform().SetPosition({-2.0f, 0.3f, -8.0f});
    arrow->SetNewTarget(*target);
    Run(0.05);
    ASSERT_TRUE(LineShown());
    ASSERT_EQ(line->PositionCount(), 2);
    const engine::Vec3 from = line->GetPosition(0);
    const engine::Vec3 to = line->GetPosition(1);
    // The position is read back after the run rather than taken from the values set above, so the
    // check holds even if the character moved meanwhile.
    const engine::Vec3 character = Character().GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(from.x, 4.0f);
    EXPECT_FLOAT_EQ(from.y, 1.0f);
    EXPECT_FLOAT_EQ(from.z, 7.0f);
    EXPECT_FLOAT_EQ(to.x, character.x);
    EXPECT_FLOAT_EQ(to.y, 1.0f);
    EXPECT_FLOAT_EQ(to.z, character.z);

    // A new target takes over at the next frame.
    engine::GameObject* other = game->GetScene().CreateObject("Other");
    other->GetTransform().SetPosition({-6.0f, 0.0f, 2.0f});
    arrow->SetNewTarget(*other);
    Run(1.0 / 60.0);
    EXPECT_FLOAT_EQ(line->GetPosition(0).x, -6.0f);
    EXPECT_FLOAT_EQ(line->GetPosition(0).y, 1.0f);
    EXPECT_FLOAT_EQ(line->GetPosition(0).z, 2.0f);
}

TEST_F(ArrowComponentTest, TextureScrollsAtItsSpeedPerSecondOfScaledTimeWhateverTheFrameRate) {
    struct Case {
        float frame;
        float timeScale;
        int frames;
    };
    // Each case covers one second of scaled time: 60 / 60, 20 / 20 and 120 / 60 * 0.5. The same
    // scroll of about 3 is therefore due every time.
    for (const Case c :
         {Case{1.0f / 60.0f, 1.0f, 60}, Case{1.0f / 20.0f, 1.0f, 20}, Case{1.0f / 60.0f, 0.5f, 120}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " scale " << c.timeScale);
        // Resets x for each case, as the offset would otherwise add up. The odd y value shows that
        // scrolling leaves the other axis alone.
        line->SetTextureOffset({0.0f, 0.25f});
        arrow->SetNewTarget(*target);
        engine::Time::SetTimeScale(c.timeScale);
        const double scaledBefore = engine::Time::GetTime();
        for (int i = 0; i < c.frames; ++i) game->Step(c.frame);
        const double scaled = engine::Time::GetTime() - scaledBefore;
        // The time scale is global, so it is put back before anything else runs.
        engine::Time::SetTimeScale(1.0f);
        // The offset is expected to reach 3 without being wrapped into the range 0 to 1.
        EXPECT_NEAR(line->GetTextureOffset().x, 3.0 * scaled, 1e-3);
        EXPECT_NEAR(scaled, 1.0, 1e-3);
        EXPECT_FLOAT_EQ(line->GetTextureOffset().y, 0.25f);
        arrow->DeactivateLine();
    }
}

TEST_F(ArrowComponentTest, OffDrawsAndScrollsNothingAndSwitchingOffTwiceDoesNoHarm) {
    // Off before any target.
    arrow->DeactivateLine();
    arrow->DeactivateLine();
    Run(0.5);
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_FALSE(LineShown());
    EXPECT_FLOAT_EQ(line->GetTextureOffset().x, 0.0f);

    arrow->SetNewTarget(*target);
    Run(0.1);
    arrow->DeactivateLine();
    arrow->DeactivateLine();
    // Offset and start point are recorded after switching off. Moving the target from x = 4 to 9
    // then makes any further update of the line visible.
    const engine::Vec2 offset = line->GetTextureOffset();
    const engine::Vec3 drawnFrom = line->GetPosition(0);
    target->GetTransform().SetPosition({9.0f, 0.0f, 9.0f});
    Run(0.5);
    EXPECT_FALSE(LineShown());
    EXPECT_FLOAT_EQ(line->GetTextureOffset().x, offset.x);
    EXPECT_FLOAT_EQ(line->GetPosition(0).x, drawnFrom.x);
}

TEST_F(ArrowComponentTest, ADestroyedTargetSwitchesTheLineOff) {
    arrow->SetNewTarget(*target);
    Run(0.1);
    const float offset = line->GetTextureOffset().x;
    game->GetScene().Destroy(target);
    Run(0.1);
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_FALSE(LineShown());
    // The line may scroll for one more frame before it notices the loss: 3 / 60 = 0.05, plus
    // rounding. Scrolling on through the whole 0.1 s would add about 0.3 and fail.
    EXPECT_NEAR(line->GetTextureOffset().x, offset, 3.0f / 60.0f + 1e-4);
    // Switched back on with no target, it goes off again rather than drawing.
    arrow->ActivateLine();
    Run(0.1);
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_FALSE(LineShown());
}

}  // namespace
