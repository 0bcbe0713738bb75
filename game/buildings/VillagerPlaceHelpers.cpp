/*
 * Reads the per-level tables of buildings that serve villagers and wakes the tutorial's visitor,
 * with a bounds check or null check before each use.
 */
#include "game/buildings/VillagerPlaceHelpers.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"

namespace TRUV::places {

// The level is used directly as the index: with {0, 2, 3}, level 2 gives 3 and level 3 gives 0.
int EntryOfLevel(const std::vector<int>& perLevel, int level) {
    return level >= 0 && static_cast<size_t>(level) < perLevel.size() ? perLevel[static_cast<size_t>(level)]
                                                                      : 0;
}

void PayDiamonds(const std::vector<int>& perLevel, int level) {
    Player* player = ThePlayer();
    // Outside the table it leaves before IncreaseDiamond, so not even a grant of zero is made.
    if (!player || level < 0 || static_cast<size_t>(level) >= perLevel.size()) return;
    player->IncreaseDiamond(static_cast<float>(perLevel[static_cast<size_t>(level)] * 10));
}

PlaceVisitor* WakeTutorialHuman(const engine::Handle<PlaceVisitor>& handle) {
    PlaceVisitor* human = handle.Get();
    if (!human) return nullptr;
    human->GetGameObject().SetActive(true);
    return human;
}

}  // namespace TRUV::places
