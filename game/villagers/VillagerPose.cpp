/*
 * Matches the model's height and the soup's visibility to the animator's current state, once at
 * start and again in each late update. Without an animator it changes nothing.
 */
#include "game/villagers/VillagerPose.h"

#include "engine/anim/Animator.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace TRUV {

void VillagerPose::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_animator", m_animator);
    v.Field("m_model", m_model);
    v.Field("m_soup", m_soup);
    v.Field("m_sitDrop", m_sitDrop);
}

void VillagerPose::Start() {
    LateUpdate();
}

void VillagerPose::LateUpdate() {
    const engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    const std::string& state = animator->CurrentStateName();
    if (engine::GameObject* model = m_model.Get()) {
        engine::Vec3 p = model->GetTransform().GetLocalPosition();
        // Sets the height outright instead of subtracting, so repeated frames do not sink the
        // model further.
        p.y = IsSeated(state) ? -m_sitDrop : 0.0f;
        model->GetTransform().SetLocalPosition(p);
    }
    // Switches the soup only when its state differs.
    if (engine::GameObject* soup = m_soup.Get(); soup && soup->ActiveSelf() != HoldsSoup(state))
        soup->SetActive(HoldsSoup(state));
}

}  // namespace TRUV
