// Finding the building and the place a need sends the villager to. A building is chosen only
// when it has a place that is both empty and usable at its level; with none, the need is given up.

#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/DiningHallTableSlot.h"
#include "game/villagers/HospitalBedSlot.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/RefugeBedComponet.h"
#include "game/villagers/WaterTakeSlot.h"

#include <algorithm>
#include <utility>

namespace TRUV {
namespace {

// Walks the list in order, so the earliest free place wins, not the nearest. A handle whose object
// is gone gives null and is skipped, and null comes back for an empty list or when no place is
// both empty and usable.
template <class Place>
Place* FirstFreePlace(const std::vector<engine::Handle<Place>>& places) {
    for (const auto& handle : places)
        if (Place* place = handle.Get(); place && place->IsEmpty() && place->IsCanUsable) return place;
    return nullptr;
}

// The free place `freePlaceOf` finds in the first sold building of `buildings` that has one;
// `chosen` := that building, or none.
template <class Building, class FreePlaceOf>
auto FindFreePlace(const std::vector<engine::Handle<Building>>* buildings, engine::Handle<Building>& chosen,
                   FreePlaceOf freePlaceOf) -> decltype(freePlaceOf(std::declval<Building&>())) {
    // Reset before the first early return, so a failed search leaves no building from an earlier
    // visit behind. After a failure the target handle is empty, and after a success it names the
    // building that owns the returned place.
    chosen.Reset();
    if (!buildings) return nullptr;
    for (const auto& handle : *buildings) {
        Building* building = handle.Get();
        if (!building || !building->Record().Sold()) continue;
        // The first sold building with a free place ends the search. With two sold buildings, the
        // first full and the second with one free place, the loop passes the first and returns
        // that place with the second as `chosen`.
        if (auto* place = freePlaceOf(*building)) {
            chosen = handle;
            return place;
        }
    }
    return nullptr;
}

}  // namespace

// The flag is cleared before the save, so the stored record no longer holds the need. The new trip
// comes last, once the need is gone.
void HumanComponent::GiveUp(HumanNeed need) {
    SetNeedFlag(need, false);
    SaveData();
    WalkAgain();
}

void HumanComponent::FindEmptyHospital() {
    const LevelComponent* level = Level();
    // Without a level the list pointer is null, which the search treats like a level with no
    // hospital: the need is given up.
    HospitalBedSlot* bed = FindFreePlace(level ? &level->GetAllHospitalComponents() : nullptr,
                                         targetHospitalComponent, [](const HospitalComponent& hospital) {
                                             return FirstFreePlace(hospital.GetRelatedBedFurnitureList());
                                         });
    if (!bed) return GiveUp(HumanNeed::SICK);
    // The handle must be stored before GoHospital, which reads it back and returns without doing
    // anything when it is empty.
    currentHospitalBedSlot = engine::HandleOf(*bed);
    GoHospital();
}

void HumanComponent::FindEmptyDiningHall() {
    const LevelComponent* level = Level();
    DiningHallTableSlot* seat = FindFreePlace(
        level ? &level->GetAllDiningComponents() : nullptr, targetDiningHallComponent,
        [](const DiningHallComponent& hall) { return FirstFreePlace(hall.GetRelatedTableSlotsList()); });
    if (!seat) return GiveUp(HumanNeed::EAT);
    currentTableSlot = engine::HandleOf(*seat);
    GoDiningHallForEat();
}

void HumanComponent::FindWaterTank() {
    const LevelComponent* level = Level();
    // A tank's one tap, taken only while empty; a tap has no opening level.
    WaterTakeSlot* tap = FindFreePlace(level ? &level->GetAllWaterTankComponents() : nullptr,
                                       targetWaterTankComponent, [](const WaterTankComponent& tank) {
                                           WaterTakeSlot* candidate = tank.GetWaterTakeSlot();
                                           return candidate && candidate->IsEmpty() ? candidate : nullptr;
                                       });
    if (!tap) return GiveUp(HumanNeed::WATER);
    currentWaterTakeSlot = engine::HandleOf(*tap);
    GoWaterTakeSlotForBuy();
}

void HumanComponent::FindEmptyBed() {
    const LevelComponent* level = Level();
    RefugeBedComponet* bed =
        FindFreePlace(level ? &level->GetAllRefugeComponents() : nullptr, targetRefugeComponent,
                      [](const RefugeComponent& hut) { return FirstFreePlace(hut.GetAllRefugeBeds()); });
    if (!bed) return GiveUp(HumanNeed::SLEEP);
    // A returned bed means the search has also set targetRefugeComponent, so it can be
    // dereferenced here without a test of its own.
    auto& sleepers = targetRefugeComponent->GetActiveHumanComponents();
    const engine::Handle<HumanComponent> self = engine::HandleOf(*this);
    // A villager is listed once per hut, even when it is sent there again. ReleaseBunk takes the
    // entry out.
    if (std::find(sleepers.begin(), sleepers.end(), self) == sleepers.end()) sleepers.push_back(self);
    currentRefugeBedComponet = engine::HandleOf(*bed);
    GoBedForSleep();
}

}  // namespace TRUV
