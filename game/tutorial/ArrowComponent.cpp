/*
 * Keeps a two-point line between a target object and the player's character up to date.
 * SetNewTarget stores a handle and switches the line on; Update then resolves both handles afresh
 * on each call, so it never holds a pointer from one frame to the next. The active flag and the
 * visibility of the line's object change together, which lets Update return at once while the line
 * is off.
 */
#include "game/tutorial/ArrowComponent.h"

#include "engine/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

namespace {

engine::Vec3 OnTheGround(const engine::Vec3& p) {
    return {p.x, ArrowComponent::LINE_HEIGHT, p.z};
}

}  // namespace

void ArrowComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("lineRenderer", lineRenderer);
    v.Field("textureSpeed", textureSpeed);
}

void ArrowComponent::SetNewTarget(engine::GameObject& target) {
    currentTarget = engine::HandleOf(target);
    ActivateLine();
}

void ArrowComponent::ActivateLine() {
    isActive = true;
    ShowLineObject(true);
}

void ArrowComponent::DeactivateLine() {
    isActive = false;
    ShowLineObject(false);
}

void ArrowComponent::ShowLineObject(bool shown) const {
    if (engine::LineRenderer* line = lineRenderer.Get()) line->GetGameObject().SetActive(shown);
}

void ArrowComponent::Update() {
    if (!isActive) return;
    engine::LineRenderer* line = lineRenderer.Get();
    const engine::GameObject* target = currentTarget.Get();
    if (!line || !target) {
        DeactivateLine();
        return;
    }
    const GameManager* manager = GameManager::Registered();
    const PlayerComponent* character = manager ? manager->GetPlayerComponent() : nullptr;
    // A missing character skips the frame without switching the line off, so it follows again once
    // there is one.
    if (!character) return;
    line->SetPositionCount(2);
    line->SetPosition(0, OnTheGround(target->GetTransform().GetPosition()));
    line->SetPosition(1, OnTheGround(character->GetTransform().GetPosition()));
    engine::Vec2 offset = line->GetTextureOffset();
    // Scaled by the frame time, so the scroll speed does not depend on the frame rate: at a speed
    // of 3, a frame of 0.02 s moves the texture by 0.06.
    offset.x += engine::Time::DeltaTime() * textureSpeed;
    line->SetTextureOffset(offset);
}

}  // namespace TRUV
