// The four visits: the start that claims the place and sends the villager, and the timed
// sequence its arrival starts. Every visit ends by releasing its place, clearing its flag,
// saving, and starting a new trip.

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/DiningHallTableSlot.h"
#include "game/villagers/DiningHallTakeCookSlot.h"
#include "game/villagers/HospitalBedSlot.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/PlaceFurniture.h"
#include "game/villagers/RefugeBedComponet.h"
#include "game/villagers/VillagerHooks.h"
#include "game/villagers/WaterTakeSlot.h"

#include <algorithm>

namespace TRUV {
namespace {

// Gives null when the object is gone, so callers can fall back to the place's own transform or
// skip the step.
engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? &o->GetTransform() : nullptr;
}

// Copies local values only, so the two transforms coincide in the world only when they have the
// same parent. That is why the visits reparent the villager before they copy a pose.
void CopyLocalPose(engine::Transform& to, const engine::Transform& from) {
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
}

// Drops the height, so that lengths taken from the result are distances on the ground.
engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0.0f;
    return v;
}

// Where a villager waits for its soup: where it came into the cook point's trigger, or, when
// someone already waits there, a place further out on the same side, past the last of them, so
// that the waiting villagers stand in a line instead of in one another. A waiting villager's
// destination is the spot it holds; one that has its soup is bound for its seat and is left out.
engine::Vec3 QueueSpot(const HumanComponent& self, const DiningHallTakeCookSlot& cook,
                       float stoppingDistance) {
    constexpr float SPACING = 0.7f;
    constexpr float NEAR_POINT = 2.5f;
    constexpr int LONGEST_LINE = 8;
    const engine::Vec3 here = self.GetTransform().GetPosition();
    GameManager* manager = GameManager::Registered();
    // Without the manager there is no list of other villagers to queue behind, so the villager
    // waits where it stands.
    if (!manager) return here;
    const engine::Vec3 centre = cook.GetTransform().GetPosition();
    const engine::Vec3 out = Flat(here - centre);
    // A villager standing on the centre has no direction of its own, and normalizing a zero vector
    // would give invalid numbers, so a fixed direction is used below a length of 0.001.
    const engine::Vec3 back = glm::length(out) > 1e-3f ? glm::normalize(out) : -engine::VEC3_FORWARD;
    engine::Vec3 spot = here;
    // Each pass moves the spot outward past a villager that holds it, then tests the new spot
    // against everyone again. The bound ends the search after eight moves, and the last spot is
    // then used even if it is taken.
    for (int n = 0; n < LONGEST_LINE; ++n) {
        const engine::Vec3* blocker = nullptr;
        for (const auto& handle : manager->GetHumanComponents()) {
            const HumanComponent* other = handle.Get();
            const engine::NavAgent* agent = other ? other->GetAgent() : nullptr;
            if (!agent || other == &self || !other->IsTakeSoup() || other->GetCurrentTakeCookSlot() != &cook)
                continue;
            const engine::Vec3& held = agent->GetDestination();
            // isTakeSoup stays true until the meal ends, so a villager carrying its soup still
            // passes the test above. It is its destination, the seat, that leaves it out here,
            // when that lies 2.5 or more from the cook point.
            if (glm::length(Flat(held - centre)) < NEAR_POINT && glm::length(Flat(held - spot)) < SPACING)
                blocker = &held;
        }
        if (!blocker) break;
        // The agent stops short of its goal by its stopping distance, and it comes from the pot's side.
        spot = centre + back * (glm::length(Flat(*blocker - centre)) + SPACING + stoppingDistance);
        // The sum above starts from the cook point's height, so the villager's own height is put
        // back.
        spot.y = here.y;
    }
    return spot;
}

}  // namespace

// ---------------------------------------------------------------- bunk

