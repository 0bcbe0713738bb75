// The dining hall's free wood pile in the real main scene: it waits, hidden and paying nothing,
// until its tutorial step asks for it, pays once, and stays hidden after a restart.
#include "tests/buildings/MainSceneFixture.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/core/DataService.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/world/PlayerComponent.h"
#include "game/world/WorldHooks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace TRUV;

namespace {

// The main scene, with the pile's tutorial question answered by `asked`.
class DiningHallWoodsTest : public testsupport::MainSceneFixture {
protected:
    void AfterInstall() override {
        World().diningHallWoodsAsked = [this] { return asked; };
    }
    void TearDown() override {
        MainSceneFixture::TearDown();
        ResetWorldHooks();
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

    // Belongs to the fixture and not to the engine, so it keeps its value across Start; the hook
    // reads it at each call.
    bool asked = false;
};

}  // namespace

TEST_F(DiningHallWoodsTest, HiddenAndPaysNothingUntilItsStepAsks) {
    ASSERT_FALSE(Pile().GetWoods().empty());
    EXPECT_FALSE(Shown()) << "a new player sees no dining-hall pile";
    EXPECT_EQ(WalkThroughThePile(), 0.0f);
    EXPECT_FALSE(Collected());
}

TEST_F(DiningHallWoodsTest, ShownByItsStepPaysOnceAndStaysHiddenAfterARestart) {
    asked = true;
    Pile().ShowDiningHallWoods();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(WalkThroughThePile(), WoodStackArea::DINING_HALL_WOOD);
    EXPECT_FALSE(Shown()) << "collected, the logs are gone";
    EXPECT_EQ(WalkThroughThePile(), 0.0f);

    Stop();
    Start();  // the step's flag is still up: only the record says it was collected
    EXPECT_FALSE(Shown());
    EXPECT_EQ(WalkThroughThePile(), 0.0f);
    EXPECT_EQ(Wood(), WoodStackArea::DINING_HALL_WOOD);
}

TEST_F(DiningHallWoodsTest, ARestartDuringItsStepShowsItAgain) {
    asked = true;
    SetUp();  // a fresh folder, started with the step under way
    EXPECT_TRUE(Shown());
    EXPECT_EQ(WalkThroughThePile(), WoodStackArea::DINING_HALL_WOOD);
}
