/*
 * Moves the character in the physics step and sorts its trigger contacts by tag, and for zones and
 * piles by asking the world's hooks. Enter handles one-time effects, stay repeats the work that
 * needs continued contact, and exit undoes or cancels what the other two began. Movement and
 * contacts meet in a little shared state: the held flag and isCanWalk gate movement, while
 * isRunning records its result. Scene references and hooks may be empty, so they are tested before
 * use.
 */
#include "game/world/PlayerComponent.h"

#include "engine/anim/Animator.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NamedMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/BuildingModels.h"
#include "game/core/CameraManager.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/world/HarvestNode.h"
#include "game/world/PerLevel.h"
#include "game/world/ShowResourcesItem.h"
#include "game/world/UpgradePanelCanvasComponent.h"
#include "game/world/WorldHooks.h"

namespace TRUV {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void PlayerComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_dynamicJoystick", m_dynamicJoystick);
    v.Field("m_animator", m_animator);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_trailRenderer", m_trailRenderer);
    v.Field("m_afterSnowCollider", m_afterSnowCollider);
    v.Field("m_baltaObject", m_baltaObject);
    v.Field("m_kazmaObject", m_kazmaObject);
    v.Field("m_snowObject", m_snowObject);
    v.Field("m_canvas", m_canvas);
    v.Field("m_canvas2", m_canvas2);
    v.Field("m_earnedResourceItem", m_earnedResourceItem);
    v.Field("m_odunPNG", m_odunPNG);
    v.Field("m_coalPNG", m_coalPNG);
    v.Field("m_ironPNG", m_ironPNG);
    // Unlike the icons above, this is kept as a string and registered as a sprite asset, not as a
    // handle to an object in the scene.
    v.Asset("m_waterPNG", {&m_waterPNG, "sprite"});
    v.Field("m_earnResources", m_earnResources);
    v.Field("m_earnResourcesType", m_earnResourcesType);
    v.Field("m_earnResourcesCount", m_earnResourcesCount);
}

// Turns both canvases to face the camera each frame, since the character's own turning would
// otherwise carry them round. Without a camera they keep their last rotation.
void PlayerComponent::Update() {
    const CameraManager* cameras = CameraManager::Registered();
    const engine::MainCamera* camera = cameras ? cameras->GetCamera() : nullptr;
    if (!camera) return;
    const engine::Vec3 eye = camera->GetTransform().GetPosition();
    for (const auto& label : {m_canvas, m_canvas2})
        if (engine::GameObject* l = label.Get()) l->GetTransform().LookAt(eye);
}

void PlayerComponent::FixedUpdate() {
    Move();
}

const CampFireModel* PlayerComponent::CampFireRecord() const {
    return World().campFireRecord ? World().campFireRecord() : nullptr;
}

// Missing settings or a missing campfire record count as 0. With a settings speed of 5 and a bonus
// table of 0, 0.5, 1, level 1 gives 5.5; level 3 lies past the table's end and gives plain 5.
float PlayerComponent::SpeedFormula() const {
    const GameManager* manager = GameManager::Registered();
    const GameSettings* settings = manager ? manager->GetGameSettings() : nullptr;
    const CampFireModel* campFire = CampFireRecord();
    const float bonus = campFire ? PerLevel(campFire->PlayerSpeedPerUpgrade, campFire->Level) : 0.0f;
    return (settings ? settings->Speed : 0.0f) + bonus;
}

void PlayerComponent::Move() {
    if (!isCanWalk) return;
    engine::RigidBody* body = m_rigidbody.Get();
    const engine::Joystick* joystick = m_dynamicJoystick.Get();
    // Recomputed every step, so a campfire upgrade takes effect at once and a value written to
    // speed from elsewhere lasts only until here. That is why a hold has to live in m_speedHeld.
    speed = m_speedHeld ? 0.0f : SpeedFormula();
    const engine::Vec2 input = joystick ? joystick->Direction() : engine::Vec2(0.0f);
    // The stick's y becomes world z, and how far it is pushed scales the speed: input (0.6, 0.8)
    // at speed 5 gives (3, 0, 4). The vertical part is overwritten with 0 each step.
    const engine::Vec3 velocity(input.x * speed, 0.0f, input.y * speed);
    // Must come before the early return below, so that a released stick or a hold writes a zero
    // velocity and stops the body.
    if (body) body->SetVelocity(velocity);
    // A held character stands like one at rest: no turn towards a zero velocity.
    if ((input.x == 0.0f && input.y == 0.0f) || m_speedHeld) {
        SetBool(CommonTypes::PLAYER_RUN_ANIM, false);
        isRunning = false;
        return;
    }
    engine::Transform& t = GetTransform();
    // The target is one velocity ahead at the same height, so the character turns about the
    // vertical axis without tilting.
    t.LookAt(t.GetPosition() + velocity);
    SetBool(CommonTypes::PLAYER_RUN_ANIM, true);
    isRunning = true;
}