void HumanComponent::GoBedForSleep() {
    // Needs the bed and the hut that FindEmptyBed stored; if either is gone, nothing is claimed
    // and no destination is set. The bunk is claimed before the walk, so it is held for the whole
    // way.
    RefugeBedComponet* bed = currentRefugeBedComponet.Get();
    RefugeComponent* hut = targetRefugeComponent.Get();
    if (!bed || !hut) return;
    SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    bed->HumanComponent.Claim(engine::HandleOf(*this));
    // OnShownByHut reads this to tell a villager still on its way from one whose sleep sequence
    // has begun.
    bunkSequenceStarted = false;
    ReparentUnder(hut->GetBedSlotsParent());
    engine::Transform* point = TransformOf(bed->WalkPoint);
    // A bed without a walk point is approached at its own position.
    if (engine::NavAgent* agent = m_navmeshAgent.Get())
        agent->SetDestination(point ? point->GetPosition() : bed->GetTransform().GetPosition());
}

// Runs for 0.45 + 1 + 30 = 31.45 seconds before the bunk is released. The bed comes as a handle
// because it can be destroyed during the waits.
engine::Routine HumanComponent::BunkSequence(engine::Handle<RefugeBedComponet> bed) {
    co_await engine::WaitSeconds(0.45f);
    CallHook(VillagerHooks().showHastaCount);
    // The agent is switched off before the pose is copied, since an enabled agent drives the
    // transform and would pull the villager off the bunk.
    SetAgentEnabled(false);
    SetBool(CommonTypes::HUMAN_RUN_ANIM, false);
    RefugeBedComponet* place = bed.Get();
    engine::Transform* point = place ? TransformOf(place->WalkPoint) : nullptr;
    if (point) CopyLocalPose(GetTransform(), *point);
    // Read once and kept across the waits, so the finish trigger matches the start trigger even if
    // the bed is gone by then.
    const bool up = place && place->IsUp;
    co_await engine::WaitSeconds(1.0f);
    SetTrigger(up ? CommonTypes::UP_RANZA_START_SLEEP : CommonTypes::DOWN_RANZA_START_SLEEP);
    co_await engine::WaitSeconds(30.0f);
    SetTrigger(up ? CommonTypes::UP_RANZA_FINISH_SLEEP : CommonTypes::DOWN_RANZA_FINISH_SLEEP);
    CallHook(VillagerHooks().showHastaCount);
    ReleaseBunk();
    HumanModel& m = *m_humanModel;
    // A full sleep clears all four needs, while the other visits clear only their own.
    m.IsSick = m.IsEat = m.IsSleep = m.IsBuyWater = false;
    SaveData();
    WalkAgain();
}

// Undoes what FindEmptyBed, GoBedForSleep and BunkSequence set up, for both a finished sleep and
// one cut short by hiding. A hut or bed that is gone is skipped. The two handles are reset last
// because the steps before them still read them.
void HumanComponent::ReleaseBunk() {
    if (RefugeComponent* hut = targetRefugeComponent.Get()) {
        auto& sleepers = hut->GetActiveHumanComponents();
        const engine::Handle<HumanComponent> self = engine::HandleOf(*this);
        // Removes every entry equal to this villager and changes nothing when it is not listed.
        sleepers.erase(std::remove(sleepers.begin(), sleepers.end(), self), sleepers.end());
    }
    SetAgentEnabled(true);
    if (RefugeBedComponet* bed = currentRefugeBedComponet.Get()) bed->HumanComponent.Release(*this);
    currentRefugeBedComponet.Reset();
    targetRefugeComponent.Reset();
    bunkSequenceStarted = false;
}

void HumanComponent::MarkHiddenByHut() {
    // Only a villager that needs sleep or holds a bunk is marked; for others the hiding leaves no
    // sleep visit to give up.
    if (m_humanModel->IsSleep || currentRefugeBedComponet) hiddenInBunk = true;
}

void HumanComponent::OnShownByHut() {
    // The hiding stopped the bunk sequence where it was; the visit is given up rather than left
    // frozen with its flag and its bunk.
    hiddenInBunk = false;
    if (!m_humanModel->IsSleep && !currentRefugeBedComponet) return;
    // A villager hidden while still walking to its bunk has no sleep animation to end, so no
    // trigger is sent. If the bed is gone, the lower bunk's trigger is used.
    if (bunkSequenceStarted) {
        const RefugeBedComponet* bed = currentRefugeBedComponet.Get();
        SetTrigger(bed && bed->IsUp ? CommonTypes::UP_RANZA_FINISH_SLEEP
                                    : CommonTypes::DOWN_RANZA_FINISH_SLEEP);
    }
    ReleaseBunk();
    // Only the sleep need is dropped, because the sleep was not completed; the other three flags
    // keep their values, unlike at the end of BunkSequence.
    m_humanModel->IsSleep = false;
    SaveData();
    WalkAgain();
}

