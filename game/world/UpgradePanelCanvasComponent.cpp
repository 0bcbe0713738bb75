/*
 * Grows and shrinks the marker's model with scale tweens. Both methods tag their tween with one id
 * made from this component, so each can kill what the other started before playing its own.
 */
#include "game/world/UpgradePanelCanvasComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace TRUV {

void UpgradePanelCanvasComponent::OpenModel() {
    engine::GameObject* model = UpgradeModel.Get();
    if (!model) return;
    const engine::TweenId id = engine::TweenId::Of(*this);
    // Comes before the model is shown: a shrink left running would reach its completion and hide
    // the model again.
    engine::KillTweens(id, false);
    model->SetActive(true);
    engine::Transform& t = model->GetTransform();
    t.SetLocalScale(engine::Vec3(0.0f));
    // The callback keeps a handle and looks the model up again, since it may be gone when the
    // tween ends.
    engine::Handle<engine::GameObject> target = engine::HandleOf(*model);
    engine::ScaleTween(t, SHOWN_SCALE, DURATION)
        .SetEase(engine::Ease::IN_OUT_SINE)
        .SetId(id)
        .OnComplete([target] {
            if (engine::GameObject* m = target.Get())
                m->GetTransform().SetLocalScale(engine::Vec3(SHOWN_SCALE));
        })
        .Play();
}

void UpgradePanelCanvasComponent::CloseModel() {
    engine::GameObject* model = UpgradeModel.Get();
    if (!model) return;
    const engine::TweenId id = engine::TweenId::Of(*this);
    engine::KillTweens(id, false);
    engine::Transform& t = model->GetTransform();
    // Starts from the full 25 even if a grow was cut short at, say, 10.
    t.SetLocalScale(engine::Vec3(SHOWN_SCALE));
    engine::Handle<engine::GameObject> target = engine::HandleOf(*model);
    engine::ScaleTween(t, 0.0f, DURATION)
        .SetEase(engine::Ease::IN_OUT_SINE)
        .SetId(id)
        .OnComplete([target] {
            if (engine::GameObject* m = target.Get()) {
                m->GetTransform().SetLocalScale(engine::Vec3(0.0f));
                m->SetActive(false);
            }
        })
        .Play();
}

}  // namespace TRUV
