/*
 * Changes the player's counters and tutorial flags in memory and writes the record back through
 * DataService. A resource change stores the new count, runs the label hook, saves, and for wood,
 * iron, water and coal ends with findMaksResource, which therefore runs after the save. Decrease
 * and SetTutorialFlagAndGrantWood call no Save of their own, because the counter methods they use
 * already do. MendValues stands apart: it corrects values in place and notes them in the
 * LoadDamage, without saving.
 */
#include "game/core/Player.h"

#include "game/core/CommonTypes.h"
#include "game/core/Counter.h"
#include "game/core/DataService.h"
#include "game/core/GameHooks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

namespace TRUV {

std::string Player::GetDataKey() const {
    return CommonTypes::PLAYER_DATA_KEY;
}

// Works in two passes: HumanCount is first raised above every valid ID, then bad IDs are replaced
// from it, so a new ID cannot clash with a villager further down the list. With IDs 0, 3, 3, -1
// and HumanCount 2, HumanCount becomes 4, the second 3 becomes 4, -1 becomes 5, and HumanCount
// ends at 6.
void Player::MendValues(LoadDamage& damage) {
    damage.ResetBelow(Level, 1, 1, "Level");
    damage.ResetBelow(TotalWorkerCount, 0, 0, "TotalWorkerCount");
    damage.ResetBelow(TotalHastaCount, 0, 0, "TotalHastaCount");
    // Villager files are keyed by ID, so no ID may be handed out twice.
    int64_t next = 0;
    for (const auto& human : ActiveHumanModels)
        if (human && human->ID >= 0) next = std::max<int64_t>(next, int64_t{human->ID} + 1);
    // The sum is made in 64 bits because the highest int plus one would overflow; capping it here
    // keeps the cast below in range.
    next = std::min<int64_t>(next, std::numeric_limits<int>::max());
    // A HumanCount already listed as damaged is rebuilt from the villagers even when it is higher
    // than they need.
    if (damage.Has("HumanCount") || HumanCount < next) {
        HumanCount = static_cast<int>(next);
        damage.Add("HumanCount");
    }
    // A villager whose ID is negative or already taken gets the next free one.
    std::set<int> taken;
    for (const auto& human : ActiveHumanModels) {
        if (!human) continue;
        // The first holder of an ID keeps it; insert reports false for later ones.
        if (human->ID >= 0 && taken.insert(human->ID).second) continue;
        if (HumanCount == std::numeric_limits<int>::max()) continue;
        human->ID = HumanCount++;
        taken.insert(human->ID);
        damage.Add("ID");
    }
}

void Player::Save() {
    DataService::Save(CommonTypes::PLAYER_DATA_KEY, *this);
}

void Player::IncreaseWood(float count) {
    WoodCount = AddToCounter(WoodCount, count);
    // The campfire hint is re-checked before the label and the file see the new count.
    CallHook(Hooks().campFireCanBeUpgrade);
    CallHook(Hooks().updateWoodText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseIron(float count) {
    IronCount = AddToCounter(IronCount, count);
    CallHook(Hooks().updateIronText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseWater(float count) {
    WaterCount = AddToCounter(WaterCount, count);
    CallHook(Hooks().updateWaterText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseCoalMine(float count) {
    MineCount = AddToCounter(MineCount, count);
    CallHook(Hooks().updateCoalMineText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::IncreaseDiamond(float count) {
    Diamond = AddToCounter(Diamond, count);
    CallHook(Hooks().updateDiamondText);
    Save();
}

void Player::DecreaseWood(int count) {
    // The cast comes before the minus sign because negating the lowest int would overflow.
    WoodCount = std::max(AddToCounter(WoodCount, -static_cast<float>(count)), 0.0f);
    CallHook(Hooks().updateWoodText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::DecreaseIron(int count) {
    IronCount = std::max(AddToCounter(IronCount, -static_cast<float>(count)), 0.0f);
    CallHook(Hooks().updateIronText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::DecreaseWater(int count) {
    WaterCount = std::max(AddToCounter(WaterCount, -static_cast<float>(count)), 0.0f);
    CallHook(Hooks().updateWaterText);
    Save();
    CallHook(Hooks().findMaksResource);
}

void Player::DecreaseCoalMine(int count) {
    MineCount = std::max(AddToCounter(MineCount, -static_cast<float>(count)), 0.0f);
    CallHook(Hooks().updateCoalMineText);
    Save();
    CallHook(Hooks().findMaksResource);
}

float Player::CountOf(EResourcesType kind) const {
    switch (kind) {
        case EResourcesType::WOOD:
            return WoodCount;
        case EResourcesType::IRON:
            return IronCount;
        case EResourcesType::COAL:
            return MineCount;
        case EResourcesType::WATER:
            return WaterCount;
        case EResourcesType::NONE:
            break;
    }
    return 0.0f;
}

// True means the kind can be paid, not that the stock covered it: a price of 5 against 3 wood
// leaves 0 and still returns true. Compare with CountOf first.
bool Player::Decrease(EResourcesType kind, int count) {
    switch (kind) {
        case EResourcesType::WOOD:
            DecreaseWood(count);
            return true;
        case EResourcesType::IRON:
            DecreaseIron(count);
            return true;
        case EResourcesType::COAL:
            DecreaseCoalMine(count);
            return true;
        case EResourcesType::WATER:
            DecreaseWater(count);
            return true;
        case EResourcesType::NONE:
            break;
    }
    return false;
}

void Player::DecreaseDiamond(float count) {
    Diamond = std::max(AddToCounter(Diamond, -count), 0.0f);
    CallHook(Hooks().updateDiamondText);
    Save();
}

// The member pointer lets one method serve any bool field, as in
// SetTutorialFlag(&Player::BuildHut).
bool Player::SetTutorialFlag(bool Player::*flag) {
    if (this->*flag) return false;
    this->*flag = true;
    Save();
    return true;
}

bool Player::SetTutorialFlagAndGrantWood(bool Player::*flag, float wood) {
    if (this->*flag) return false;
    this->*flag = true;
    // Hooks run by this call already find the flag set.
    IncreaseWood(wood);
    return true;
}

}  // namespace TRUV