// ---------------------------------------------------------------- dining hall

void HumanComponent::GoDiningHallForEat() {
    // The seat is claimed first and a cook point is looked for afterwards, so a villager fetches
    // soup only when it has somewhere to eat it. If no cook point has soup ready, AbandonMeal
    // gives the seat back.
    DiningHallTableSlot* seat = currentTableSlot.Get();
    DiningHallComponent* hall = targetDiningHallComponent.Get();
    if (!seat || !hall) return;
    SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    seat->HumanComponent.Claim(engine::HandleOf(*this));
    // Cleared first, so that a cook point left from an earlier meal is not taken for a ready one
    // when the loop finds none.
    currentTakeCookSlot.Reset();
    for (const auto& handle : hall->CookSlots)
        if (DiningHallTakeCookSlot* cook = handle.Get(); cook && cook->IsCookReady) {
            currentTakeCookSlot = handle;
            break;
        }
    DiningHallTakeCookSlot* cook = currentTakeCookSlot.Get();
    if (!cook) return AbandonMeal();
    ReparentUnder(&cook->GetTransform());
    if (engine::NavAgent* agent = m_navmeshAgent.Get())
        agent->SetDestination(cook->GetTransform().GetPosition());
    // Reached only once a cook point is found, so a meal abandoned above earns nothing.
    hall->EarnDiamond();
}

// Ends a meal that cannot go on, from GoDiningHallForEat when no soup is ready and from
// SoupSequence when the seat is gone. The seat is freed before GiveUp starts a new trip.
void HumanComponent::AbandonMeal() {
    if (DiningHallTableSlot* seat = currentTableSlot.Get()) seat->HumanComponent.Release(*this);
    currentTableSlot.Reset();
    if (LevelComponent* level = Level()) ReparentUnder(level->GetHumanComponentParent());
    GiveUp(HumanNeed::EAT);
}

engine::Routine HumanComponent::SoupSequence(engine::Handle<DiningHallTakeCookSlot> cook) {
    // Set before the first wait, so other villagers arriving at this cook point count this one in
    // QueueSpot. On the normal path it stays set until SeatSequence ends.
    isTakeSoup = true;
    if (engine::NavAgent* agent = m_navmeshAgent.Get()) {
        const DiningHallTakeCookSlot* c = cook.Get();
        // With the cook point gone, the villager's own position becomes the goal and it stays
        // where it is.
        agent->SetDestination(c ? QueueSpot(*this, *c, agent->GetStoppingDistance())
                                : GetTransform().GetPosition());
    }
    SetFloat("speed", 0.0f);
    GetTransform().SetLocalRotation(engine::QuatIdentity());
    // The time depends on the level of the cook point's furniture and is read once, before the
    // wait, so an upgrade during the wait does not shorten it. It stays 0 when the cook point or
    // its hall is gone.
    float takeTime = 0.0f;
    if (DiningHallTakeCookSlot* c = cook.Get())
        if (DiningHallComponent* hall = c->DiningHallComponent.Get())
            takeTime = PerLevelAt(hall->GetDiningHallModel().TakeCookTime,
                                  FurnitureLevelOf(c->MainFurnitureComponent));
    co_await engine::WaitSeconds(takeTime);
    SetTrigger(CommonTypes::GET_SOUP);
    co_await engine::WaitSeconds(0.5f);
    // Looked up again because the cook point can disappear during the two waits.
    if (DiningHallTakeCookSlot* c = cook.Get()) c->TakeSoup();
    SetFloat("speed", 1.0f);
    SetBool(CommonTypes::HUMAN_RUN_ANIM, false);
    SetBool(CommonTypes::WALK_WITH_SOUP, true);
    DiningHallTableSlot* seat = currentTableSlot.Get();
    // A seat gone meanwhile (its hall destroyed): the meal ends here.
    if (!seat) {
        SetBool(CommonTypes::WALK_WITH_SOUP, false);
        // No SeatSequence follows on this path, so the mark has to be cleared here.
        isTakeSoup = false;
        AbandonMeal();
        co_return;
    }
    // Makes the villager a sibling of the seat, so that the local pose SeatSequence copies puts it
    // exactly on the seat.
    ReparentUnder(seat->GetTransform().GetParent());
    if (engine::NavAgent* agent = m_navmeshAgent.Get())
        agent->SetDestination(seat->GetTransform().GetPosition());
}

