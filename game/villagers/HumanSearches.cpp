// Finding the building and the place a need sends the villager to. A building is chosen only
// when it has a place that is both empty and usable at its level; with none, the need is given up.

#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/DiningHallTableSlot.h"
#include "game/villagers/HospitalBedSlot.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/RefugeBedComponet.h"
#include "game/villagers/WaterTakeSlot.h"
#include "game/world/LevelComponent.h"

#include <algorithm>

namespace TRUV {
namespace {

template <class Place>
Place* FirstFreePlace(const std::vector<engine::Handle<Place>>& places) {
    for (const auto& handle : places)
        if (Place* place = handle.Get(); place && place->IsEmpty() && place->IsCanUsable) return place;
    return nullptr;
}

template <class Building>
bool IsSold(const Building& building) {
    const BuildingRecordView record = building.Record();
    return record.IsSold != nullptr && *record.IsSold;
}

}  // namespace

void HumanComponent::GiveUp(HumanNeed need) {
    SetNeedFlag(need, false);
    SaveData();
    WalkAgain();
}

void HumanComponent::FindEmptyHospital() {
    targetHospitalComponent.Reset();
    LevelComponent* level = Level();
    HospitalBedSlot* bed = nullptr;
    if (level) {
        for (const auto& handle : level->GetAllHospitalComponents()) {
            HospitalComponent* hospital = handle.Get();
            if (!hospital || !IsSold(*hospital)) continue;
            bed = FirstFreePlace(hospital->GetRelatedBedFurnitureList());
            if (bed) {
                targetHospitalComponent = handle;
                break;
            }
        }
    }
    if (!bed) return GiveUp(HumanNeed::SICK);
    currentHospitalBedSlot = engine::HandleOf(*bed);
    GoHospital();
}

void HumanComponent::FindEmptyDiningHall() {
    targetDiningHallComponent.Reset();
    LevelComponent* level = Level();
    DiningHallTableSlot* seat = nullptr;
    if (level) {
        for (const auto& handle : level->GetAllDiningComponents()) {
            DiningHallComponent* hall = handle.Get();
            if (!hall || !IsSold(*hall)) continue;
            seat = FirstFreePlace(hall->GetRelatedTableSlotsList());
            if (seat) {
                targetDiningHallComponent = handle;
                break;
            }
        }
    }
    if (!seat) return GiveUp(HumanNeed::EAT);
    currentTableSlot = engine::HandleOf(*seat);
    GoDiningHallForEat();
}

void HumanComponent::FindWaterTank() {
    targetWaterTankComponent.Reset();
    LevelComponent* level = Level();
    WaterTakeSlot* tap = nullptr;
    if (level) {
        for (const auto& handle : level->GetAllWaterTankComponents()) {
            WaterTankComponent* tank = handle.Get();
            if (!tank || !IsSold(*tank)) continue;
            WaterTakeSlot* candidate = tank->GetWaterTakeSlot();
            if (candidate && candidate->IsEmpty()) {
                tap = candidate;
                targetWaterTankComponent = handle;
                break;
            }
        }
    }
    if (!tap) return GiveUp(HumanNeed::WATER);
    currentWaterTakeSlot = engine::HandleOf(*tap);
    GoWaterTakeSlotForBuy();
}

void HumanComponent::FindEmptyBed() {
    targetRefugeComponent.Reset();
    LevelComponent* level = Level();
    RefugeBedComponet* bed = nullptr;
    RefugeComponent* hut = nullptr;
    if (level) {
        for (const auto& handle : level->GetAllRefugeComponents()) {
            hut = handle.Get();
            if (!hut || !IsSold(*hut)) continue;
            bed = FirstFreePlace(hut->GetAllRefugeBeds());
            if (bed) {
                targetRefugeComponent = handle;
                break;
            }
        }
    }
    if (!bed) return GiveUp(HumanNeed::SLEEP);
    auto& sleepers = hut->GetActiveHumanComponents();
    const engine::Handle<HumanComponent> self = engine::HandleOf(*this);
    if (std::find(sleepers.begin(), sleepers.end(), self) == sleepers.end()) sleepers.push_back(self);
    currentRefugeBedComponet = engine::HandleOf(*bed);
    GoBedForSleep();
}

}  // namespace TRUV
