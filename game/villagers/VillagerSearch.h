#pragma once
// The search every visit starts with: the first sold building of the level's list that has a free
// place, and that place. A place is taken only when it is both empty and usable at its level.

#include "engine/scene/Handle.h"

#include <utility>
#include <vector>

namespace TRUV {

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
    chosen.Reset();
    if (!buildings) return nullptr;
    for (const auto& handle : *buildings) {
        Building* building = handle.Get();
        if (!building || !building->Record().Sold()) continue;
        if (auto* place = freePlaceOf(*building)) {
            chosen = handle;
            return place;
        }
    }
    return nullptr;
}

}  // namespace TRUV
