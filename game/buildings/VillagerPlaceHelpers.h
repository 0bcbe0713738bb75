#pragma once
// What the buildings with villagers' places share: the diamonds a served villager brings, the
// places' usable flags after a change, and the tutorial's first visitor.

#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

class PlaceVisitor;

namespace places {

// The table's entry for a level, 0 outside the table.
int EntryOfLevel(const std::vector<int>& perLevel, int level);

// n × 10 diamonds, n being the record's entry for its level (none past the table's end).
void PayDiamonds(const std::vector<int>& perLevel, int level);

template <class Place>
void UpdateUsable(const std::vector<engine::Handle<Place>>& places) {
    for (const auto& handle : places)
        if (Place* place = handle.Get()) place->UpdateUsable();
}

// Wakes a scene's tutorial villager with one need set; none when the scene has none.
PlaceVisitor* WakeTutorialHuman(const engine::Handle<PlaceVisitor>& handle);

}  // namespace places
}  // namespace TRUV
