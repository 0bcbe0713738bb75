/*
 * Runs a villager's sleep visit from search to release. Find picks the hut and bunk and calls Go,
 * which claims the bunk and sends the villager off; entering that bunk's trigger starts the timed
 * routine, which ends in ReleaseBunk. If the hut hides the villager midway, OnShownByHut ends the
 * visit through the same ReleaseBunk. Nothing here raises the model's IsSleep flag: it must be up
 * already for the trigger to count.
 */
#include "game/villagers/BunkVisit.h"

#include "engine/nav/NavAgent.h"
#include "engine/time/Wait.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeBedComponet.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameHooks.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/VillagerHooks.h"
#include "game/villagers/VillagerSearch.h"
#include "game/villagers/VisitHelpers.h"

#include <algorithm>

namespace TRUV {

void BunkVisit::Find() {
    const LevelComponent* level = human.Level();
    RefugeBedComponet* bed =
        FindFreePlace(level ? &level->GetAllRefugeComponents() : nullptr, targetRefugeComponent,
                      [](const RefugeComponent& hut) { return FirstFreePlace(hut.GetAllRefugeBeds()); });
    if (!bed) return human.needs.GiveUp(HumanNeed::SLEEP);
    // A found bunk means the search has also filled targetRefugeComponent. The villager is listed
    // once, even if already among the sleepers.
    auto& sleepers = targetRefugeComponent->GetActiveHumanComponents();
    const engine::Handle<HumanComponent> self = engine::HandleOf(human);
    if (std::find(sleepers.begin(), sleepers.end(), self) == sleepers.end()) sleepers.push_back(self);
    currentRefugeBedComponet = engine::HandleOf(*bed);
    Go();
}

void BunkVisit::Go() {
    RefugeBedComponet* bed = currentRefugeBedComponet.Get();
    RefugeComponent* hut = targetRefugeComponent.Get();
    if (!bed || !hut) return;
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    // The claim is made at departure, not arrival, so the bunk is held during the walk.
    bed->HumanComponent.Claim(engine::HandleOf(human));
    bunkSequenceStarted = false;
    human.ReparentUnder(hut->GetBedSlotsParent());
    engine::Transform* point = TransformOf(bed->WalkPoint);
    if (engine::NavAgent* agent = human.GetAgent())
        agent->SetDestination(point ? point->GetPosition() : bed->GetTransform().GetPosition());
}

void BunkVisit::OnBunkEntered(RefugeBedComponet& bed) {
    // Passing another bunk's trigger, or touching its own a second time, starts nothing.
    if (!human.GetHumanModel()->IsSleep || bunkSequenceStarted || &bed != currentRefugeBedComponet.Get())
        return;
    bunkSequenceStarted = true;
    engine::StartRoutine(human, BunkSequence(currentRefugeBedComponet));
}

engine::Routine BunkVisit::BunkSequence(engine::Handle<RefugeBedComponet> bed) {
    co_await engine::WaitSeconds(0.45f);
    CallHook(VillagerHooks().showHastaCount);
    // The agent is switched off before the pose is copied, or it could move the villager off the
    // bunk.
    human.SetAgentEnabled(false);
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM, false);
    RefugeBedComponet* place = bed.Get();
    engine::Transform* point = place ? TransformOf(place->WalkPoint) : nullptr;
    if (point) CopyLocalPose(human.GetTransform(), *point);
    // This is read once, so the finish trigger matches the start trigger even if the bunk is gone
    // by then.
    const bool up = place && place->IsUp;
    co_await engine::WaitSeconds(1.0f);
    human.SetTrigger(up ? CommonTypes::UP_RANZA_START_SLEEP : CommonTypes::DOWN_RANZA_START_SLEEP);
    co_await engine::WaitSeconds(30.0f);
    human.SetTrigger(up ? CommonTypes::UP_RANZA_FINISH_SLEEP : CommonTypes::DOWN_RANZA_FINISH_SLEEP);
    CallHook(VillagerHooks().showHastaCount);
    ReleaseBunk();
    HumanModel& m = *human.GetHumanModel();
    // A finished sleep also ends sickness and clears the other flags here; a visit cut short
    // clears IsSleep only.
    m.IsSick = m.IsEat = m.IsSleep = m.IsBuyWater = false;
    human.SaveData();
    human.walk.WalkAgain();
}

// Hut and bunk are let go independently, so one being gone does not keep the other. The handles
// are reset last because the steps before read them.
void BunkVisit::ReleaseBunk() {
    if (RefugeComponent* hut = targetRefugeComponent.Get()) {
        auto& sleepers = hut->GetActiveHumanComponents();
        const engine::Handle<HumanComponent> self = engine::HandleOf(human);
        sleepers.erase(std::remove(sleepers.begin(), sleepers.end(), self), sleepers.end());
    }
    human.SetAgentEnabled(true);
    if (RefugeBedComponet* bed = currentRefugeBedComponet.Get()) bed->HumanComponent.Release(human);
    currentRefugeBedComponet.Reset();
    targetRefugeComponent.Reset();
    bunkSequenceStarted = false;
}

void BunkVisit::MarkHiddenByHut() {
    if (human.GetHumanModel()->IsSleep || currentRefugeBedComponet) hiddenInBunk = true;
}

void BunkVisit::OnShownByHut() {
    // The hiding stopped the bunk sequence where it was; the visit is given up rather than left
    // frozen with its flag and its bunk.
    hiddenInBunk = false;
    if (!human.GetHumanModel()->IsSleep && !currentRefugeBedComponet) return;
    // This must come before ReleaseBunk, which clears both the flag and the bunk. A villager still
    // on the way there has no sleep to finish and gets no trigger.
    if (bunkSequenceStarted) {
        const RefugeBedComponet* bed = currentRefugeBedComponet.Get();
        human.SetTrigger(bed && bed->IsUp ? CommonTypes::UP_RANZA_FINISH_SLEEP
                                          : CommonTypes::DOWN_RANZA_FINISH_SLEEP);
    }
    ReleaseBunk();
    human.GetHumanModel()->IsSleep = false;
    human.SaveData();
    human.walk.WalkAgain();
}

}  // namespace TRUV
