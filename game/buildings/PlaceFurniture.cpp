/*
 * Finds the furniture level of a place's main piece and reads a per-level table at that level.
 */
#include "game/buildings/PlaceFurniture.h"

#include "game/buildings/FurnitureComponent.h"
#include "game/core/FurnitureModels.h"

namespace TRUV {

int FurnitureLevelOf(const engine::Handle<FurnitureComponent>& piece) {
    const FurnitureComponent* p = piece.Get();
    return p ? p->GetFurnitureComponentModel().Level : 0;
}

float PerLevelAt(const std::vector<float>& table, int level) {
    if (table.empty()) return 0.0f;
    if (level < 0) level = 0;
    // With three entries, level 5 reads index 2, and level -1, raised to 0 above, reads index 0.
    const size_t index =
        static_cast<size_t>(level) < table.size() ? static_cast<size_t>(level) : table.size() - 1;
    return table[index];
}

}  // namespace TRUV
