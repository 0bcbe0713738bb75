#pragma once
// The fields the eight building records share, whatever their class: the lifecycle reads and
// writes a record through this view. The record stays the building's own (or the default
// registry's); the view only points into it. Fields a kind's record lacks are null (the
// campfire has no IsSold, no mesh index and no worker counts).

#include "game/core/BaseModel.h"
#include "game/core/Enums.h"

#include <string>
#include <type_traits>
#include <vector>

namespace TRUV {

// One level's price: its kinds and amounts, both empty for a level the table lacks.
struct PriceLine {
    std::vector<EResourcesType>* types = nullptr;
    std::vector<int>* counts = nullptr;
    bool IsEmpty() const { return !types || !counts || types->empty() || counts->empty(); }
};

struct BuildingRecordView {
    BaseModel* record = nullptr;
    int* ID = nullptr;
    int* Level = nullptr;
    int* MaxLevel = nullptr;
    bool* IsSold = nullptr;
    bool* IsUpgradeStateActive = nullptr;
    int* MeshComponentIndex = nullptr;
    bool* IsChanged = nullptr;
    bool* IsGameSettingsDefault = nullptr;
    std::vector<float>* UpgradeCompleteTimes = nullptr;
    std::vector<int>* WorkerCountPerLevel = nullptr;
    int* CurrentWorkerCount = nullptr;
    // The furniture upgrades that make a level's 100 % (none on the campfire).
    std::vector<int>* TotalUpgradeIndexForAllFurniture = nullptr;
    std::string* OfflineString = nullptr;
    bool* OfflineBool = nullptr;
    PriceLine (*priceAt)(BaseModel& record, int level) = nullptr;

    bool IsEmpty() const { return record == nullptr; }
    // False for the campfire, which has no sold flag.
    bool Sold() const { return IsSold && *IsSold; }
    int WorkerCount() const { return CurrentWorkerCount ? *CurrentWorkerCount : 0; }
    PriceLine Price(int level) const { return record ? priceAt(*record, level) : PriceLine{}; }
    // The remaining seconds of the upgrade from `level`; null when the table lacks the level.
    float* RemainingTime(int level) const {
        if (level < 0 || static_cast<size_t>(level) >= UpgradeCompleteTimes->size()) return nullptr;
        return &(*UpgradeCompleteTimes)[static_cast<size_t>(level)];
    }
};

template <class Model>
BuildingRecordView ViewOf(Model* m) {
    BuildingRecordView view;
    if (!m) return view;
    view.record = m;
    view.ID = &m->ID;
    view.Level = &m->Level;
    view.MaxLevel = &m->MaxLevel;
    if constexpr (requires { m->IsSold; }) view.IsSold = &m->IsSold;
    view.IsUpgradeStateActive = &m->IsUpgradeStateActive;
    if constexpr (requires { m->MeshComponentIndex; }) view.MeshComponentIndex = &m->MeshComponentIndex;
    view.IsChanged = &m->IsChanged;
    view.IsGameSettingsDefault = &m->IsGameSettingsDefault;
    view.UpgradeCompleteTimes = &m->UpgradeCompleteTimes;
    if constexpr (requires { m->WorkerCountPerLevel; }) view.WorkerCountPerLevel = &m->WorkerCountPerLevel;
    if constexpr (requires { m->CurrentWorkerCount; }) view.CurrentWorkerCount = &m->CurrentWorkerCount;
    if constexpr (requires { m->TotalUpgradeIndexForAllFurniture; })
        view.TotalUpgradeIndexForAllFurniture = &m->TotalUpgradeIndexForAllFurniture;
    view.OfflineString = &m->OfflineString;
    view.OfflineBool = &m->OfflineBool;
    view.priceAt = [](BaseModel& record, int level) {
        auto& lines = static_cast<Model&>(record).RequiredResources;
        if (level < 0 || static_cast<size_t>(level) >= lines.size()) return PriceLine{};
        auto& line = lines[static_cast<size_t>(level)];
        return PriceLine{&line.ResourcesType, &line.ResourcesCount};
    };
    return view;
}

}  // namespace TRUV
