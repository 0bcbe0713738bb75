/*
 * Runs a worker at its building: its look, its job animation, its pay-outs and the snow patrol.
 * SetOwner and SetWorkSlot store the building and the slot that Initialize and StartJob read, so
 * they have to come first. m_workerType decides which of the building fields counts as the owner.
 * After that, named messages trigger the wood, iron and coal pay-outs, trigger contacts drive the
 * chopping and the snow payment, and Update keeps the patrol going. Two cancellation slots see to
 * it that one payment and one patrol run at a time.
 */
#include "game/villagers/WorkerComponent.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/content/Instantiate.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingKinds.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/MeshComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/villagers/VillagerBuildingKinds.h"
#include "game/world/PerLevel.h"
#include "game/world/ShowResourcesItem.h"

#include <charconv>
#include <exception>
#include <string>

namespace TRUV {

namespace {

const LevelComponent* Registry() {
    const GameManager* manager = GameManager::Registered();
    // Null while no manager is registered; the callers then skip what depends on the level.
    return manager ? manager->GetLevelComponent() : nullptr;
}

template <class B>
B* FirstOf(const std::vector<engine::Handle<B>>& list) {
    return list.empty() ? nullptr : list.front().Get();
}

// The first water tank of the registry that has been sold.
const WaterTankComponent* FirstSoldWaterTank() {
    const LevelComponent* level = Registry();
    if (!level) return nullptr;
    for (const auto& handle : level->GetAllWaterTankComponents())
        if (const WaterTankComponent* tank = handle.Get();
            tank && tank->HasRecord() && tank->GetWaterTankModel().IsSold)
            return tank;
    return nullptr;
}

std::string ShortestText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

// The building handles and the work slot are not among these fields; they are set by code through
// the setters below.
void WorkerComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_coalPNG", m_coalPNG);
    v.Field("m_ironPNG", m_ironPNG);
    v.Field("Controllers", Controllers);
    // Each look is read now, so a bad controller stops the load rather than a worker's start.
    if (v.IsReading())
        for (const engine::ControllerRef& controller : Controllers)
            if (!controller.IsNone()) engine::ControllerLibrary::Load(controller.Path());
    v.Field("m_workerType", m_workerType);
    v.Field("m_navmeshAgent", m_navmeshAgent);
    v.Field("m_animator", m_animator);
    v.Field("m_trailRenderer", m_trailRenderer);
    v.Field("m_canvas", m_canvas);
    v.Field("m_earnedResourceItem", m_earnedResourceItem);
    v.Field("m_snowParticle", m_snowParticle);
}

void WorkerComponent::SetOwner(BuildComponent& building) {
    // A kind without workers has no setOwner and is passed over without an effect, while a type
    // with no row at all throws in VillagerKindOf.
    if (const auto set = VillagerKindOf(building.GetBuildType()).setOwner) set(*this, building);
}

void WorkerComponent::SetWorkSlot(WorkSlot& slot) {
    workSlot = engine::HandleOf(slot);
}
// This and the other building setters are the functions named in the kind table's setOwner column.
// Each must fill the same field that its row's owner column reads, or GetOwner would not find the
// building. They keep handles and not pointers, so a destroyed building reads as null.
void WorkerComponent::SetWoodFactoryComponent(WoodFactoryComponent& b) {
    woodFactoryComponent = engine::HandleOf(b);
}
void WorkerComponent::SetIronFactoryComponent(IronFactoryComponent& b) {
    ironFactoryComponent = engine::HandleOf(b);
}
void WorkerComponent::SetCoalMineComponent(CoalMineComponent& b) {
    coalMineComponent = engine::HandleOf(b);
}
void WorkerComponent::SetWaterTankComponent(WaterTankComponent& b) {
    waterTankComponent = engine::HandleOf(b);
}
void WorkerComponent::SetHospitalComponent(HospitalComponent& b) {
    hospitalComponent = engine::HandleOf(b);
}
void WorkerComponent::SetDiningHallComponent(DiningHallComponent& b) {
    diningHallComponent = engine::HandleOf(b);
}

// The choice goes by m_workerType and not by which field happens to be filled. The result is null
// for NONE, for a kind without an owner column and for a building not set or gone.
BuildComponent* WorkerComponent::GetOwner() const {
    const VillagerBuildingKind* kind = VillagerKindOfWorker(m_workerType);
    return kind && kind->owner ? kind->owner(*this) : nullptr;
}

int WorkerComponent::OwnerLevel() const {
    const BuildComponent* owner = GetOwner();
    // Without an owner or its record the level counts as 0, which is then the level the speed
    // tables are read at.
    return owner && owner->HasRecord() ? *owner->Record().Level : 0;
}

void WorkerComponent::SetBool(const char* name, bool value) const {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

void WorkerComponent::SetFloat(const char* name, float value) const {
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(name, value);
}

void WorkerComponent::Initialize() {
    // The look is picked first, so that StartJob sets its animator values on the controller the
    // worker keeps.
    RandomAnimation();
    StartJob();
    if (const VillagerBuildingKind* kind = VillagerKindOfWorker(m_workerType);
        kind && kind->job.canvasFacesSlot)
        if (const WorkSlot* slot = workSlot.Get())
            if (engine::GameObject* canvas = m_canvas.Get())
                canvas->GetTransform().SetLocalEulerAngles(engine::Vec3(0.0f, slot->CanvasYRotate, 0.0f));
}

void WorkerComponent::RandomAnimation() {
    engine::Animator* animator = m_animator.Get();
    if (!animator || Controllers.empty()) return;
    // With three controllers the call is Range(0, 3) and the index must be 0, 1 or 2, so this
    // counts on the upper bound being left out.
    const engine::ControllerRef& pick =
        Controllers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(Controllers.size())))];
    // An empty entry in the list is a valid pick and leaves the animator's present controller.
    if (!pick.IsNone()) animator->SetController(pick.Path());
}

