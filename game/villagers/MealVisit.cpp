/*
 * Takes a hungry villager from a free seat to a finished meal. Find picks a hall and a seat, and
 * Go claims the seat and heads for a cook point; from there the trigger callbacks drive it, the
 * cook point starting SoupSequence and the claimed seat starting SeatSequence. isTakeSoup links
 * the two: it is set when the wait for soup begins and cleared when the meal ends or the seat
 * turns out to be gone. Both routines look their handles up again after a wait, because a building
 * can be destroyed in between.
 */
#include "game/villagers/MealVisit.h"

#include "engine/nav/NavAgent.h"
#include "engine/platform/Log.h"
#include "engine/time/Wait.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/DiningHallTableSlot.h"
#include "game/buildings/DiningHallTakeCookSlot.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/PlaceFurniture.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameManager.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/VillagerSearch.h"
#include "game/villagers/VisitHelpers.h"

#include <string>

namespace TRUV {
namespace {

// The line is measured on the ground plane, so a height difference between pot and villager does
// not count as distance.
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
    if (!manager) return here;
    const engine::Vec3 centre = cook.GetTransform().GetPosition();
    const engine::Vec3 out = Flat(here - centre);
    // Within 0.001 of the pot's centre there is no usable direction and normalizing would divide
    // by almost zero, so the line then runs along a fixed axis.
    const engine::Vec3 back = glm::length(out) > 1e-3f ? glm::normalize(out) : -engine::VEC3_FORWARD;
    engine::Vec3 spot = here;
    // One pass looks for a villager holding a place within SPACING of the candidate and moves the
    // candidate behind it. With a blocker bound for 1.0 from the centre and a stopping distance of
    // 0.2, the new goal is 1.0 + 0.7 + 0.2 = 1.9 out, and the agent halts at 1.7, one SPACING
    // behind.
    for (int n = 0; n < LONGEST_LINE; ++n) {
        const engine::Vec3* blocker = nullptr;
        for (const auto& handle : manager->GetHumanComponents()) {
            const HumanComponent* other = handle.Get();
            const engine::NavAgent* agent = other ? other->GetAgent() : nullptr;
            // The villager itself has to be skipped: its own soup flag and cook point are already
            // set by now, so it would block its own place.
            if (!agent || other == &self || !other->IsTakeSoup() || other->GetCurrentTakeCookSlot() != &cook)
                continue;
            const engine::Vec3& held = agent->GetDestination();
            // The soup flag and the cook point stay set after the soup is handed over, so the
            // distance to the pot is what tells a waiting villager from one bound for its seat.
            if (glm::length(Flat(held - centre)) < NEAR_POINT && glm::length(Flat(held - spot)) < SPACING)
                blocker = &held;
        }
        if (!blocker) break;
        // The agent stops short of its goal by its stopping distance, and it comes from the pot's side.
        spot = centre + back * (glm::length(Flat(*blocker - centre)) + SPACING + stoppingDistance);
        // The spot was built from the pot's centre, so it gets back the villager's own height.
        spot.y = here.y;
    }
    return spot;
}

}  // namespace

void MealVisit::Find() {
    const LevelComponent* level = human.Level();
    DiningHallTableSlot* seat = FindFreePlace(
        level ? &level->GetAllDiningComponents() : nullptr, targetDiningHallComponent,
        [](const DiningHallComponent& hall) { return FirstFreePlace(hall.GetRelatedTableSlotsList()); });
    // A missing level passes a null list, which the search answers like a level with no free seat.
    if (!seat) return human.needs.GiveUp(HumanNeed::EAT);
    currentTableSlot = engine::HandleOf(*seat);
    Go();
}

void MealVisit::Go() {
    DiningHallTableSlot* seat = currentTableSlot.Get();
    DiningHallComponent* hall = targetDiningHallComponent.Get();
    if (!seat || !hall) return;
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    seat->HumanComponent.Claim(engine::HandleOf(human));
    // A cook point left from an earlier meal would otherwise pass for a ready one when the loop
    // finds none.
    currentTakeCookSlot.Reset();
    for (const auto& handle : hall->CookSlots)
        if (DiningHallTakeCookSlot* cook = handle.Get(); cook && cook->IsCookReady) {
            currentTakeCookSlot = handle;
            break;
        }
    DiningHallTakeCookSlot* cook = currentTakeCookSlot.Get();
    // The seat is already claimed here, so leaving has to go through AbandonMeal, which gives it
    // back.
    if (!cook) return AbandonMeal();
    human.ReparentUnder(&cook->GetTransform());
    if (engine::NavAgent* agent = human.GetAgent()) agent->SetDestination(cook->GetTransform().GetPosition());
    // Paid when the villager sets out; a visit dropped for lack of soup does not get this far.
    hall->EarnDiamond();
}

void MealVisit::OnCookPointEntered(DiningHallTakeCookSlot& cook) {
    // isTakeSoup turns away a second entry into the trigger, which would start a second
    // SoupSequence beside the first.
    if (!human.GetHumanModel()->IsEat || isTakeSoup) return;
    // The villager is served where it arrived, even if Go had picked another cook point.
    currentTakeCookSlot = engine::HandleOf(cook);
    engine::StartRoutine(human, SoupSequence(currentTakeCookSlot));
}

