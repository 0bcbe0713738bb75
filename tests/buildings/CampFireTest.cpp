// The campfire's rise in the real main scene: which buildings each level shows and opens, the
// camera tour over them, the banner, and the mines' first grants.

#include "tests/buildings/EventCounter.h"
#include "tests/buildings/MainSceneFixture.h"

#include "engine/camera/VirtualCamera.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/CameraManager.h"
#include "game/core/Events.h"
#include "game/world/PlayerComponent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::Must;

namespace {

// Drives the campfire by direct purchases, without waiting for countdowns, and reads the effect on
// the other buildings through the level's lists.
class CampFireTest : public testsupport::MainSceneFixture {
protected:
    // Both halves count: a building that is shown but not open, or open but hidden, is still
    // locked for these tests.
    bool Unlocked(const BuildComponent& building) const {
        return building.IsOpen && building.GetGameObject().ActiveSelf();
    }
    const BuildComponent* Hut(size_t index) const {
        return &Must(Level().GetAllRefugeComponents().at(index).Get());
    }
    const BuildComponent* TheLumberjack() const {
        return &Must(Level().GetAllWoodFactoryComponents().at(0).Get());
    }
    const BuildComponent* DiningHall() const { return &Must(Level().GetAllDiningComponents().at(0).Get()); }
    // Purchases are spaced by 0.1 s of play so that each rise takes effect before the next. Zero
    // or a negative count buys nothing, which lets the step tables begin at the current level.
    void Raise(int times) {
        for (int i = 0; i < times; ++i) {
            CampFire().BuyAndUpgradeRefuge();
            Run(0.1);
        }
    }
};

}  // namespace