void WorkerComponent::StartJob() {
    const VillagerBuildingKind* kind = VillagerKindOfWorker(m_workerType);
    const BuildComponent* owner = GetOwner();
    // The job furniture is looked for in the building's current variant, so without one there is
    // no job to start.
    const MeshComponent* variant = owner ? owner->GetRelatedMeshComponent() : nullptr;
    if (!kind || !variant) return;
    const EFurnitureSpecificType wanted = KindOf(kind->type).jobFurniture;
    // The first piece of the wanted type is taken. The class is written with its namespace because
    // the member of the same name hides it here.
    for (const auto& piece : variant->GetAllFurnitureComponents())
        if (const TRUV::FurnitureComponent* p = piece.Get(); p && p->GetFurnitureType() == wanted) {
            FurnitureComponent = piece;
            break;
        }
    // Without its furniture the worker stands idle at its slot.
    if (FurnitureComponent.IsNone()) return;
    const WorkerJob& job = kind->job;
    if (job.leavesWorkPlace) GetTransform().SetParent(nullptr, true);
    if (job.animation) SetBool(job.animation, true);
    // job.speed needs no test of its own, because CheckVillagerBuildingKinds demands it wherever a
    // parameter is named. The owner cannot be null either, since the variant came from it.
    if (job.speedParameter) SetFloat(job.speedParameter, job.speed(*owner, OwnerLevel()));
}

// Matches the method name exactly, and answers false for an unknown one so that the sender can
// tell it was not handled.
bool WorkerComponent::ReceiveMessage(std::string_view method) {
    if (method == "EarnWood") {
        EarnWood();
    } else if (method == "EarnIron") {
        EarnIron();
    } else if (method == "EarnMine") {
        EarnMine();
    } else {
        return false;
    }
    return true;
}

void WorkerComponent::EarnWood() const {
    const LevelComponent* level = Registry();
    const WoodFactoryComponent* first = level ? FirstOf(level->GetAllWoodFactoryComponents()) : nullptr;
    // The upgrade state is read from the level's first wood factory, not from the worker's own.
    // While it is active the chop neither damages the tree nor pays wood.
    if (first && first->HasRecord() && first->GetWoodFactoryModel().IsUpgradeStateActive) return;
    if (WorkSlot* slot = workSlot.Get()) slot->TakeDamage();
    EventService::Dispatch(CreateWoodEvent(woodFactoryComponent.Get()));
}

void WorkerComponent::EarnIron() {
    // Sent before the checks below, so the iron event goes out even when there is no record to
    // take the pop-up's number from.
    EventService::Dispatch(CreateIronEvent(ironFactoryComponent.Get()));
    const LevelComponent* level = Registry();
    const IronFactoryComponent* first = level ? FirstOf(level->GetAllIronFactoryComponents()) : nullptr;
    if (!first || !first->HasRecord()) return;
    const IronFactoryModel& record = first->GetIronFactoryModel();
    // The number shown comes from the first iron factory's table at that factory's level; the
    // pop-up itself pays nothing.
    ShowEarnedResources(m_ironPNG, PerLevel(record.EarnWoodMultiplierForPlayer, record.Level));
}

