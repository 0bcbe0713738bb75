// The four needs: one routine with the need's guard, delay, chance, flag and search.

#include "engine/platform/Random.h"
#include "engine/time/Wait.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/DiningHallTakeCookSlot.h"
#include "game/villagers/HumanComponent.h"

namespace TRUV {
namespace {

// One unlocked building does not outweigh a locked one: the first resolved building that is not
// open settles the answer.
template <class List>
bool AnyLocked(const List& buildings) {
    for (const auto& handle : buildings)
        if (const auto* building = handle.Get(); building && !building->IsOpen) return true;
    return false;
}

float DelayOf(const GameSettings& settings, HumanNeed need) {
    switch (need) {
        case HumanNeed::SICK:
            return settings.GetSickDelay;
        case HumanNeed::EAT:
            return settings.GetHungryDelay;
        case HumanNeed::SLEEP:
            return settings.GetSleepDelay;
        case HumanNeed::WATER:
            return settings.GetWaterDelay;
    }
    // Reached only by a value outside the four enumerators, since each case returns.
    return 0.0f;
}

}  // namespace

void HumanComponent::StartNeeds() {
    // Tested here rather than inside the routines, so a frame with every routine waiting makes
    // no coroutine at all.
    for (HumanNeed need : {HumanNeed::SICK, HumanNeed::EAT, HumanNeed::SLEEP, HumanNeed::WATER})
        if (!NeedSlot(need).IsSet() && NeedGuard(need)) NeedRoutine(need);
}

engine::CancelSlot& HumanComponent::NeedSlot(HumanNeed need) {
    switch (need) {
        case HumanNeed::SICK:
            return sickCancellation;
        case HumanNeed::EAT:
            return eatCancellation;
        case HumanNeed::SLEEP:
            return getSleepCancellation;
        case HumanNeed::WATER:
            break;
    }
    // WATER breaks out of the switch to this return, so every path yields a valid reference.
    return buyWaterCancellation;
}

bool HumanComponent::NeedGuard(HumanNeed need) const {
    // Without a manager both pointers are null: SICK and EAT are refused, while SLEEP and WATER
    // pass. Those two then end in NeedRoutine, which finds no settings.
    GameManager* manager = GameManager::Registered();
    const Player* player = manager ? manager->GetPlayer() : nullptr;
    const LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    switch (need) {
        case HumanNeed::SICK:
            return player && player->IsHospitalOpen &&
                   !(level && AnyLocked(level->GetAllHospitalComponents()));
        case HumanNeed::EAT:
            return player && player->IsDiningHallOpen;
        case HumanNeed::SLEEP:
            return true;
        case HumanNeed::WATER:
            return !(level && AnyLocked(level->GetAllWaterTankComponents()));
    }
    return false;
}

// Each resolved hall needs at least one cook slot that is both open and ready; the first hall
// without one ends the search with true. No level gives false, so it does not hold the need back.
bool HumanComponent::AnyHallWithoutSoup() const {
    const LevelComponent* level = Level();
    if (!level) return false;
    for (const auto& handle : level->GetAllDiningComponents()) {
        const DiningHallComponent* hall = handle.Get();
        if (!hall) continue;
        bool ready = false;
        for (const auto& cook : hall->CookSlots)
            if (const DiningHallTakeCookSlot* c = cook.Get(); c && c->IsCookSlotOpen && c->IsCookReady)
                ready = true;
        if (!ready) return true;
    }
    return false;
}

engine::Task<> HumanComponent::NeedRoutine(HumanNeed need) {
    // The run holds the need's mark for as long as this coroutine lives, and every co_return gives
    // it up. If the mark is already taken, the run is empty and this call ends at once.
    engine::SlotRun run = NeedSlot(need).TryBegin();
    if (!run) co_return;
    GameManager* manager = GameManager::Registered();
    const GameSettings* settings = manager ? manager->GetGameSettings() : nullptr;
    if (!settings) co_return;
    // Read once per run, so a changed setting takes effect only when the routine is next started.
    const float delay = DelayOf(*settings, need);
    for (;;) {
        // Tested before the wait, so that a villager on a visit does not keep a routine waiting.
        if (IsBusy()) co_return;
        if (need == HumanNeed::EAT && AnyHallWithoutSoup()) co_return;
        // The token lets a cancellation end the routine at this wait, before it touches the
        // villager again.
        co_await engine::WaitSeconds(delay, run.Token());
        // A visit that began during the wait keeps this need for the next round: one visit at a
        // time.
        if (IsBusy()) co_return;
        // The roll is a whole number from 0 to 99. A chance of 30 fires on 0 to 29, which is 30
        // rolls in 100; 0 never fires and 100 always does. A miss goes round the loop for another
        // full delay under the same mark.
        if (NeedFires(GetNeedChance(need), engine::Random::Range(0, 100))) break;
    }
    // The flag is set and saved before the search because a failed search clears it again; setting
    // it afterwards would leave the villager busy with no visit. Saving it first also lets
    // CreateHuman resume the need after a reload.
    SetNeedFlag(need, true);
    SaveData();
    RunSearch(need);
}

// Changes only the record in memory; the caller has to save it.
void HumanComponent::SetNeedFlag(HumanNeed need, bool value) {
    HumanModel& m = *m_humanModel;
    switch (need) {
        case HumanNeed::SICK:
            m.IsSick = value;
            return;
        case HumanNeed::EAT:
            m.IsEat = value;
            return;
        case HumanNeed::SLEEP:
            m.IsSleep = value;
            return;
        case HumanNeed::WATER:
            m.IsBuyWater = value;
            return;
    }
}

// The chosen search either sends the villager off or takes the failure path, so the need's flag
// may already be clear when this returns.
void HumanComponent::RunSearch(HumanNeed need) {
    switch (need) {
        case HumanNeed::SICK:
            FindEmptyHospital();
            return;
        case HumanNeed::EAT:
            FindEmptyDiningHall();
            return;
        case HumanNeed::SLEEP:
            FindEmptyBed();
            return;
        case HumanNeed::WATER:
            FindWaterTank();
            return;
    }
}

}  // namespace TRUV