void MealVisit::OnSeatEntered(DiningHallTableSlot& seat) {
    DiningHallTableSlot* mine = currentTableSlot.Get();
    // The seat sequence needs the soup in hand.
    if (human.GetHumanModel()->IsEat && isTakeSoup && mine && seat.ID == mine->ID)
        engine::StartRoutine(human, SeatSequence(currentTableSlot));
}

void MealVisit::AbandonMeal() {
    // The release needs the handle, so it comes before the reset.
    if (DiningHallTableSlot* seat = currentTableSlot.Get()) seat->HumanComponent.Release(human);
    currentTableSlot.Reset();
    if (LevelComponent* level = human.Level()) human.ReparentUnder(level->GetHumanComponentParent());
    human.needs.GiveUp(HumanNeed::EAT);
}

engine::Routine MealVisit::SoupSequence(engine::Handle<DiningHallTakeCookSlot> cook) {
    // Set before the first wait, so that other villagers' QueueSpot counts this one as standing in
    // line.
    isTakeSoup = true;
    if (engine::NavAgent* agent = human.GetAgent()) {
        const DiningHallTakeCookSlot* c = cook.Get();
        agent->SetDestination(c ? QueueSpot(human, *c, agent->GetStoppingDistance())
                                : human.GetTransform().GetPosition());
    }
    human.SetFloat("speed", 0.0f);
    human.GetTransform().SetLocalRotation(engine::QuatIdentity());
    // Stays 0 when the cook point or its hall is gone; the sequence then goes on without the long
    // wait.
    float takeTime = 0.0f;
    if (DiningHallTakeCookSlot* c = cook.Get())
        if (DiningHallComponent* hall = c->DiningHallComponent.Get())
            takeTime = PerLevelAt(hall->GetDiningHallModel().TakeCookTime,
                                  FurnitureLevelOf(c->MainFurnitureComponent));
    co_await engine::WaitSeconds(takeTime);
    human.SetTrigger(CommonTypes::GET_SOUP);
    co_await engine::WaitSeconds(0.5f);
    if (DiningHallTakeCookSlot* c = cook.Get()) c->TakeSoup();
    human.SetFloat("speed", 1.0f);
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM, false);
    human.SetBool(CommonTypes::WALK_WITH_SOUP, true);
    DiningHallTableSlot* seat = currentTableSlot.Get();
    // A seat gone meanwhile (its hall destroyed): the meal ends here.
    if (!seat) {
        // AbandonMeal touches neither the animator nor the flag, so both are undone here. With the
        // flag left set, OnCookPointEntered would refuse the villager's next meal.
        human.SetBool(CommonTypes::WALK_WITH_SOUP, false);
        isTakeSoup = false;
        AbandonMeal();
        co_return;
    }
    // Sharing the seat's parent is what lets SeatSequence copy the seat's local pose straight onto
    // the villager.
    human.ReparentUnder(seat->GetTransform().GetParent());
    if (engine::NavAgent* agent = human.GetAgent()) agent->SetDestination(seat->GetTransform().GetPosition());
}

engine::Routine MealVisit::SeatSequence(engine::Handle<DiningHallTableSlot> seat) {
    // The agent is halted first, so that it does not steer the villager while the pose is set.
    if (engine::NavAgent* agent = human.GetAgent()) agent->SetStopped(true);
    co_await engine::WaitSeconds(0.35f);
    if (DiningHallTableSlot* s = seat.Get()) CopyLocalPose(human.GetTransform(), s->GetTransform());
    co_await engine::WaitSeconds(0.15f);
    human.SetBool(CommonTypes::WALK_WITH_SOUP, false);
    human.SetTrigger(CommonTypes::START_DRINK_SOUP);
    float eatTime = 0.0f;
    if (DiningHallTableSlot* s = seat.Get())
        if (DiningHallComponent* hall = s->DiningHallComponent.Get())
            eatTime =
                PerLevelAt(hall->GetDiningHallModel().EatTime, FurnitureLevelOf(s->MainFurnitureComponent));
    co_await engine::WaitSeconds(eatTime);
    human.SetTrigger(CommonTypes::STOP_DRINK_SOUP);
    engine::Log::Info("villager " + std::to_string(human.GetHumanModel()->ID) + " ate at the dining hall");
    if (LevelComponent* level = human.Level()) human.ReparentUnder(level->GetHumanComponentParent());
    // Cleared before SaveData, so the stored villager is no longer hungry.
    human.GetHumanModel()->IsEat = false;
    if (DiningHallTableSlot* s = seat.Get()) s->HumanComponent.Release(human);
    currentTableSlot.Reset();
    human.SaveData();
    // The agent must be free to move again before WalkAgain gives it somewhere to go.
    if (engine::NavAgent* agent = human.GetAgent()) agent->SetStopped(false);
    isTakeSoup = false;
    human.walk.WalkAgain();
}

}  // namespace TRUV
