/*
 * Sends a thirsty villager to a free tap, plays the filling of the can and returns the villager to
 * its walk. Find picks the tank and tap, Go claims the tap and sets the destination, and entering
 * a tap's trigger starts TapSequence. The claim is dropped on arrival, so the sequence may run
 * while another villager already holds the tap. IsBuyWater stays set until the sequence ends.
 */
#include "game/villagers/TapVisit.h"

#include "engine/nav/NavAgent.h"
#include "engine/time/Wait.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WaterTakeSlot.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/VillagerSearch.h"
#include "game/villagers/VisitHelpers.h"

namespace TRUV {

void TapVisit::Find() {
    const LevelComponent* level = human.Level();
    // A tank's one tap, taken only while empty; a tap has no opening level.
    WaterTakeSlot* tap = FindFreePlace(level ? &level->GetAllWaterTankComponents() : nullptr,
                                       targetWaterTankComponent, [](const WaterTankComponent& tank) {
                                           WaterTakeSlot* candidate = tank.GetWaterTakeSlot();
                                           return candidate && candidate->IsEmpty() ? candidate : nullptr;
                                       });
    // With no level or no free tap the search has also emptied targetWaterTankComponent, so no old
    // tank is left behind.
    if (!tap) return human.needs.GiveUp(HumanNeed::WATER);
    currentWaterTakeSlot = engine::HandleOf(*tap);
    Go();
}

void TapVisit::Go() {
    WaterTakeSlot* tap = currentWaterTakeSlot.Get();
    WaterTankComponent* tank = targetWaterTankComponent.Get();
    if (!tap || !tank) return;
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    tap->humanComponent.Claim(engine::HandleOf(human));
    // As a child of the tap, the villager can later be put in place with plain local values.
    human.ReparentUnder(&tap->GetTransform());
    if (engine::NavAgent* agent = human.GetAgent()) agent->SetDestination(tap->GetTransform().GetPosition());
    tank->EarnDiamond();
}

void TapVisit::OnTapEntered(WaterTakeSlot& tap) {
    if (!human.GetHumanModel()->IsBuyWater) return;
    engine::StartRoutine(human, TapSequence(engine::HandleOf(tap)));
    tap.humanComponent.Reset();
}

engine::Routine TapVisit::TapSequence(engine::Handle<WaterTakeSlot> tap) {
    // The agent is switched off before the pose is set by hand, since it would otherwise go on
    // steering the same transform. Local zero is the tap itself, because Go made the tap the
    // parent.
    human.SetAgentEnabled(false);
    human.GetTransform().SetLocalPosition(engine::Vec3(0.0f));
    human.GetTransform().SetLocalEulerAngles(engine::Vec3(0.0f, -90.0f, 0.0f));
    co_await engine::WaitSeconds(0.1f);
    if (WaterTakeSlot* t = tap.Get()) t->BlendShape();
    co_await engine::WaitSeconds(0.15f);
    engine::GameObject* can = tap.Get() ? tap->GetWaterModel() : nullptr;
    if (can) {
        can->GetTransform().SetParent(TransformOf(human.m_waterSlot), false);
        can->GetTransform().SetLocalPosition(engine::Vec3(0.0f));
    }
    human.SetTrigger("isWaterTake");
    co_await engine::WaitSeconds(3.0f);
    // Back into its own tank, where the content placed it.
    can = tap.Get() ? tap->GetWaterModel() : nullptr;
    // Tap and tank are looked up afresh after the three seconds, as either may be gone.
    WaterTankComponent* tank = tap.Get() ? tap->GetWaterTank() : nullptr;
    if (can && tank) {
        can->GetTransform().SetParent(&tank->GetTransform(), false);
        can->GetTransform().SetLocalPosition(engine::Vec3(-4.0f, 0.638f, -2.0f));
        can->GetTransform().SetLocalEulerAngles(engine::Vec3(-90.0f, 0.0f, 0.0f));
    }
    co_await engine::WaitSeconds(0.75f);
    co_await engine::WaitSeconds(0.5f);
    // Leaves the tap before the agent takes over again, so the next walk is not made as the tap's
    // child.
    human.ReparentUnder(nullptr);
    human.SetAgentEnabled(true);
    // The tap was freed on arrival and may have been claimed by the next villager since.
    if (WaterTakeSlot* t = tap.Get()) t->humanComponent.Release(human);
    currentWaterTakeSlot.Reset();
    // Cleared before SaveData, so the stored villager no longer asks for water.
    human.GetHumanModel()->IsBuyWater = false;
    human.SaveData();
    human.walk.WalkAgain();
}

}  // namespace TRUV
