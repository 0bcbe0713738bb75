#pragma once
// The grants a building's level-up pays into the player record (a mine's first stock, the stone
// and iron of the mines the campfire opens) while the rise itself is saved in the building's own
// file: two files, so a kill may fall between their writes. Before the rise is saved the level-up
// notes here what it owes and the player's counters as they stand; once every grant is paid the
// note goes. The next start settles a note a kill left behind: when the building's file holds the
// new level, a grant whose counter still stands where it stood was never paid and is paid now;
// when it does not, the rise itself was cut short and runs again, noting afresh. Either way each
// grant is paid once. The note lives in the stored preferences, beside the save records.

#include "game/core/Enums.h"

#include <string>
#include <string_view>
#include <vector>

namespace TRUV {

class Player;

namespace GrantLedger {

inline constexpr std::string_view KEY = "PENDING_GRANTS";

struct Grant {
    EResourcesType kind = EResourcesType::NONE;
    float amount = 0.0f;
    std::string line;  // how the log names it, after "grant: "
};

// Before the rise of `building` (its save key with its id) to `level` is saved.
void Note(const std::string& building, int level, const std::vector<Grant>& grants, const Player& player);
// Every grant of the note is paid and saved.
void Clear();
// At the building's start, once its saved record is read: pays what a kill cut short.
void Settle(const std::string& building, int savedLevel, Player& player);

// The player's counter of a resource kind; none for NONE.
float* CounterOf(Player& player, EResourcesType kind);
// Adds a grant to its counter, saves the player record and logs it.
void Pay(Player& player, const Grant& grant);

}  // namespace GrantLedger
}  // namespace TRUV
