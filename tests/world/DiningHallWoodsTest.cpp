// The dining hall's free wood pile in the real main scene: it waits, hidden and paying nothing,
// until its tutorial step asks for it, pays once, and stays hidden after a restart.
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/core/DataService.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/InstallGame.h"
#include "game/core/Player.h"
#include "game/world/PlayerComponent.h"
#include "game/world/WorldHooks.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

class DiningHallWoodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("snowhold-dining-woods-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid()));
        fs::remove_all(folder);
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        game.reset();
        ResetHooks();
        ResetWorldHooks();
        fs::remove_all(folder);
    }
    // A fresh process's start of the main scene over the same data folder.
    void Start() {
        game.reset();
        engine::AppData::SetDataFolder(folder);
        engine::Preferences::Reload();
        ResetHooks();
        ResetWorldHooks();
        game = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*game);
        engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
        engine::UseContentScenes(*game);
        InstallGame(*game);
        // After the install, which fills the hook with the tutorial's own answer.
        World().diningHallWoodsAsked = [this] { return asked; };
        game->LoadScene("MainScene");
        Run(0.1);
    }
    void Run(double seconds) {
        const double end = engine::Time::GetTime() + seconds - 1e-9;
        while (engine::Time::GetTime() < end) game->Step(1.0f / 60.0f);
    }
    static GameManager& Manager() {
        GameManager* manager = GameManager::Registered();
        if (!manager) throw std::runtime_error("no game manager");
        return *manager;
    }
    WoodStackArea& Pile() const {
        LevelComponent* level = Manager().GetLevelComponent();
        WoodStackArea* pile = level ? level->GetDiningHallWoodStackArea() : nullptr;
        if (!pile) throw std::runtime_error("no dining-hall pile");
        return *pile;
    }
    bool Shown() const {
        for (const auto& handle : Pile().GetWoods())
            if (const WoodComponent* log = handle.Get(); log && log->GetGameObject().ActiveInHierarchy())
                return true;
        return false;
    }
    // Puts the character in the pile's trigger zone, out of it again, and returns the wood earned.
    float WalkThroughThePile() {
        PlayerComponent* character = Manager().GetPlayerComponent();
        if (!character) throw std::runtime_error("no character");
        const float before = Wood();
        const engine::Vec3 home = character->GetTransform().GetPosition();
        character->GetTransform().SetPosition(Pile().GetTransform().GetPosition());
        Run(0.2);
        character->GetTransform().SetPosition(home);
        Run(0.2);
        return Wood() - before;
    }
    float Wood() const {
        const Player* player = Manager().GetPlayer();
        if (!player) throw std::runtime_error("no player record");
        return player->WoodCount;
    }
    bool Collected() const {
        const Player* player = Manager().GetPlayer();
        return player && player->DiningHallCollectWoods;
    }

    fs::path folder;
    std::unique_ptr<engine::Engine> game;
    bool asked = false;
};

}  // namespace

TEST_F(DiningHallWoodsTest, HiddenAndPaysNothingUntilItsStepAsks) {
    Start();
    ASSERT_FALSE(Pile().GetWoods().empty());
    EXPECT_FALSE(Shown()) << "a new player sees no dining-hall pile";
    EXPECT_EQ(WalkThroughThePile(), 0.0f);
    EXPECT_FALSE(Collected());
}

TEST_F(DiningHallWoodsTest, ShownByItsStepPaysOnceAndStaysHiddenAfterARestart) {
    Start();
    asked = true;
    Pile().ShowDiningHallWoods();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(WalkThroughThePile(), WoodStackArea::DINING_HALL_WOOD);
    EXPECT_FALSE(Shown()) << "collected, the logs are gone";
    EXPECT_EQ(WalkThroughThePile(), 0.0f);

    Start();  // the step's flag is still up: only the record says it was collected
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WalkThroughThePile(), 0.0f);
    EXPECT_EQ(Wood(), WoodStackArea::DINING_HALL_WOOD);
}

TEST_F(DiningHallWoodsTest, ARestartDuringItsStepShowsItAgain) {
    asked = true;
    Start();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(WalkThroughThePile(), WoodStackArea::DINING_HALL_WOOD);
}
