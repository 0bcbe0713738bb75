/*
 * Drives tweens on UI components by stepping the engine 1/60 s at a time. A group's fade switches
 * ray blocking on from its completion callback, and an image's fill runs beside a fade whose
 * object is destroyed. What each check sees depends on how many steps came before it.
 */
#include "UiFixture.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

class UiTweenTest : public UiFixture {
protected:
    TweenManager& tweens = engine.AddSystem<TweenManager>();
    GameObject* canvas = MakeCanvas("Hud");
};

TEST_F(UiTweenTest, APanelFadesInAndBlocksRaysOnceTheFadeEnds) {
    GameObject* panel = MakeElement("Panel", canvas, Layout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* group = panel->AddComponent<UiGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRays(false);
    FadeTween(*group, 1.0f, 0.01f).OnComplete([group] { group->SetBlocksRays(true); }).Play();
    EXPECT_FALSE(ui.Raycast({540, 960}));
    // The 0.01 s fade is shorter than one frame, so three steps leave room for both the final
    // alpha and the callback.
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_TRUE(ui.Raycast({540, 960}));
}

TEST_F(UiTweenTest, AFillRunsToItsEndAndStopsWithItsImage) {
    GameObject* bar = MakeElement("Bar", canvas, Layout{});
    Image* image = bar->GetComponent<Image>();
    image->SetFillAmount(0.0f);
    FillTween(*image, 1.0f, 1.0f).SetEase(Ease::LINEAR).Play();
    // 31 steps make 0.517 s of a one-second linear fill, which the tolerance of 0.02 around 0.5
    // allows for.
    for (int i = 0; i < 31; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_NEAR(image->GetFillAmount(), 0.5f, 0.02f);

    GameObject* icon = MakeElement("Icon", canvas, Layout{});
    FadeTween(*icon->GetComponent<Image>(), 0.0f, 1.0f).Play();
    engine.Step(1.0f / 60.0f);
    scene.Destroy(icon);
    // The fade has had only 0.1 s of its second, so it can be gone only because its image is; the
    // fill, at about 0.62 s, is the one tween left.
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(tweens.ActiveCount(), 1u) << "the fade of the destroyed icon ended silently";
}

}  // namespace