engine::Routine HumanComponent::SeatSequence(engine::Handle<DiningHallTableSlot> seat) {
    // The agent is only stopped here, not switched off as in the other visits, and is set going
    // again before WalkAgain. Left stopped, it would not walk to the next destination.
    if (engine::NavAgent* agent = m_navmeshAgent.Get()) agent->SetStopped(true);
    co_await engine::WaitSeconds(0.35f);
    if (DiningHallTableSlot* s = seat.Get()) CopyLocalPose(GetTransform(), s->GetTransform());
    co_await engine::WaitSeconds(0.15f);
    SetBool(CommonTypes::WALK_WITH_SOUP, false);
    SetTrigger(CommonTypes::START_DRINK_SOUP);
    // Stays 0 when the seat or its hall is gone, so the meal then ends without a further pause for
    // eating.
    float eatTime = 0.0f;
    if (DiningHallTableSlot* s = seat.Get())
        if (DiningHallComponent* hall = s->DiningHallComponent.Get())
            eatTime =
                PerLevelAt(hall->GetDiningHallModel().EatTime, FurnitureLevelOf(s->MainFurnitureComponent));
    co_await engine::WaitSeconds(eatTime);
    SetTrigger(CommonTypes::STOP_DRINK_SOUP);
    engine::Log::Info("villager " + std::to_string(m_humanModel->ID) + " ate at the dining hall");
    if (LevelComponent* level = Level()) ReparentUnder(level->GetHumanComponentParent());
    // Cleared before SaveData, so the stored record does not send a fed villager to eat again.
    m_humanModel->IsEat = false;
    if (DiningHallTableSlot* s = seat.Get()) s->HumanComponent.Release(*this);
    currentTableSlot.Reset();
    SaveData();
    if (engine::NavAgent* agent = m_navmeshAgent.Get()) agent->SetStopped(false);
    isTakeSoup = false;
    WalkAgain();
}

// ---------------------------------------------------------------- hospital

void HumanComponent::GoHospital() {
    // Claims the bed and sends the villager to its walk point, or to the bed itself when it has
    // none. The hospital earns at this start, not when the healing ends.
    HospitalBedSlot* bed = currentHospitalBedSlot.Get();
    HospitalComponent* hospital = targetHospitalComponent.Get();
    if (!bed || !hospital) return;
    SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    bed->HumanComponent.Claim(engine::HandleOf(*this));
    ReparentUnder(bed->GetTransform().GetParent());
    engine::Transform* point = TransformOf(bed->WalkPoint);
    if (engine::NavAgent* agent = m_navmeshAgent.Get())
        agent->SetDestination(point ? point->GetPosition() : bed->GetTransform().GetPosition());
    hospital->EarnDiamond();
}