// The flag makes the hold last; setting speed as well lets readers see the new value before the
// next physics step.
void PlayerComponent::UpdateUpdateSpeed(bool value) {
    m_speedHeld = !value;
    speed = value ? SpeedFormula() : 0.0f;
}

void PlayerComponent::UpdateIsCanWalk(bool value) {
    isCanWalk = value;
    if (engine::Joystick* joystick = m_dynamicJoystick.Get()) joystick->SetEnabled(value);
}

void PlayerComponent::SetBool(const char* name, bool value) const {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

// The order decides who gets the contact: upgrade markers first, then building zones, then piles,
// then snow. Each hook returns true when it has taken the object, which ends the search.
void PlayerComponent::OnTriggerEnter(engine::Collider& collider) {
    engine::GameObject& other = collider.GetGameObject();
    if (other.CompareTag("UpgradeCanvas")) {
        if (TRUV::UpgradePanelCanvasComponent* marker =
                other.GetComponent<TRUV::UpgradePanelCanvasComponent>()) {
            UpgradePanelCanvasComponent = engine::HandleOf(*marker);
            marker->OpenModel();
        }
        return;
    }
    // Entering a building's zone starts its panel fill; entering a pile collects it.
    if (World().enterBuildingZone && World().enterBuildingZone(other)) return;
    if (World().enterPile && World().enterPile(*this, other)) return;
    if (other.CompareTag(CommonTypes::SNOW_AREA_TAG)) {
        Player* player = ThePlayer();
        // The flag limits the text and the camera tour to the first visit; the snow object below
        // is switched on at every entry.
        if (player && !player->ShowSnowArea) {
            CallHook(World().showSnowAreaCompleteText);
            player->SetTutorialFlag(&Player::ShowSnowArea);
            CallHook(World().showWaterTankCam);
        }
        SetActive(m_snowObject, true);
        return;
    }
    if (other.CompareTag(CommonTypes::AFTER_SNOW_OBJECT_TAG)) isAfterSnowCollider = true;
}

// Repeats for as long as the contact lasts, so what it calls must bear being called again while
// already under way; EarnSnow does so by allowing one grant at a time.
void PlayerComponent::OnTriggerStay(engine::Collider& collider) {
    engine::GameObject& other = collider.GetGameObject();
    // Tags first: the component lookup runs only for the contacts that need it.
    if (const std::optional<HarvestKind> kind = HarvestKindOf(other)) {
        if (HarvestNode* node = other.GetComponent<HarvestNode>()) HarvestContact(*node, *kind);
        // An object with a harvest tag ends here even if it carries no node.
        return;
    }
    if (other.CompareTag(CommonTypes::SNOW_AREA_TAG)) {
        if (engine::TrailRenderer* trail = m_trailRenderer.Get()) {
            trail->GetGameObject().SetActive(true);
            trail->SetEnabled(true);
        }
        EarnSnow();
    }
}

void PlayerComponent::OnTriggerExit(engine::Collider& collider) {
    engine::GameObject& other = collider.GetGameObject();
    if (other.CompareTag("UpgradeCanvas")) {
        if (TRUV::UpgradePanelCanvasComponent* marker =
                other.GetComponent<TRUV::UpgradePanelCanvasComponent>()) {
            UpgradePanelCanvasComponent.Reset();
            marker->CloseModel();
        }
    } else if (const std::optional<HarvestKind> kind = HarvestKindOf(other)) {
        StopHarvest(*kind);
    } else if (other.CompareTag(CommonTypes::AFTER_SNOW_OBJECT_TAG)) {
        isAfterSnowCollider = false;
        // The grant under way is not paid.
        if (earnSnowCancellation) earnSnowCancellation.Cancel();
    } else if (other.CompareTag(CommonTypes::SNOW_AREA_TAG)) {
        SetActive(m_snowObject, false);
    } else {
        // Reached only by objects that match none of the tags above, so the hook itself must tell
        // whether this was a building's zone.
        CallHook(World().leaveBuildingZone, other);
    }
    // Leaving any trigger, a tree or a pile too, closes the building panels.
    CallHook(World().closeAllCanvasGroup);
}

// Ends waiting tasks so that none resumes on a destroyed component.
void PlayerComponent::OnDestroy() {
    if (clearAfterSnowCollidersCancellation) clearAfterSnowCollidersCancellation.Cancel();
    if (earnSnowCancellation) earnSnowCancellation.Cancel();
}

// The names are matched as text against those the clips send, so renaming a method must leave its
// string unchanged.
bool PlayerComponent::ReceiveMessage(std::string_view method) {
    return engine::CallNamed(*this, method,
                             {{"EarnWood", &PlayerComponent::EarnWood},
                              {"EarnIron", &PlayerComponent::EarnIron},
                              {"EarnMine", &PlayerComponent::EarnMine}});
}

}  // namespace TRUV
