#pragma once
// The furniture level of a place's main piece: the index into its building's per-level timing
// tables (EatTime, TakeCookTime, HealSpeed). A place without a piece reads level 0.

#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

class FurnitureComponent;

int FurnitureLevelOf(const engine::Handle<FurnitureComponent>& piece);

// table[level], or the last entry for a level past the table's end; 0 for an empty table.
float PerLevelAt(const std::vector<float>& table, int level);

}  // namespace TRUV
