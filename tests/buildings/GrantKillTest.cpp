// Grants and their marks under a kill at every write: each grant is paid once, whichever write a
// kill falls after, when the next start (and the player, walking into a pile shown again) goes on.
// Every state a kill could leave is the data folder copied right after one of the action's writes.

#include "tests/buildings/MainSceneFixture.h"

#include "engine/platform/FileSystem.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/Player.h"
#include "game/world/PlayerComponent.h"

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
};

struct Case {
    const char* name;
    std::function<void(GrantKillTest&)> setUp;   // then a restart
    std::function<void(GrantKillTest&)> action;  // the writes a kill may cut
    std::function<void(GrantKillTest&)> goOn;    // what the player does after a restart
    Counters granted;                            // paid once; none: the mine's content price
    std::function<bool(const Player&)> marked;   // the mark the grant goes with
};

WoodStackArea& FirstPile(GrantKillTest& t) {
    return Must(t.Level().GetWoodStackArea());
}

WoodStackArea& DiningPile(GrantKillTest& t) {
    return Must(t.Level().GetDiningHallWoodStackArea());
}

std::function<void(GrantKillTest&)> BuyMine(bool coal) {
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
}

void RaiseCampFire(GrantKillTest& t) {
    const int from = t.CampFire().GetCampFireModel().Level;
    t.SetRemaining(t.CampFire(), 1.0f);
    EventService::Dispatch(BuyAndUpgradeCampFireEvent(0, false));
    t.Run(3.0);
    ASSERT_EQ(t.CampFire().GetCampFireModel().Level, from + 1);
}

void Nothing(GrantKillTest&) {}

const Case CASES[] = {
    {"FirstWoodPile", Nothing, [](GrantKillTest& t) { FirstPile(t).CollectWoodFromWoodsStackArea(); },
     [](GrantKillTest& t) { t.WalkThrough(FirstPile(t)); }, Counters{WoodStackArea::TUTORIAL_WOOD, 0, 0},
     [](const Player& p) { return p.CollectWood; }},
    {"DiningHallPile",
     [](GrantKillTest& t) {
         t.ThePlayer().DiningHallFurnitureTutorial = true;
         t.ThePlayer().SaveData();
     },
     [](GrantKillTest& t) { t.WalkThrough(DiningPile(t)); },
     [](GrantKillTest& t) { t.WalkThrough(DiningPile(t)); }, Counters{WoodStackArea::DINING_HALL_WOOD, 0, 0},
     [](const Player& p) { return p.DiningHallCollectWoods; }},
    // The iron mine's opening and the dining hall's wood step.
    {"CampFireSecondLevel", [](GrantKillTest& t) { t.RaiseCampFireTo(1); }, RaiseCampFire, Nothing,
     Counters{WoodStackArea::DINING_HALL_WOOD, 1000, 0},
     [](const Player& p) { return p.DiningHallFurnitureTutorial; }},
    // The stone mine's opening.
    {"CampFireThirdLevel",
     [](GrantKillTest& t) {
         t.RaiseCampFireTo(2);
         t.ThePlayer().DiningHallFurnitureTutorial = true;
         t.ThePlayer().SaveData();
     },
     RaiseCampFire, Nothing, Counters{0, 0, 650}, [](const Player&) { return true; }},
    {"StoneMineFirstPurchase", [](GrantKillTest& t) { t.RaiseCampFireTo(3); }, BuyMine(true), Nothing,
     Counters{}, [](const Player&) { return true; }},
    {"IronMineFirstPurchase", [](GrantKillTest& t) { t.RaiseCampFireTo(3); }, BuyMine(false), Nothing,
     Counters{}, [](const Player&) { return true; }},
};

class AKillAfterAnyWriteOfAGrant : public GrantKillTest, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(AKillAfterAnyWriteOfAGrant, LeavesItPaidOnce) {
    const Case& c = CASES[GetParam()];
    c.setUp(*this);
    Stop();
    Start();
    const Counters before = Now();
    const std::vector<fs::path> cuts = StatesAfterEachWrite([&] { c.action(*this); });
    // The mines' first grants come from their content prices: what this uninterrupted run paid.
    Counters granted = c.granted;
    if (granted.wood == 0 && granted.iron == 0 && granted.stone == 0) {
        granted = {Now().wood - before.wood, Now().iron - before.iron, Now().stone - before.stone};
        ASSERT_GT(granted.iron + granted.stone, 0.0f);
    }
    ASSERT_FALSE(cuts.empty());
    for (size_t i = 0; i < cuts.size(); ++i) {
        SCOPED_TRACE("killed after write " + std::to_string(i + 1) + " of " + std::to_string(cuts.size()));
        Stop();
        folder = cuts[i];
        Start();
        Run(2.0);  // an upgrade the kill cut short rises at the start
        c.goOn(*this);
        EXPECT_EQ(Now().wood, before.wood + granted.wood);
        EXPECT_EQ(Now().iron, before.iron + granted.iron);
        EXPECT_EQ(Now().stone, before.stone + granted.stone);
        EXPECT_TRUE(c.marked(ThePlayer()));
    }
}

INSTANTIATE_TEST_SUITE_P(GrantKillTest, AKillAfterAnyWriteOfAGrant,
                         ::testing::Range<size_t>(0, std::size(CASES)),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return std::string(CASES[param.param].name);
                         });
