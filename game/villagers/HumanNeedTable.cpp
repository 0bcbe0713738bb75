/*
 * Supplies the table that turns a need into its guard, delay, chance, record flag, running mark
 * and search. The guards and the soup test are plain functions over the player and level, while
 * the other columns are member pointers that the caller applies to its own settings, villager or
 * record. HumanNeedRowOf uses the enum value as an index, so the rows must stay in the order of
 * HumanNeed.
 */
#include "game/villagers/HumanNeedTable.h"

#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/DiningHallTakeCookSlot.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"

#include <cassert>

namespace TRUV {
namespace {

// Handles that no longer resolve are skipped and an empty list gives false. With three buildings,
// one of them closed, the result is true.
template <class List>
bool AnyLocked(const List& buildings) {
    for (const auto& handle : buildings)
        if (const auto* building = handle.Get(); building && !building->IsOpen) return true;
    return false;
}

// A missing player blocks the need, but a missing level only skips the lock test. One locked
// hospital is enough to block it, even if others are open.
bool HospitalOpen(const Player* player, const LevelComponent* level) {
    return player && player->IsHospitalOpen && !(level && AnyLocked(level->GetAllHospitalComponents()));
}

// Relies on the player's flag alone; locked halls in the level are not considered.
bool DiningHallOpen(const Player* player, const LevelComponent*) {
    return player && player->IsDiningHallOpen;
}

bool Always(const Player*, const LevelComponent*) {
    return true;
}

// With no level there is nothing locked, so the guard passes.
bool WaterTanksOpen(const Player*, const LevelComponent* level) {
    return !(level && AnyLocked(level->GetAllWaterTankComponents()));
}

// Some dining hall of the level has no open cook point with soup ready.
bool AnyHallWithoutSoup(const LevelComponent* level) {
    if (!level) return false;
    for (const auto& handle : level->GetAllDiningComponents()) {
        const DiningHallComponent* hall = handle.Get();
        if (!hall) continue;
        // Judged per hall: if one hall has soup and a second has none, the function returns true.
        // A hall without cook slots counts as having no soup.
        bool ready = false;
        for (const auto& cook : hall->CookSlots)
            if (const DiningHallTakeCookSlot* c = cook.Get(); c && c->IsCookSlotOpen && c->IsCookReady)
                ready = true;
        if (!ready) return true;
    }
    return false;
}

}  // namespace

std::span<const HumanNeedRow> HumanNeedRows() {
    // Static, so the array is built once and the returned span stays valid after the call. The
    // private members named in the rows are reachable because this function is a friend of both
    // classes.
    static const HumanNeedRow ROWS[] = {
        {.need = HumanNeed::SICK,
         .guard = HospitalOpen,
         .holdsOff = nullptr,
         .delay = &GameSettings::GetSickDelay,
         .chance = &HumanComponent::m_sickPercentage,
         .flag = &HumanModel::IsSick,
         .mark = &HumanNeeds::sickCancellation,
         .search = &HumanComponent::FindEmptyHospital},
        {.need = HumanNeed::EAT,
         .guard = DiningHallOpen,
         .holdsOff = AnyHallWithoutSoup,
         .delay = &GameSettings::GetHungryDelay,
         .chance = &HumanComponent::m_eatPercentage,
         .flag = &HumanModel::IsEat,
         .mark = &HumanNeeds::eatCancellation,
         .search = &HumanComponent::FindEmptyDiningHall},
        {.need = HumanNeed::SLEEP,
         .guard = Always,
         .holdsOff = nullptr,
         .delay = &GameSettings::GetSleepDelay,
         .chance = &HumanComponent::m_sleepPercentage,
         .flag = &HumanModel::IsSleep,
         .mark = &HumanNeeds::getSleepCancellation,
         .search = &HumanComponent::FindEmptyBed},
        {.need = HumanNeed::WATER,
         .guard = WaterTanksOpen,
         .holdsOff = nullptr,
         .delay = &GameSettings::GetWaterDelay,
         .chance = &HumanComponent::m_waterPercentage,
         .flag = &HumanModel::IsBuyWater,
         .mark = &HumanNeeds::buyWaterCancellation,
         .search = &HumanComponent::FindWaterTank},
    };
    return ROWS;
}

const HumanNeedRow& HumanNeedRowOf(HumanNeed need) {
    const std::span<const HumanNeedRow> rows = HumanNeedRows();
    const auto index = static_cast<size_t>(need);
    // WATER has value 3 and must find its row at index 3. The assert vanishes when NDEBUG is
    // defined, and a misplaced row would then pair a need with another one's flag and search.
    assert(index < rows.size() && rows[index].need == need && "the rows follow the order of HumanNeed");
    return rows[index];
}

}  // namespace TRUV
