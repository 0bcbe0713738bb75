// The character in the real main scene, in process: the camera tour's hold keeps it standing
// whatever the joystick says, and leaving a tree stops the chop and closes the building panels.
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/InstallGame.h"
#include "game/world/PlayerComponent.h"
#include "game/world/WorldHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unistd.h>

using namespace TRUV;
namespace fs = std::filesystem;

namespace {

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("snowhold-world-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        engine::AppData::SetDataFolder(folder);
        engine::Preferences::Reload();
        engine::Log::SetQuiet(true);
        ResetHooks();
        ResetWorldHooks();
        game = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*game);
        engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
        engine::UseContentScenes(*game);
        InstallGame(*game);
        game->LoadScene("MainScene");
        Run(0.1);
    }
    void TearDown() override {
        game.reset();
        ResetHooks();
        ResetWorldHooks();
        fs::remove_all(folder);
    }
    void Run(double seconds) {
        const double end = engine::Time::GetTime() + seconds - 1e-9;
        while (engine::Time::GetTime() < end) game->Step(1.0f / 60.0f);
    }
    void Steer(float x, float y) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::JOYSTICK;
        e.value = {x, y};
        game->GetSystem<engine::InputSystem>()->Push(e);
    }
    PlayerComponent& Character() const {
        const GameManager* manager = GameManager::Registered();
        PlayerComponent* character = manager ? manager->GetPlayerComponent() : nullptr;
        if (!character) throw std::runtime_error("no character in the main scene");
        return *character;
    }
    engine::Vec3 Position() const { return Character().GetTransform().GetPosition(); }
    fs::path folder;
    std::unique_ptr<engine::Engine> game;
};

}  // namespace

TEST_F(CharacterTest, TheCameraTourHoldsTheCharacterWhateverTheJoystickSays) {
    Steer(1.0f, 0.0f);
    Run(0.5);
    const engine::Vec3 before = Position();
    EXPECT_GT(before.x, 1.5f);
    const engine::Quat facing = Character().GetTransform().GetRotation();
    CallHook(Hooks().updateUpdateSpeed, false);
    Run(0.5);
    EXPECT_NEAR(glm::distance(Position(), before), 0.0f, 1e-4);
    EXPECT_FALSE(Character().isRunning);
    EXPECT_NEAR(glm::dot(Character().GetTransform().GetRotation(), facing), 1.0f, 1e-4);
    CallHook(Hooks().updateUpdateSpeed, true);
    Run(0.5);
    EXPECT_GT(Position().x, before.x + 1.5f);
}

TEST_F(CharacterTest, LeavingATreeStopsTheChopAndClosesThePanels) {
    int closed = 0;
    World().closeAllCanvasGroup = [&] { ++closed; };
    Steer(-1.0f, 0.0f);  // towards Tree00, 6 units west of the start
    Run(0.8);
    Steer(0.0f, 0.0f);
    Run(0.3);
    engine::Animator* animator = Character().GetAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("isWoodCutting"));
    EXPECT_EQ(closed, 0);
    Steer(1.0f, 0.0f);
    Run(0.6);
    EXPECT_FALSE(animator->GetBool("isWoodCutting"));
    EXPECT_GE(closed, 1);
}
