// The start of the game as the program runs it, in process: the start scene, the main scene with
// its managers, and the world start, on the shipped content.
#include "CoreTestFolder.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PublisherNotices.h"
#include "game/InstallGame.h"
#include "game/core/CameraManager.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"

#include <algorithm>
#include <stdexcept>
#include <fstream>

using namespace TRUV;

namespace {

class WorldStartTest : public CoreEngineTest {
protected:
    void SetUp() override {
        // Comes first because the lines below already dereference game.
        CoreEngineTest::SetUp();
        // The notice count outlives a single game, and a test below expects exactly 1.
        engine::PublisherNotices::Reset();
        engine::UseContentScenes(*game);
        InstallGame(*game);
        Hooks().collectTheWoodText = [this] { ++tutorialSteps; };
    }
    bool Logged(const std::string& line) const {
        const auto& lines = engine::Log::Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The game time a log line beginning with `prefix` gave ("... at 0.53 s"), or -1.
    static double LoggedTime(const std::string& prefix) {
        // For the prefix "start scene started" this skips the prefix and the four characters of "
        // at "; std::stod then stops by itself before " s". The first matching line wins.
        for (const std::string& line : engine::Log::Lines())
            if (line.rfind(prefix + " at ", 0) == 0) return std::stod(line.substr(prefix.size() + 4));
        return -1.0;
    }
    // Takes a point on the game clock, not a duration: a second call with the same number does
    // nothing. The 1e-9 keeps rounding in the summed frame times from adding a frame.
    void Run(double seconds) {
        while (engine::Time::UnscaledTime() + 1e-9 < seconds) game->Step(1.0f / 60.0f);
    }
    // Throws when no manager is registered, so a test fails with a message instead of following a
    // null pointer.
    static GameManager& Manager() {
        GameManager* manager = GameManager::Registered();
        if (!manager) throw std::runtime_error("no game manager registered");
        return *manager;
    }
    int tutorialSteps = 0;
};

}  // namespace

TEST_F(WorldStartTest, StartSceneHandsOverToTheMainSceneAndTheWorldStarts) {
    game->LoadScene("StartScene");
    // The main scene is due 5 s after the first frame, which leaves about 0.2 s for its managers
    // to register and the world to start.
    Run(5.2);
    // Both waits are measured from this logged time, not from the clock's zero.
    const double firstFrame = LoggedTime("start scene started");
    const double fired = LoggedTime("Start trigger fired") - firstFrame;
    const double loaded = LoggedTime("loading scene MainScene") - firstFrame;
    // Waits resume at the first frame at or after their end.
    EXPECT_GE(fired, 0.5 - 2e-3);
    // A wait can overrun by less than one frame. The lower bounds give way by 2e-3 because the
    // times are read back from log text.
    EXPECT_LT(fired, 0.5 + 1.0 / 60.0);
    EXPECT_GE(loaded, 5.0 - 2e-3);
    EXPECT_LT(loaded, 5.0 + 1.0 / 60.0);
    EXPECT_EQ(game->ActiveSceneName(), "MainScene");
    for (const char* manager :
         {"GameManager", "CameraManager", "SaveManager", "SoundManager", "VibrationManager"})
        EXPECT_TRUE(Logged(std::string(manager) + " registered")) << manager;
    ASSERT_NE(GameManager::Registered(), nullptr);
    EXPECT_NE(CameraManager::Registered(), nullptr);
    EXPECT_NE(SaveManager::Registered(), nullptr);
    EXPECT_NE(SoundManager::Registered(), nullptr);
    EXPECT_NE(VibrationManager::Registered(), nullptr);
    ASSERT_NE(Manager().GetPlayer(), nullptr);
    EXPECT_EQ(Manager().GetPlayer()->Level, 1);
    EXPECT_EQ(Manager().GetGameState(), EGameState::STARTED);
    EXPECT_EQ(tutorialSteps, 1);
    // The fallback -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Preferences::GetInt(CommonTypes::SOUND_STATE_KEY, -1), 0);
    EXPECT_EQ(engine::PublisherNotices::GameplayStartedCount(), 1);
    EXPECT_EQ(engine::Time::TargetFrameRate(), CommonTypes::DEFAULT_FPS);
}

// Counterpart of the fresh start above, where the same hook runs once.
TEST_F(WorldStartTest, APlayerWhoCollectedTheFirstWoodGetsNoTutorialStep) {
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the save is complete
    // before the scene loads.
    std::ofstream(folder / "player_data.json")
        << R"({"$type":"TRUV.Player, GameAssembly","Level":4,"WoodCount":12.5,"CollectWood":true})";
    game->LoadScene("MainScene");
    Run(0.1);
    ASSERT_NE(GameManager::Registered(), nullptr);
    ASSERT_NE(Manager().GetPlayer(), nullptr);
    EXPECT_EQ(Manager().GetPlayer()->WoodCount, 12.5f);
    EXPECT_EQ(tutorialSteps, 0);
}

TEST_F(WorldStartTest, LevelsThatCannotStartTheWorldStopTheStartBeforeAnythingIsWritten) {
    // Each fixture scene names a settings file whose levels cannot start the world.
    const std::pair<const char*, const char*> cases[] = {
        {"MainScene", "two levels have the id 0"},
        {"NoLevels", "lists no level"},
        {"NoMatch", "no level has the id of the level counter 0"},
        {"NoTemplate", "level 0 has no LevelTemplate"},
        {"MissingTemplate", "levels/Missing.json"},
    };
    for (const auto& [scene, message] : cases) {
        SCOPED_TRACE(scene);
        // Gives each case a new game and folder. The framework's own SetUp before the first case
        // and its TearDown after the last keep the calls paired.
        TearDown();
        SetUp();
        engine::SetContentRoot(std::string(SNOWHOLD_TEST_DIR) + "/core/fixtures");
        game->LoadScene(scene);
        // LoadScene stays outside because the error is expected from the first step, where the
        // start really happens.
        try {
            game->Step(1.0f / 60.0f);
            ADD_FAILURE() << "the start went on";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        // The content root is shared by the whole process, so it has to be put back for later
        // tests.
        engine::SetContentRoot(SNOWHOLD_CONTENT_DIR);
        EXPECT_TRUE(engine::FileSystem::ListFiles(folder).empty());
        // A completed start stores this key, so its absence shows that the start stopped earlier.
        EXPECT_FALSE(engine::Preferences::HasKey(CommonTypes::SOUND_STATE_KEY));
    }
}
