/*
 * Turns a counter kept in the preferences into a level of the settings and moves that counter
 * forward. The lookups end in LevelForCounter, and the loads go through LoadLevel by scene name.
 * NextLevel writes the new counter first and then loads through the same lookup that RetryLevel
 * uses, so the stored value alone decides which scene comes up.
 */
#include "game/core/LevelService.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/CommonTypes.h"
#include "game/core/DataService.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"

#include <exception>

namespace TRUV {

int LevelService::GetCachedLevel(int offset) {
    return engine::Preferences::GetInt(CommonTypes::LEVEL_ID_DATA_KEY, 0) + offset;
}

const Level* LevelService::LevelForCounter(const GameSettings& settings, int counter) {
    const int count = static_cast<int>(settings.Levels.size());
    if (count == 0) return nullptr;
    // With 3 levels, counter 4 gives id 1 and counter 3 wraps to id 0, while counter -1 gives -1.
    // The zero check above keeps this from dividing by zero.
    const int id = counter % count;
    const Level* found = nullptr;
    for (const auto& asset : settings.Levels) {
        const Level* level = asset.Get();
        if (!level || level->Id != id) continue;
        // The scan goes on after a match so that a second level with the wanted id is noticed.
        if (found) throw LevelDataError("two levels have the id " + std::to_string(id));
        found = level;
    }
    return found;
}

const Level* LevelService::GetCurrentLevel(const GameSettings& settings) {
    return LevelForCounter(settings, GetCachedLevel(0));
}

const Level* LevelService::GetCurrentLevel() {
    const GameSettings* settings = GameManager::Instance()->GetGameSettings();
    return settings ? GetCurrentLevel(*settings) : nullptr;
}

void LevelService::InitializeLevel() {
    if (const Level* level = GetCurrentLevel()) LoadLevel(level->SceneName);
}

void LevelService::LoadLevel(const std::string& name) {
    try {
        engine::Engine::Current().LoadScene(name);
    } catch (const std::exception&) {
        // A scene that cannot start loading leaves the current one running.
    }
}

void LevelService::NextLevel(int) {
    const GameSettings* settings = GameManager::Instance()->GetGameSettings();
    if (!settings) return;
    const int counter = GetCachedLevel(0);
    // Both lookups come before any write, so a missing level leaves the player record and the
    // counter as they were.
    if (!LevelForCounter(*settings, counter + 1) || !LevelForCounter(*settings, counter)) return;
    if (Player* player = GameManager::Instance()->GetPlayer()) {
        ++player->Level;
        DataService::Save(CommonTypes::PLAYER_DATA_KEY, *player);
    }
    // This must precede InitializeLevel, which reads the counter back to find the scene.
    engine::Preferences::SetInt(CommonTypes::LEVEL_ID_DATA_KEY, counter + 1);
    InitializeLevel();
}

void LevelService::RetryLevel(int) {
    if (GetCurrentLevel()) InitializeLevel();
}

}  // namespace TRUV
