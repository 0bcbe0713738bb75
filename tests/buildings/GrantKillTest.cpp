// Grants and their marks under a kill at every write: each grant is paid once, whichever write a
// kill falls after, when the next start (and the player, walking into a pile shown again) goes on.
// Every state a kill could leave is the data folder copied right after one of the action's writes.

#include "tests/buildings/MainSceneFixture.h"

#include "engine/platform/FileSystem.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/Player.h"
#include "game/world/PlayerComponent.h"
#include "game/world/WoodStackArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::Must;
namespace fs = std::filesystem;

namespace {

struct Counters {
    float wood = 0, iron = 0, stone = 0;
};

class GrantKillTest : public testsupport::MainSceneFixture {
public:
    void TearDown() override {
        engine::FileSystem::SetAfterWrite({});
        for (const fs::path& state : states) fs::remove_all(state);
        folder = original.empty() ? folder : original;
        MainSceneFixture::TearDown();
    }
    // Runs `action`, keeping the folder as it stands after each of its writes.
    void KeepStatesDuring(const std::function<void()>& action) {
        original = folder;
        engine::FileSystem::SetAfterWrite([this](const fs::path&) {
            const fs::path copy = original.string() + "-cut" + std::to_string(states.size());
            fs::remove_all(copy);
            fs::copy(original, copy, fs::copy_options::recursive);
            states.push_back(copy);
        });
        action();
        engine::FileSystem::SetAfterWrite({});
    }
    Counters Now() const { return {ThePlayer().WoodCount, ThePlayer().IronCount, ThePlayer().MineCount}; }
    // The character steps into a pile and out again, as the player would if it is shown.
    void WalkThrough(const WoodStackArea& pile) {
        PlayerComponent& character = Must(Must(GameManager::Registered()).GetPlayerComponent());
        const engine::Vec3 home = character.GetTransform().GetPosition();
        character.GetTransform().SetPosition(pile.GetTransform().GetPosition());
        Run(0.2);
        character.GetTransform().SetPosition(home);
        Run(0.2);
    }
    void RaiseCampFireTo(int level) {
        CampFire().GetCampFireModel().Level = level;
        CampFire().SaveData();
        Stop();
        Start();
    }

    fs::path original;
    std::vector<fs::path> states;
};

struct Case {
    const char* name;
    std::function<void(GrantKillTest&)> setUp;   // then a restart
    std::function<void(GrantKillTest&)> action;  // the writes a kill may cut
    std::function<void(GrantKillTest&)> goOn;    // what the player does after a restart
    Counters granted;                            // paid once
    std::function<bool(const Player&)> marked;   // the mark the grant goes with
};

}  // namespace