void WorkerComponent::EarnMine() {
    // Same order as in EarnIron: the event first, then a pop-up that may be left out.
    EventService::Dispatch(CreateCoalEvent(coalMineComponent.Get()));
    const LevelComponent* level = Registry();
    const CoalMineComponent* first = level ? FirstOf(level->GetAllCoalMineComponents()) : nullptr;
    if (!first || !first->HasRecord()) return;
    const CoalMineModel& record = first->GetCoalMineModel();
    ShowEarnedResources(m_coalPNG, PerLevel(record.EarnWoodMultiplierForPlayer, record.Level));
}

void WorkerComponent::ShowEarnedResources(const engine::Handle<engine::Image>& icon, float amount) {
    engine::GameObject* canvas = m_canvas.Get();
    // Without an item to copy or a canvas to hold it, the pop-up is skipped.
    if (m_earnedResourceItem.IsNone() || !canvas) return;
    ShowResourcesItem* item = engine::Instantiate(m_earnedResourceItem, &canvas->GetTransform());
    if (!item) return;
    // If either picture is missing, the item keeps the sprite it was made with.
    if (engine::Image* image = item->ResourceIcon.Get(); image && icon.Get())
        image->SetSprite(icon.Get()->GetSprite());
    if (engine::Label* label = item->ResourceCount.Get()) label->SetText(ShortestText(amount));
    // The end of the tween comes a second later, when the item may already be gone along with its
    // canvas. The callback therefore holds a handle and checks it, where a plain pointer could
    // dangle.
    engine::Handle<engine::GameObject> popUp = engine::HandleOf(item->GetGameObject());
    engine::Sequence sequence;
    // The target is local to the canvas: the item moves to half a unit above its origin in one
    // second.
    sequence.Append(engine::LocalMoveTween(item->GetTransform(), engine::Vec3(0.0f, 0.5f, 0.0f), 1.0f)
                        .SetEase(engine::Ease::IN_OUT_SINE));
    sequence.OnComplete([popUp] {
        if (engine::GameObject* p = popUp.Get()) p->GetScene().Destroy(p);
    });
    sequence.Play();
}

// May run many times during one contact, so both branches bear repeating: WoodAtSlot sets the
// animator by the present state, and EarnSnow returns at once while a payment is running.
void WorkerComponent::OnTriggerStay(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (object.CompareTag(CommonTypes::WOOD_TAG)) {
        // The touched object has to carry a WorkSlot, but WoodAtSlot then judges the worker's
        // assigned slot.
        if (m_workerType == EWorkerType::WOOD && object.GetComponent<WorkSlot>() && !workSlot.IsNone())
            WoodAtSlot();
        return;
    }
    if (object.CompareTag(CommonTypes::SNOW_AREA_TAG)) {
        if (engine::TrailRenderer* trail = m_trailRenderer.Get()) {
            // The object and the renderer have separate switches, and the trail needs both on.
            trail->GetGameObject().SetActive(true);
            trail->SetEnabled(true);
        }
        // Started and not waited for; the payment goes on by itself after this call.
        EarnSnow();
    }
}

void WorkerComponent::OnTriggerExit(engine::Collider& other) {
    if (m_workerType != EWorkerType::SNOW || !other.GetGameObject().CompareTag(CommonTypes::SNOW_AREA_TAG))
        return;
    // Hides the snow effect and nothing more: a payment already running is not cancelled by
    // leaving the area.
    if (engine::ParticleSystem* particle = m_snowParticle.Get()) particle->GetGameObject().SetActive(false);
}

// A full pile or a felled tree stops the chopping; otherwise it goes on at the lumberjack's
// current speed.
void WorkerComponent::WoodAtSlot() {
    const WoodFactoryComponent* lumberjack = woodFactoryComponent.Get();
    const WorkSlot* slot = workSlot.Get();
    if (!lumberjack || !slot) return;
    if (lumberjack->AllPiecesOpen() || slot->IsDone()) {
        SetBool(CommonTypes::WORKER_WOOD_CUTTING_ANIM, false);
        return;
    }
    SetBool(CommonTypes::WORKER_WOOD_CUTTING_ANIM, true);
    // Read again at each call, so a level gained while the lumberjack works changes its speed
    // without another StartJob.
    SetFloat(CommonTypes::WOOD_WORKER_SPEED,
             PerLevel(lumberjack->GetWoodFactoryModel().ChoppingWoodSpeed, OwnerLevel()));
}

