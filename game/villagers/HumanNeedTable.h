#pragma once
// The four needs as a table, one row per need: everything the need routine, the searches' failure
// path and the chance accessors choose by need. Adding a need is adding a row.

#include "game/villagers/HumanNeeds.h"

#include <span>

namespace engine {
class CancelSlot;
}  // namespace engine

namespace TRUV {

class GameSettings;
class HumanComponent;
class HumanModel;
class LevelComponent;
class Player;

struct HumanNeedRow {
    HumanNeed need;
    // Tested, with the mark, before the routine starts: the building the need sends the villager
    // to is bought and unlocked. Either pointer may be null (no game manager yet).
    bool (*guard)(const Player* player, const LevelComponent* level);
    // Tested before every wait; when it holds, the routine ends without rolling. Null: never.
    bool (*holdsOff)(const LevelComponent* level);
    // The wait between two rolls.
    float GameSettings::*delay;
    // The chance, in percent, that one roll fires (an editor field of the villager).
    float HumanComponent::*chance;
    // The record's flag: set when the need fires, cleared when its visit ends or its search fails.
    bool HumanModel::*flag;
    // The routine's running mark.
    engine::CancelSlot HumanNeeds::*mark;
    // Finds the building and the place, and sends the villager there.
    void (HumanComponent::*search)();
};

// The rows, in the order the per-frame update starts them (the order of HumanNeed).
std::span<const HumanNeedRow> HumanNeedRows();
const HumanNeedRow& HumanNeedRowOf(HumanNeed need);

}  // namespace TRUV
