#pragma once
// A worker: placed by its building on one of the building's work slots, it plays its job's
// animation at the building's job furniture. The chop and dig clips strike through EarnWood,
// EarnIron and EarnMine, each raising its resource's piece-created event for the piles. A snow
// worker instead patrols the water tank's slots and, while in the snow, raises a water piece and
// pays the player one portion every 2 s. Doctors and cooks only stand and animate. Workers are
// never saved: their building re-creates them from its worker count.

#include "engine/anim/ControllerRef.h"
#include "engine/content/TemplateRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"
#include "game/core/Enums.h"

#include <vector>

namespace engine {
class Animator;
class Image;
class NavAgent;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace TRUV {

class BuildComponent;
class CoalMineComponent;
class DiningHallComponent;
class FurnitureComponent;
class HospitalComponent;
class IronFactoryComponent;
class ShowResourcesItem;
class WaterTankComponent;
class WoodFactoryComponent;
class WorkSlot;

class WorkerComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(WorkerComponent)
public:
    static constexpr float SNOW_PAY_SECONDS = 2.0f;
    static constexpr float SNOW_RETURN_SECONDS = 3.0f;
    static constexpr float SNOW_REST_SECONDS = 2.0f;

    engine::Handle<TRUV::FurnitureComponent> FurnitureComponent;
    EWorkerType m_workerType = EWorkerType::NONE;
    engine::Handle<WoodFactoryComponent> woodFactoryComponent;
    engine::Handle<IronFactoryComponent> ironFactoryComponent;
    engine::Handle<CoalMineComponent> coalMineComponent;
    engine::Handle<WaterTankComponent> waterTankComponent;
    engine::Handle<HospitalComponent> hospitalComponent;
    engine::Handle<DiningHallComponent> diningHallComponent;
    engine::Handle<WorkSlot> workSlot;
    bool isDone = false;
    engine::CancelSlot snowWorkerCancellation{*this};
    engine::CancelSlot earnSnowCancellation{*this};

    void VisitFields(engine::FieldVisitor& v) override;
    // The snow worker starts its next patrol.
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool ReceiveMessage(std::string_view method) override;

    // Called by the building once type, building and slot are set: a random look, then the job
    // animation at the job furniture, if the building's current variant has one.
    void Initialize();
    // Sets the building field of the building's kind.
    void SetOwner(BuildComponent& building);
    void SetWorkSlot(WorkSlot& slot);
    void SetWorkerType(EWorkerType type) { m_workerType = type; }
    void SetWoodFactoryComponent(WoodFactoryComponent& b);
    void SetIronFactoryComponent(IronFactoryComponent& b);
    void SetCoalMineComponent(CoalMineComponent& b);
    void SetWaterTankComponent(WaterTankComponent& b);
    void SetHospitalComponent(HospitalComponent& b);
    void SetDiningHallComponent(DiningHallComponent& b);

    // The clips' strikes.
    void EarnWood() const;
    void EarnIron();
    void EarnMine();
    // One water piece and, 2 s later, one portion of water; one at a time.
    engine::Task<> EarnSnow();
    // One pass along the tank's slots and back to the first; one at a time.
    engine::Task<> SnowWorker();

    BuildComponent* GetOwner() const;
    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    engine::NavAgent* GetAgent() const { return m_navmeshAgent.Get(); }
    WorkSlot* GetWorkSlot() const { return workSlot.Get(); }

private:
    void RandomAnimation();
    void StartJob();
    void WoodAtSlot();
    void ShowEarnedResources(const engine::Handle<engine::Image>& icon, float amount);
    void SetBool(const char* name, bool value) const;
    void SetFloat(const char* name, float value) const;
    int OwnerLevel() const;

    engine::Handle<engine::Image> m_coalPNG;
    engine::Handle<engine::Image> m_ironPNG;
    std::vector<engine::ControllerRef> Controllers;
    engine::Handle<engine::NavAgent> m_navmeshAgent;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::TrailRenderer> m_trailRenderer;
    engine::Handle<engine::GameObject> m_canvas;
    engine::TemplateOf<ShowResourcesItem> m_earnedResourceItem;
    engine::Handle<engine::ParticleSystem> m_snowParticle;
};

}  // namespace TRUV