TEST_F(CampFireTest, EachLevelShowsAndOpensItsOwnBuildingsOnly) {
    const BuildComponent* lumberjack = TheLumberjack();
    const BuildComponent* dining = DiningHall();
    const BuildComponent* tank = &Must(Level().GetAllWaterTankComponents().at(0).Get());
    const BuildComponent* hospital = &Must(Level().GetAllHospitalComponents().at(0).Get());
    struct Step {
        int level;
        std::vector<const BuildComponent*> open;
        std::vector<const BuildComponent*> locked;
    };
    // Levels are absolute and the rows must ascend, since a campfire is only raised here. The last
    // row goes from 2 to 4 with two purchases, passing through 3. `locked` names the buildings due
    // later, to catch one opened too early.
    const Step steps[] = {
        {0, {}, {lumberjack, Hut(0), dining, tank, hospital}},
        {1, {lumberjack, Hut(0), dining}, {tank, hospital, Hut(1)}},
        {2, {tank, hospital}, {Hut(1), Hut(3)}},
        {4, {Hut(1), Hut(2)}, {Hut(3), Hut(6)}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("campfire level " + std::to_string(step.level));
        Raise(step.level - Must(CampFire().Record().Level));
        for (const BuildComponent* building : step.open)
            EXPECT_TRUE(Unlocked(*building)) << building->BuildName;
        for (const BuildComponent* building : step.locked)
            EXPECT_FALSE(Unlocked(*building)) << building->BuildName;
    }
    // A restart opens what the levels reached, no more.
    Stop();
    // The campfire stands at 4 here, so the third hut is open and the fourth is not, as in the
    // last row. The huts are looked up again after the start.
    Start();
    EXPECT_TRUE(Unlocked(*Hut(2)));
    EXPECT_FALSE(Unlocked(*Hut(3)));
}

TEST_F(CampFireTest, ARiseToursTheNewBuildingsAndShowsTheBannerLater) {
    std::vector<std::pair<bool, double>> banner;
    // Stands in for the real banner and notes the game time of each call, so the delays can be
    // measured afterwards.
    Buildings().tutorialBanner = [&](bool shown, const std::string&) {
        banner.emplace_back(shown, engine::Time::GetTime());
    };
    // The same three buildings the table above opens at level 1, each by its own tour camera.
    std::set<const engine::VirtualCamera*> expected;
    for (const BuildComponent* building : {TheLumberjack(), Hut(0), DiningHall()})
        expected.insert(&Must(building->TourCamera.Get()));

    const double raisedAt = engine::Time::GetTime();
    // Called directly and not through Raise(), whose 0.1 s of play would pass without the cameras
    // being looked at.
    CampFire().BuyAndUpgradeRefuge();
    std::set<const engine::VirtualCamera*> toured;
    const double end = raisedAt + 10.0;
    // Stepped frame by frame, because a camera holds the shown priority for just part of the tour.
    // Ten seconds leave room for the banner's end at about 5.5 + 2.0 = 7.5 s.
    while (engine::Time::GetTime() < end) {
        for (const engine::VirtualCamera* camera : expected)
            if (camera->GetPriority() == CameraManager::SHOWN_PRIORITY) toured.insert(camera);
        game->Step(1.0f / 60.0f);
    }
    // `toured` takes cameras from `expected` alone, so equality means that each of them had its
    // turn; the order is not checked.
    EXPECT_EQ(toured, expected);
    EXPECT_FALSE(Must(CameraManager::Registered()).IsTouring()) << "the tour ends";
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_TRUE(banner[0].first);
    // The tolerance of 0.05 s is three frames at 60 per second.
    EXPECT_NEAR(banner[0].second - raisedAt, 5.5, 0.05);
    EXPECT_FALSE(banner[1].first);
    EXPECT_NEAR(banner[1].second - banner[0].second, 2.0, 0.05);
}

TEST_F(CampFireTest, TheMinesFirstGrantsArePaidOnceByTheirUnlock) {
    struct Step {
        int level;
        float mine;
        float iron;
    };
    // The amounts are balances, not grants: level 2 adds 1000 iron, level 3 adds 650 to the other
    // counter, and the rise from 3 to 6 adds nothing to either.
    const Step steps[] = {{1, 0, 0}, {2, 0, 1000}, {3, 650, 1000}, {6, 650, 1000}};
    for (const Step& step : steps) {
        SCOPED_TRACE("campfire level " + std::to_string(step.level));
        Raise(step.level - Must(CampFire().Record().Level));
        EXPECT_EQ(ThePlayer().MineCount, step.mine);
        EXPECT_EQ(ThePlayer().IronCount, step.iron);
    }
    // Two purchases beyond level 6 must leave the level as it is.
    Raise(2);
    EXPECT_EQ(Must(CampFire().Record().Level), 6) << "no rise past the last level";
    Stop();
    Start();
    EXPECT_EQ(ThePlayer().MineCount, 650.0f) << "a restart pays no grant again";
    EXPECT_EQ(ThePlayer().IronCount, 1000.0f);
}

TEST_F(CampFireTest, ALockedBuildingsZoneOpensNoPanelUntilTheCampfireUnlocksIt) {
    testsupport::EventCounter<OpenWaterTankPanelEvent> opened;
    const float duration = Must(Must(GameManager::Registered()).GetGameSettings()).AllPanelOpenDuration;
    engine::Transform& character = Must(Must(GameManager::Registered()).GetPlayerComponent()).GetTransform();
    const engine::Vec3 start = character.GetPosition();
    const engine::Vec3 tank =
        Must(Level().GetAllWaterTankComponents().at(0).Get()).GetTransform().GetPosition();
    // Stays half a second longer than the panel's delay, then steps out and runs on briefly, so
    // that the next call is a fresh entry into the zone and not a continued stay.
    const auto standInTheTanksZone = [&] {
        character.SetPosition(tank);
        Run(duration + 0.5);
        character.SetPosition(start);
        Run(0.2);
    };
    standInTheTanksZone();
    EXPECT_EQ(opened.Count(), 0) << "locked";
    Raise(2);
    Run(10.0);  // the tour over the new buildings holds the character
    standInTheTanksZone();
    EXPECT_EQ(opened.Count(), 1) << "unlocked at the campfire's second level";
}
