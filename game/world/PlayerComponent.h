#pragma once
// The character the player steers. Each physics step turns the on-screen joystick into a velocity
// on the ground plane; its trigger contacts drive most of the game: standing in a building's zone
// opens its panel, entering a pile collects it, standing still at a tree or rock starts the work
// animation (whose clips strike through EarnWood, EarnIron and EarnMine), and standing in the snow
// melts one water grant a second. While a camera tour holds it (UpdateUpdateSpeed(false)) the
// character stands, keeping its facing, whatever the joystick says.

#include "engine/content/TemplateRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Image;
class Joystick;
class Label;
class RigidBody;
class TrailRenderer;
}  // namespace engine

namespace TRUV {

class CampFireModel;
class HarvestNode;
class ShowResourcesItem;
class UpgradePanelCanvasComponent;

class PlayerComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerComponent)
public:
    // The three kinds of hand work: trees, iron rocks and coal rocks.
    enum class HarvestKind { WOOD, IRON, COAL };

    engine::Handle<TRUV::UpgradePanelCanvasComponent> UpgradePanelCanvasComponent;
    engine::Handle<HarvestNode> activeWorkSlot;
    bool isRunning = false;
    bool isAfterSnowCollider = false;
    float timeSinceLastColliderCreation = 0.0f;
    float colliderCreationInterval = 1.5f;
    engine::CancelSlot earnSnowCancellation{*this};
    engine::CancelSlot clearAfterSnowCollidersCancellation{*this};
    bool isCanWalk = true;
    float speed = 0.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;
    // The chop and dig clips' strikes.
    bool ReceiveMessage(std::string_view method) override;

    // The camera tour: false holds the character still, true lets it run again.
    void UpdateUpdateSpeed(bool value);
    // Sets isCanWalk and switches the joystick to match.
    void UpdateIsCanWalk(bool value);
    bool IsSpeedHeld() const { return m_speedHeld; }

    void WoodCutting();
    void IronDigging();
    void CoalMining();
    void EarnWood();
    void EarnIron();
    void EarnMine();
    void ShowEarnedResources();
    void ShowEarnedResourcesIron();
    void ShowEarnedResourcesCoal();
    // One water grant after a second in the snow, unless one is under way or it is cancelled.
    engine::Task<> EarnSnow();

    // The run speed the movement step uses: settings speed plus the campfire's level bonus.
    float SpeedFormula() const;
    // Hand earnings per strike and per snow grant, from the first building of each kind.
    float PerStrike(HarvestKind kind) const;
    int WaterPerGrant() const;

    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    engine::GameObject* GetEarnResources() const { return m_earnResources.Get(); }
    engine::Image* GetEarnResourcesType() const { return m_earnResourcesType.Get(); }
    engine::Label* GetEarnResourcesCount() const { return m_earnResourcesCount.Get(); }
    engine::Image* GetWoodIcon() const { return m_odunPNG.Get(); }
    engine::Image* GetCoalIcon() const { return m_coalPNG.Get(); }
    engine::Image* GetIronIcon() const { return m_ironPNG.Get(); }
    const std::string& GetWaterSprite() const { return m_waterPNG; }

private:
    // What differs between the kinds of hand work, one row each (PlayerHarvesting.cpp).
    struct HarvestRow;
    static const HarvestRow& RowOf(HarvestKind kind);
    // The kind of hand work whose tag `object` carries, if any.
    static std::optional<HarvestKind> HarvestKindOf(const engine::GameObject& object);

    void Move();
    void HarvestContact(HarvestNode& node, HarvestKind kind);
    void StartHarvest(HarvestKind kind);
    void StopHarvest(HarvestKind kind);
    void Strike(HarvestKind kind);
    void ShowEarned(HarvestKind kind);
    void SetBool(const char* name, bool value) const;
    const CampFireModel* CampFireRecord() const;

    engine::Handle<engine::Joystick> m_dynamicJoystick;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::RigidBody> m_rigidbody;
    engine::Handle<engine::TrailRenderer> m_trailRenderer;
    engine::Handle<engine::GameObject> m_afterSnowCollider;
    engine::Handle<engine::GameObject> m_baltaObject;
    engine::Handle<engine::GameObject> m_kazmaObject;
    engine::Handle<engine::GameObject> m_snowObject;
    engine::Handle<engine::GameObject> m_canvas;
    engine::Handle<engine::GameObject> m_canvas2;
    engine::TemplateOf<ShowResourcesItem> m_earnedResourceItem;
    engine::Handle<engine::Image> m_odunPNG;
    engine::Handle<engine::Image> m_coalPNG;
    engine::Handle<engine::Image> m_ironPNG;
    std::string m_waterPNG;
    engine::Handle<engine::GameObject> m_earnResources;
    engine::Handle<engine::Image> m_earnResourcesType;
    engine::Handle<engine::Label> m_earnResourcesCount;
    bool m_speedHeld = false;
};

}  // namespace TRUV
