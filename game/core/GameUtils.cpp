/*
 * Stateless helpers for interface code: they cross-fade two groups through the tween system, turn
 * a world point into a canvas position and ask the input system about the pointer.
 */
#include "game/core/GameUtils.h"

#include "engine/Engine.h"
#include "engine/camera/MainCamera.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

#include <memory>

namespace TRUV::GameUtils {

namespace {
engine::Tween Fade(engine::UiGroup& group, float to, float duration) {
    return engine::PropertyTween<float>([&group] { return group.GetAlpha(); },
                                        [&group](float alpha) { group.SetAlpha(alpha); }, to, duration)
        .SetTarget(group);
}
}  // namespace

void SwitchCanvasGroup(engine::UiGroup* a, engine::UiGroup* b, float duration) {
    // The rays switch once both fades have ended.
    auto pending = std::make_shared<int>((a ? 1 : 0) + (b ? 1 : 0));
    // Both fades share one counter. With two groups the first to end leaves 1 and returns, and the
    // second reaches 0 and switches the rays; a lone group starts at 1 and switches at once.
    // Handles are used because a group may be gone by then.
    auto done = [pending, ha = engine::HandleOf(a), hb = engine::HandleOf(b)] {
        if (--*pending > 0) return;
        if (engine::UiGroup* out = ha.Get()) out->SetBlocksRays(false);
        if (engine::UiGroup* in = hb.Get()) in->SetBlocksRays(true);
    };
    if (a) Fade(*a, 0.0f, duration).OnComplete(done).Play();
    if (b) Fade(*b, 1.0f, duration).OnComplete(done).Play();
}

engine::Vec2 WorldToCanvasPosition(const engine::UiRect& canvas, const engine::MainCamera& camera,
                                   const engine::Vec3& worldPosition) {
    const engine::Vec3 screen = camera.WorldToScreenPoint(worldPosition);
    // For example, pixel (1440, 270) on a 1920 by 1080 screen is (0.75, 0.25); on an 800 by 600
    // canvas with a centred pivot that gives (600, 150) - (400, 300) = (200, -150).
    const engine::Vec2 viewport(screen.x / static_cast<float>(camera.GetScreenWidth()),
                                screen.y / static_cast<float>(camera.GetScreenHeight()));
    const engine::Vec2 size = canvas.Size();
    return viewport * size - size * canvas.GetPivot();
}

bool IsTouchOnUI() {
    const auto* input = engine::Engine::Current().GetSystem<engine::InputSystem>();
    // Without an input system the answer is false.
    return input && input->IsPointerOverUi();
}

}  // namespace TRUV::GameUtils