engine::Routine HumanComponent::HospitalSequence(engine::Handle<HospitalBedSlot> bed) {
    SetFloat("speed", 0.0f);
    isGoToHospitalBed = true;
    co_await engine::WaitSeconds(0.25f);
    // Switched off before the move below, as the agent and the tween would otherwise both write
    // the position.
    SetAgentEnabled(false);
    if (HospitalBedSlot* b = bed.Get())
        if (engine::Transform* point = TransformOf(b->WalkPoint)) {
            // The slide takes 0.15 seconds, the same as the wait after it, so the sleep trigger
            // fires as the villager reaches the bed. The rotation is set at once.
            engine::LocalMoveTween(GetTransform(), point->GetLocalPosition(), 0.15f)
                .SetEase(engine::Ease::LINEAR)
                .SetTarget(GetGameObject())
                .Play();
            GetTransform().SetLocalRotation(point->GetLocalRotation());
        }
    co_await engine::WaitSeconds(0.15f);
    SetTrigger(CommonTypes::START_HOSPITAL_SLEEP);
    // Stays 0 when the bed or its hospital is gone; the sequence still runs to its end, so the
    // villager gets its agent back and walks on.
    float healTime = 0.0f;
    if (HospitalBedSlot* b = bed.Get())
        if (HospitalComponent* hospital = b->HospitalComponent.Get())
            healTime = PerLevelAt(hospital->GetHospitalModel().HealSpeed,
                                  FurnitureLevelOf(b->MainFurnitureComponent));
    co_await engine::WaitSeconds(healTime);
    SetTrigger(CommonTypes::STOP_HOSPITAL_SLEEP);
    SetAgentEnabled(true);
    if (LevelComponent* level = Level()) ReparentUnder(level->GetHumanComponentParent());
    SetFloat("speed", 1.0f);
    m_humanModel->IsSick = false;
    isGoToHospitalBed = false;
    if (HospitalBedSlot* b = bed.Get()) b->HumanComponent.Release(*this);
    currentHospitalBedSlot.Reset();
    SaveData();
    WalkAgain();
}

// ---------------------------------------------------------------- water tap

void HumanComponent::GoWaterTakeSlotForBuy() {
    // Reparents under the tap itself rather than under its parent, because TapSequence then places
    // the villager with local coordinates counted from the tap.
    WaterTakeSlot* tap = currentWaterTakeSlot.Get();
    WaterTankComponent* tank = targetWaterTankComponent.Get();
    if (!tap || !tank) return;
    SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    tap->humanComponent.Claim(engine::HandleOf(*this));
    ReparentUnder(&tap->GetTransform());
    if (engine::NavAgent* agent = m_navmeshAgent.Get())
        agent->SetDestination(tap->GetTransform().GetPosition());
    tank->EarnDiamond();
}

// Takes 0.1 + 0.15 + 3 + 0.75 + 0.5 = 4.5 seconds in all. The can is lent to the villager for the
// three seconds in the middle and then goes back to the tank.
engine::Routine HumanComponent::TapSequence(engine::Handle<WaterTakeSlot> tap) {
    SetAgentEnabled(false);
    // The zero position puts the villager on the tap, its parent since GoWaterTakeSlotForBuy. The
    // agent is already off and cannot move it away.
    GetTransform().SetLocalPosition(engine::Vec3(0.0f));
    GetTransform().SetLocalEulerAngles(engine::Vec3(0.0f, -90.0f, 0.0f));
    co_await engine::WaitSeconds(0.1f);
    if (WaterTakeSlot* t = tap.Get()) t->BlendShape();
    co_await engine::WaitSeconds(0.15f);
    // The tap is resolved anew after each wait before it is used, since it may be gone by then.
    engine::GameObject* can = tap.Get() ? tap->GetWaterModel() : nullptr;
    if (can) {
        can->GetTransform().SetParent(TransformOf(m_waterSlot), false);
        can->GetTransform().SetLocalPosition(engine::Vec3(0.0f));
    }
    SetTrigger("isWaterTake");
    co_await engine::WaitSeconds(3.0f);
    // Back into its own tank, where the content placed it.
    can = tap.Get() ? tap->GetWaterModel() : nullptr;
    WaterTankComponent* tank = tap.Get() ? tap->GetWaterTank() : nullptr;
    if (can && tank) {
        can->GetTransform().SetParent(&tank->GetTransform(), false);
        can->GetTransform().SetLocalPosition(engine::Vec3(-4.0f, 0.638f, -2.0f));
        can->GetTransform().SetLocalEulerAngles(engine::Vec3(-90.0f, 0.0f, 0.0f));
    }
    co_await engine::WaitSeconds(0.75f);
    co_await engine::WaitSeconds(0.5f);
    ReparentUnder(nullptr);
    // Has to be on again before WalkAgain, whose trip moves the villager through the agent.
    SetAgentEnabled(true);
    // The tap was freed on arrival and may have been claimed by the next villager since.
    if (WaterTakeSlot* t = tap.Get()) t->humanComponent.Release(*this);
    currentWaterTakeSlot.Reset();
    m_humanModel->IsBuyWater = false;
    SaveData();
    WalkAgain();
}

}  // namespace TRUV