// The slot reads as true while a patrol runs, so a new one starts on the first frame after the
// last has ended, its rest included.
void WorkerComponent::Update() {
    if (m_workerType == EWorkerType::SNOW && !waterTankComponent.IsNone() && !snowWorkerCancellation)
        SnowWorker();
}

engine::Task<> WorkerComponent::EarnSnow() {
    WaterTankComponent* tank = waterTankComponent.Get();
    if (!tank || m_workerType != EWorkerType::SNOW) co_return;
    // TryBegin gives an empty run when one is already going. The run object frees the slot when it
    // goes out of scope, on whichever path the coroutine ends.
    engine::SlotRun run = earnSnowCancellation.TryBegin();
    if (!run) co_return;
    try {
        if (engine::ParticleSystem* particle = m_snowParticle.Get())
            particle->GetGameObject().SetActive(true);
        // The event for the worker's own tank goes out at the start of the period, and the
        // player's water is added after the wait.
        EventService::Dispatch(CreateWaterEvent(tank));
        co_await engine::WaitSeconds(SNOW_PAY_SECONDS, run.Token());
        // Looked up after the wait, since tanks, manager and player may have changed during it.
        // The amount follows the level of the first sold tank, which need not be this worker's
        // own.
        const WaterTankComponent* first = FirstSoldWaterTank();
        GameManager* manager = GameManager::Registered();
        Player* player = manager ? manager->GetPlayer() : nullptr;
        if (first && player) {
            const WaterTankModel& record = first->GetWaterTankModel();
            player->IncreaseWater(static_cast<float>(PerLevel(record.EarnWaterCountPerLevel, record.Level)));
        }
    } catch (const engine::OperationCanceled&) {
        // Cancellation is passed on, so that the task ends as cancelled and is not logged below as
        // a failed payment.
        throw;
    } catch (const std::exception& e) {
        // The run's end clears the mark all the same, so the next step in the snow tries again.
        engine::Log::Error(std::string("a snow worker's payment failed: ") + e.what());
    }
}

engine::Task<> WorkerComponent::SnowWorker() {
    if (m_workerType != EWorkerType::SNOW || waterTankComponent.IsNone()) co_return;
    // Repeats Update's test where it counts: whoever calls this, a second patrol cannot begin
    // beside the first.
    engine::SlotRun run = snowWorkerCancellation.TryBegin();
    if (!run) co_return;
    try {
        isDone = false;
        SetBool("isWalk", true);
        // Starts at 1 because slot 0 is where the worker returns at the end. With four slots it
        // visits 1, 2 and 3 and then goes back to 0; with one slot or none the loop ends at once.
        for (size_t i = 1;; ++i) {
            // Tank and list size are read anew in each round, because the tank may be destroyed
            // during the wait. A missing slot sets no new destination but still takes its wait.
            const WaterTankComponent* tank = waterTankComponent.Get();
            if (!tank || i >= tank->GetAllWorkSlots().size()) break;
            if (const WorkSlot* slot = tank->GetAllWorkSlots()[i].Get())
                if (engine::NavAgent* agent = m_navmeshAgent.Get())
                    agent->SetDestination(slot->GetTransform().GetPosition());
            // The wait does not depend on arrival.
            co_await engine::WaitSeconds(
                PerLevel(tank->GetWaterTankModel().MeltSnowSpeed, tank->GetWaterTankModel().Level),
                run.Token());
        }
        // Marks the way back and the rest; the flag is false while the worker goes round the
        // slots.
        isDone = true;
        if (const WaterTankComponent* tank = waterTankComponent.Get();
            tank && !tank->GetAllWorkSlots().empty())
            if (const WorkSlot* first = tank->GetAllWorkSlots()[0].Get())
                if (engine::NavAgent* agent = m_navmeshAgent.Get())
                    agent->SetDestination(first->GetTransform().GetPosition());
        // The walking animation stays on for the return and is turned off for the rest.
        co_await engine::WaitSeconds(SNOW_RETURN_SECONDS, run.Token());
        SetBool("isWalk", false);
        // The rest belongs to the run, which keeps Update from starting the next pass before it is
        // over.
        co_await engine::WaitSeconds(SNOW_REST_SECONDS, run.Token());
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        // The mark clears with the run, so the next frame starts a new pass.
        engine::Log::Error(std::string("a snow worker's patrol failed: ") + e.what());
    }
    // Reached after a full pass and after a logged failure, but not after a cancellation, which
    // has left by the rethrow above.
    isDone = false;
}

}  // namespace TRUV
