/*
 * Keys each group's fade by the group itself, so a new request replaces only that group's running
 * fade and leaves other groups' fades alone.
 */
#include "game/ui/PanelFade.h"

#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"

namespace TRUV {

void ChangePanelState(engine::UiGroup* group, bool state) {
    if (!group) return;
    const engine::TweenId key = engine::TweenId::Of(*group);
    engine::KillTweens(key, false);
    engine::Handle<engine::UiGroup> target = engine::HandleOf(*group);
    engine::Sequence sequence;
    sequence.Append(engine::FadeTween(*group, state ? 1.0f : 0.0f, PANEL_FADE_SECONDS));
    sequence.SetId(key).SetTarget(*group).OnComplete([target, state] {
        // Resolved again here, since the group may be gone by the time the fade ends.
        if (engine::UiGroup* g = target.Get()) g->SetBlocksRays(state);
    });
    sequence.Play();
}

}  // namespace TRUV
