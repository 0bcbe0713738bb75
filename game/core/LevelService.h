#pragma once
// Maps the stored level counter ("level_data", 0 when absent) to a level of the settings: the
// level whose Id equals the counter modulo the number of levels, with the counter's sign (a
// negative counter matches no level). Also the level chain (next, retry) that scene buttons reach.

#include "game/core/GameSettings.h"
#include "game/core/Level.h"

#include <stdexcept>

namespace TRUV {

class LevelService {
public:
    // The stored counter plus offset.
    static int GetCachedLevel(int offset);
    // The one matching level, or nullptr (no match, or no levels). Two matches throw.
    static const Level* GetCurrentLevel(const GameSettings& settings);
    static const Level* GetCurrentLevel();
    // The level for an explicit counter value (same rule).
    static const Level* LevelForCounter(const GameSettings& settings, int counter);
    // Starts loading the current level's scene in place of the current one.
    static void InitializeLevel();
    // Starts the engine's scene load; failures to start are dropped.
    static void LoadLevel(const std::string& name);
    // Raises the player's level, stores counter + 1 and loads the next level's scene; does
    // nothing unless both the current and the next level exist. The score is not used.
    static void NextLevel(int score);
    // Loads the current level's scene again. The score is not used.
    static void RetryLevel(int score);
};

// Two levels with one id.
class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace TRUV
