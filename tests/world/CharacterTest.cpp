// The character in the real main scene, in process: the camera tour's hold keeps it standing
// whatever the joystick says, leaving a tree stops the chop and closes the building panels, and
// the hand is paid from the buildings of its own kind.
#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/world/PlayerComponent.h"
#include "game/world/WorldHooks.h"
#include "tests/buildings/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace TRUV;
using testsupport::Must;

namespace {

class CharacterTest : public testsupport::MainSceneFixture {
protected:
    // One event is enough for a whole run: the tests push it once and step many frames, and the
    // stick keeps its value until the next event.
    void Steer(float x, float y) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::JOYSTICK;
        e.value = {x, y};
        game->GetSystem<engine::InputSystem>()->Push(e);
    }
    // Throws instead of returning null, so a scene without a character fails the test with a
    // message and not with a crash.
    PlayerComponent& Character() const {
        const GameManager* manager = GameManager::Registered();
        PlayerComponent* character = manager ? manager->GetPlayerComponent() : nullptr;
        if (!character) throw std::runtime_error("no character in the main scene");
        return *character;
    }
    engine::Vec3 Position() const { return Character().GetTransform().GetPosition(); }
};

}  // namespace

TEST_F(CharacterTest, TheCameraTourHoldsTheCharacterWhateverTheJoystickSays) {
    Steer(1.0f, 0.0f);
    Run(0.5);
    const engine::Vec3 before = Position();
    // Shows that the stick really moves the character; without it, standing still during the hold
    // would prove nothing.
    EXPECT_GT(before.x, 1.5f);
    const engine::Quat facing = Character().GetTransform().GetRotation();
    CallHook(Hooks().updateUpdateSpeed, false);
    Run(0.5);
    EXPECT_NEAR(glm::distance(Position(), before), 0.0f, 1e-4);
    EXPECT_FALSE(Character().isRunning);
    // The dot product of two unit quaternions is 1 when they are the same, so this checks that the
    // held character has not turned either.
    EXPECT_NEAR(glm::dot(Character().GetTransform().GetRotation(), facing), 1.0f, 1e-4);
    CallHook(Hooks().updateUpdateSpeed, true);
    Run(0.5);
    // No new Steer comes after the hold: the stick pushed at the beginning must carry the
    // character on as soon as the hook releases it.
    EXPECT_GT(Position().x, before.x + 1.5f);
}

TEST_F(CharacterTest, LeavingATreeStopsTheChopAndClosesThePanels) {
    int closed = 0;
    // Replaces the hook with a counter, which lives on this test's stack.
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
    // At least one call, since leaving may close the panels more than once.
    EXPECT_GE(closed, 1);
}

// Each kind of hand work pays from the first building of its own kind at its level, the snow from
// the first sold tank, and the run has the campfire's bonus: distinct rates show any crossed row.
TEST_F(CharacterTest, TheHandIsPaidFromTheFirstBuildingOfItsOwnKind) {
    const auto atLevel = [](auto& table, int level, auto value) {
        table.assign(static_cast<size_t>(level) + 1, value);
    };
    WoodFactoryModel& wood = Must(Level().GetAllWoodFactoryComponents().at(0).Get()).GetWoodFactoryModel();
    IronFactoryModel& iron = Must(Level().GetAllIronFactoryComponents().at(0).Get()).GetIronFactoryModel();
    CoalMineModel& coal = Must(Level().GetAllCoalMineComponents().at(0).Get()).GetCoalMineModel();
    WaterTankModel& tank = Must(Level().GetAllWaterTankComponents().at(0).Get()).GetWaterTankModel();
    CampFireModel& fire = CampFire().GetCampFireModel();
    atLevel(wood.EarnWoodMultiplierForPlayer, wood.Level, 2.0f);
    atLevel(iron.EarnWoodMultiplierForPlayer, iron.Level, 3.0f);
    atLevel(coal.EarnWoodMultiplierForPlayer, coal.Level, 5.0f);
    atLevel(tank.EarnWaterCountPerLevel, tank.Level, 7);
    atLevel(fire.PlayerSpeedPerUpgrade, fire.Level, 1.5f);
    const PlayerComponent& character = Character();
    EXPECT_EQ(character.PerStrike(PlayerComponent::HarvestKind::WOOD), 2.0f);
    EXPECT_EQ(character.PerStrike(PlayerComponent::HarvestKind::IRON), 3.0f);
    EXPECT_EQ(character.PerStrike(PlayerComponent::HarvestKind::COAL), 5.0f);
    const float speed = Must(Must(GameManager::Registered()).GetGameSettings()).Speed;
    EXPECT_FLOAT_EQ(character.SpeedFormula(), speed + 1.5f);
    EXPECT_EQ(character.WaterPerGrant(), 0) << "an unsold tank melts no snow";
    tank.IsSold = true;
    EXPECT_EQ(character.WaterPerGrant(), 7);
}
