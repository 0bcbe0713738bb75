/*
 * Takes a sick villager from the choice of a bed to recovery. Find picks a bed and hands over to
 * Go, which claims it and starts the walk; the bed's trigger then reaches OnBedEntered, which
 * starts HospitalSequence for the timed stay. The claimed bed's handle and isGoToHospitalBed carry
 * the state between these steps. The sick flag stays set throughout and is cleared just before the
 * bed is released.
 */
#include "game/villagers/HospitalVisit.h"

#include "engine/nav/NavAgent.h"
#include "engine/time/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/buildings/HospitalBedSlot.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/PlaceFurniture.h"
#include "game/core/CommonTypes.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/VillagerSearch.h"
#include "game/villagers/VisitHelpers.h"

namespace TRUV {

void HospitalVisit::Find() {
    const LevelComponent* level = human.Level();
    // With no level a null list is passed. targetHospitalComponent goes in along with it because
    // Go reads it next.
    HospitalBedSlot* bed = FindFreePlace(level ? &level->GetAllHospitalComponents() : nullptr,
                                         targetHospitalComponent, [](const HospitalComponent& hospital) {
                                             return FirstFreePlace(hospital.GetRelatedBedFurnitureList());
                                         });
    if (!bed) return human.needs.GiveUp(HumanNeed::SICK);
    currentHospitalBedSlot = engine::HandleOf(*bed);
    Go();
}

void HospitalVisit::Go() {
    HospitalBedSlot* bed = currentHospitalBedSlot.Get();
    HospitalComponent* hospital = targetHospitalComponent.Get();
    if (!bed || !hospital) return;
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    // Claimed before the walk, not on arrival: IsEmpty turns false at once, so the bed no longer
    // counts as free while the villager is on its way.
    bed->HumanComponent.Claim(engine::HandleOf(human));
    human.ReparentUnder(bed->GetTransform().GetParent());
    engine::Transform* point = TransformOf(bed->WalkPoint);
    if (engine::NavAgent* agent = human.GetAgent())
        agent->SetDestination(point ? point->GetPosition() : bed->GetTransform().GetPosition());
    hospital->EarnDiamond();
}

void HospitalVisit::OnBedEntered(HospitalBedSlot& bed) {
    HospitalBedSlot* mine = currentHospitalBedSlot.Get();
    // The trigger can fire again while the villager lies there; isGoToHospitalBed keeps a second
    // stay from starting. Beds are matched by ID, not by object.
    if (human.GetHumanModel()->IsSick && !isGoToHospitalBed && mine && bed.ID == mine->ID)
        engine::StartRoutine(human, HospitalSequence(currentHospitalBedSlot));
}

// Takes the handle by value and resolves it again after each wait, since the bed may be gone by
// then.
engine::Routine HospitalVisit::HospitalSequence(engine::Handle<HospitalBedSlot> bed) {
    human.SetFloat("speed", 0.0f);
    isGoToHospitalBed = true;
    co_await engine::WaitSeconds(0.25f);
    // The agent is off while the tween and the rotation place the body, so that navigation does
    // not move it at the same time.
    human.SetAgentEnabled(false);
    if (HospitalBedSlot* b = bed.Get())
        if (engine::Transform* point = TransformOf(b->WalkPoint)) {
            engine::LocalMoveTween(human.GetTransform(), point->GetLocalPosition(), 0.15f)
                .SetEase(engine::Ease::LINEAR)
                .SetTarget(human.GetGameObject())
                .Play();
            human.GetTransform().SetLocalRotation(point->GetLocalRotation());
        }
    // Matches the 0.15 second tween, so the sleep animation starts once the villager is on the
    // point.
    co_await engine::WaitSeconds(0.15f);
    human.SetTrigger(CommonTypes::START_HOSPITAL_SLEEP);
    // Stays zero when the bed or its hospital no longer resolves; the villager then gets up
    // without a healing wait.
    float healTime = 0.0f;
    if (HospitalBedSlot* b = bed.Get())
        if (HospitalComponent* hospital = b->HospitalComponent.Get())
            healTime = PerLevelAt(hospital->GetHospitalModel().HealSpeed,
                                  FurnitureLevelOf(b->MainFurnitureComponent));
    co_await engine::WaitSeconds(healTime);
    human.SetTrigger(CommonTypes::STOP_HOSPITAL_SLEEP);
    human.SetAgentEnabled(true);
    if (LevelComponent* level = human.Level()) human.ReparentUnder(level->GetHumanComponentParent());
    human.SetFloat("speed", 1.0f);
    // Cleared before the save and the new walk: a record saved as sick would send the villager
    // back to hospital in CreateHuman, and IsBusy would still be true.
    human.GetHumanModel()->IsSick = false;
    isGoToHospitalBed = false;
    if (HospitalBedSlot* b = bed.Get()) b->HumanComponent.Release(human);
    currentHospitalBedSlot.Reset();
    human.SaveData();
    human.walk.WalkAgain();
}

}  // namespace TRUV