TEST_F(GrantKillTest, AKillAfterAnyWriteOfAGrantLeavesItPaidOnce) {
    const auto firstPile = [](GrantKillTest& t) -> WoodStackArea& {
        return Must(t.Level().GetWoodStackArea());
    };
    const auto diningPile = [](GrantKillTest& t) -> WoodStackArea& {
        return Must(t.Level().GetDiningHallWoodStackArea());
    };
    const auto buyMine = [](bool coal) {
        return [coal](GrantKillTest& t) {
            BuildComponent& mine =
                coal ? static_cast<BuildComponent&>(Must(t.Level().GetAllCoalMineComponents().at(0).Get()))
                     : Must(t.Level().GetAllIronFactoryComponents().at(0).Get());
            t.SetRemaining(mine, 1.0f);
            if (coal)
                EventService::Dispatch(BuyAndUpgradeCoalMineEvent(0, false));
            else
                EventService::Dispatch(BuyAndUpgradeIronFactoryEvent(0, false));
            t.Run(3.0);
            ASSERT_EQ(mine.GetLevel(), 1);
        };
    };
    const auto raiseCampFire = [](GrantKillTest& t) {
        const int from = t.CampFire().GetCampFireModel().Level;
        t.SetRemaining(t.CampFire(), 1.0f);
        EventService::Dispatch(BuyAndUpgradeCampFireEvent(0, false));
        t.Run(3.0);
        ASSERT_EQ(t.CampFire().GetCampFireModel().Level, from + 1);
    };
    const auto nothing = [](GrantKillTest&) {};
    const Case cases[] = {
        {"the first-wood pile",
         nothing,
         [&](GrantKillTest& t) { firstPile(t).CollectWoodFromWoodsStackArea(); },
         [&](GrantKillTest& t) { t.WalkThrough(firstPile(t)); },
         {WoodStackArea::TUTORIAL_WOOD, 0, 0},
         [](const Player& p) { return p.CollectWood; }},
        {"the dining hall's pile",
         [](GrantKillTest& t) {
             t.ThePlayer().DiningHallFurnitureTutorial = true;
             t.ThePlayer().SaveData();
         },
         [&](GrantKillTest& t) { t.WalkThrough(diningPile(t)); },
         [&](GrantKillTest& t) { t.WalkThrough(diningPile(t)); },
         {WoodStackArea::DINING_HALL_WOOD, 0, 0},
         [](const Player& p) { return p.DiningHallCollectWoods; }},
        {"the campfire's second level: the iron mine's opening and the dining hall's wood step",
         [](GrantKillTest& t) { t.RaiseCampFireTo(1); },
         raiseCampFire,
         nothing,
         {WoodStackArea::DINING_HALL_WOOD, 1000, 0},
         [](const Player& p) { return p.DiningHallFurnitureTutorial; }},
        {"the campfire's third level: the stone mine's opening",
         [](GrantKillTest& t) {
             t.RaiseCampFireTo(2);
             t.ThePlayer().DiningHallFurnitureTutorial = true;
             t.ThePlayer().SaveData();
         },
         raiseCampFire,
         nothing,
         {0, 0, 650},
         [](const Player&) { return true; }},
        {"the stone mine's first purchase",
         [](GrantKillTest& t) { t.RaiseCampFireTo(3); },
         buyMine(true),
         nothing,
         {0, 0, 0},  // its level-0 price, read below
         [](const Player&) { return true; }},
        {"the iron mine's first purchase",
         [](GrantKillTest& t) { t.RaiseCampFireTo(3); },
         buyMine(false),
         nothing,
         {0, 0, 0},
         [](const Player&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setUp(*this);
        Stop();
        Start();
        const Counters before = Now();
        KeepStatesDuring([&] { c.action(*this); });
        // The mines' first grants come from their content prices: what this uninterrupted run paid.
        Counters granted = c.granted;
        if (granted.wood == 0 && granted.iron == 0 && granted.stone == 0) {
            granted = {Now().wood - before.wood, Now().iron - before.iron, Now().stone - before.stone};
            ASSERT_GT(granted.iron + granted.stone, 0.0f);
        }
        const Counters after = Now();
        EXPECT_EQ(after.wood, before.wood + granted.wood) << "the run itself";
        EXPECT_EQ(after.iron, before.iron + granted.iron);
        EXPECT_EQ(after.stone, before.stone + granted.stone);
        ASSERT_FALSE(states.empty());
        for (size_t i = 0; i < states.size(); ++i) {
            SCOPED_TRACE("killed after write " + std::to_string(i + 1) + " of " +
                         std::to_string(states.size()));
            Stop();
            folder = states[i];
            Start();
            Run(3.0);  // an upgrade the kill cut short rises at the start
            c.goOn(*this);
            const Counters now = Now();
            EXPECT_EQ(now.wood, before.wood + granted.wood);
            EXPECT_EQ(now.iron, before.iron + granted.iron);
            EXPECT_EQ(now.stone, before.stone + granted.stone);
            EXPECT_TRUE(c.marked(ThePlayer()));
            Stop();
            Start();  // and a second start pays nothing more
            Run(1.0);
            c.goOn(*this);
            EXPECT_EQ(Now().wood, before.wood + granted.wood) << "second start";
            EXPECT_EQ(Now().iron, before.iron + granted.iron) << "second start";
            EXPECT_EQ(Now().stone, before.stone + granted.stone) << "second start";
        }
        Stop();
        for (const fs::path& state : states) fs::remove_all(state);
        states.clear();
        folder = original;
    }
}
