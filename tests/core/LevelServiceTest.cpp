/*
 * Checks how a stored counter selects a level: the counter modulo the number of levels gives an
 * Id, and the level carrying that Id is searched for, wherever it stands in the list. Settings are
 * built from bare ID lists, and the counter lives in the preferences under one key.
 */
#include "CoreTestFolder.h"

#include "game/core/CommonTypes.h"
#include "game/core/LevelService.h"

using namespace TRUV;

namespace {

GameSettings SettingsWithIds(std::initializer_list<int> ids) {
    GameSettings settings;
    for (int id : ids) {
        auto level = std::make_shared<Level>();
        level->Id = id;
        level->SceneName = "Scene" + std::to_string(id);
        settings.Levels.emplace_back(std::shared_ptr<const Level>(level));
    }
    return settings;
}

class LevelServiceTest : public CoreFolderTest {};

}  // namespace

TEST_F(LevelServiceTest, TheCounterModuloTheLevelCountPicksTheLevelById) {
    struct Case {
        std::initializer_list<int> ids;
        int counter;   // INT32_MIN: nothing stored
        int expected;  // -1: none
    };
    // For IDs {2, 0, 1} and counter 5, 5 % 3 = 2 picks the level with Id 2, though it stands
    // first. With {1, 2, 3}, 3 % 3 = 0 matches nothing, and -1 % 3 stays -1. An empty list must
    // give null, not divide by zero.
    const Case cases[] = {
        {{0}, INT32_MIN, 0}, {{0, 1, 2}, 4, 1}, {{2, 0, 1}, 5, 2}, {{0, 1, 2}, -1, -1},
        {{1, 2, 3}, 3, -1},  {{}, 0, -1},       {{}, 7, -1},       {{0, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        // Removes the previous case's counter, so INT32_MIN really means an absent key.
        engine::Preferences::DeleteKey(CommonTypes::LEVEL_ID_DATA_KEY);
        if (c.counter != INT32_MIN) engine::Preferences::SetInt(CommonTypes::LEVEL_ID_DATA_KEY, c.counter);
        const GameSettings settings = SettingsWithIds(c.ids);
        const Level* level = LevelService::GetCurrentLevel(settings);
        if (c.expected < 0) {
            EXPECT_EQ(level, nullptr) << "counter " << c.counter;
        } else {
            ASSERT_NE(level, nullptr) << "counter " << c.counter;
            EXPECT_EQ(level->Id, c.expected) << "counter " << c.counter;
        }
    }
}

TEST_F(LevelServiceTest, TwoLevelsWithOneIdAreAnError) {
    EXPECT_THROW(LevelService::GetCurrentLevel(SettingsWithIds({0, 0})), LevelDataError);
}

TEST_F(LevelServiceTest, CachedLevelAddsTheOffset) {
    // An absent counter counts as 0.
    EXPECT_EQ(LevelService::GetCachedLevel(0), 0);
    engine::Preferences::SetInt(CommonTypes::LEVEL_ID_DATA_KEY, 3);
    EXPECT_EQ(LevelService::GetCachedLevel(2), 5);
}
