// The producers' piles on the shipped village: produced pieces fill a pile up to its size, the
// character walking into its stack area collects one payment per shown piece with a badge and a
// burst of flying copies, and a start shows the pile its saved count says.

#include "MainSceneFixture.h"

#include "engine/platform/LargeNumber.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/world/PlayerComponent.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::FirstOf;
using testsupport::Must;

namespace {

// One producer: its building, how to raise a piece, its pile, its count and where it pays.
struct Producer {
    const char* name;
    // The building is looked up in the level passed on each call, so the table holds no pointer
    // into a scene and stays usable after Stop() and Start() have replaced every object.
    std::function<BuildComponent&(const LevelComponent&)> building;
    std::function<void()> produce;
    std::function<std::vector<bool>(const LevelComponent&)> shown;
    // Gives the live count inside the building's model, not a copy, so a test reads the value as
    // it stands at that moment.
    std::function<int&(const LevelComponent&)> count;
    const char* file;
    const char* countField;
    // True where pieces made beyond a full pile are still counted: twelve produced leave a count
    // of 12 instead of 10.
    bool unbounded;
};

// Keeps the order of the list, so a result compared with FirstShown checks which pieces show as
// well as how many. A handle whose piece is gone makes Must throw.
template <class Piece>
std::vector<bool> ShownOf(const std::vector<engine::Handle<Piece>>& pieces) {
    std::vector<bool> out;
    for (const auto& piece : pieces) {
        const Piece& p = Must(piece.Get());
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_EQ(p.IsOpen, p.GetGameObject().ActiveSelf()) << "a piece shows while it is in stock";
        out.push_back(p.IsOpen);
    }
    return out;
}

// The order matters: EachStackAreaCollectsItsOwnPile pairs these entries by index with its own
// list of pile names, so a producer added or moved here must be added or moved there too.
const Producer PRODUCERS[] = {
    {"lumberjack",
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllWoodFactoryComponents()); },
     [] { EventService::Dispatch(CreateWoodEvent()); },
     [](const LevelComponent& l) {
         return ShownOf(FirstOf(l.GetAllWoodFactoryComponents()).GetAllWoodComponents());
     },
     [](const LevelComponent& l) -> int& {
         return FirstOf(l.GetAllWoodFactoryComponents()).GetWoodFactoryModel().CurrentWoodCount;
     },
     "wood_factory_data0", "CurrentWoodCount", false},
    {"iron mine",
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllIronFactoryComponents()); },
     [] { EventService::Dispatch(CreateIronEvent()); },
     [](const LevelComponent& l) {
         return ShownOf(FirstOf(l.GetAllIronFactoryComponents()).GetAllIronComponents());
     },
     [](const LevelComponent& l) -> int& {
         return FirstOf(l.GetAllIronFactoryComponents()).GetIronFactoryModel().CurrentIronCount;
     },
     "iron_factory_data0", "CurrentIronCount", false},
    {"stone mine",
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllCoalMineComponents()); },
     [] { EventService::Dispatch(CreateCoalEvent()); },
     [](const LevelComponent& l) {
         return ShownOf(FirstOf(l.GetAllCoalMineComponents()).GetAllCoalComponents());
     },
     [](const LevelComponent& l) -> int& {
         return FirstOf(l.GetAllCoalMineComponents()).GetCoalMineModel().CurrentCoalCount;
     },
     "coal_mine_data0", "CurrentCoalCount", false},
    {"water tank",
     [](const LevelComponent& l) -> BuildComponent& { return FirstOf(l.GetAllWaterTankComponents()); },
     [] { EventService::Dispatch(CreateWaterEvent()); },
     [](const LevelComponent& l) {
         return ShownOf(FirstOf(l.GetAllWaterTankComponents()).GetAllWaterComponents());
     },
     [](const LevelComponent& l) -> int& {
         return FirstOf(l.GetAllWaterTankComponents()).GetWaterTankModel().CurrentWaterCount;
     },
     "water_tank_data0", "CurrentWaterCount", true},
};

// The pattern of a pile filled from its first piece without gaps. FirstShown(2) is two true and
// eight false; a count above the size is cut, so FirstShown(12) equals FirstShown(10).
std::vector<bool> FirstShown(int shown, int size = 10) {
    std::vector<bool> out(static_cast<size_t>(size), false);
    for (int i = 0; i < shown && i < size; ++i) out[static_cast<size_t>(i)] = true;
    return out;
}

class PileTest : public testsupport::MainSceneFixture {
protected:
    // One purchase on a fresh folder opens the producer at level 1. The workers go before any
    // frame runs, so that afterwards the pile holds exactly the pieces the test dispatches.
    void Raise(BuildComponent& building) {
        testsupport::ShownAndOpen(building).BuyAndUpgradeRefuge();
        // Its own workers would add pieces of their own.
        building.DecreaseWorker(4);
        Run(0.05);
    }
    PlayerComponent& Character() const { return Must(Must(GameManager::Registered()).GetPlayerComponent()); }
    // Puts the character into the pile's stack area and returns it home.
    void WalkInto(const char* pile) {
        // A copy, taken before the move; a reference into the transform could follow the character
        // to the pile and leave nothing to return to.
        const engine::Vec3 home = Character().GetTransform().GetPosition();
        Character().GetTransform().SetPosition(
            Must(game->GetScene().Find(std::string("Level0/") + pile)).GetTransform().GetPosition());
        // About six frames at the pile, enough for the visit to be noticed before the character is
        // put back. Callers that time something after the walk must count this 0.1 s.
        Run(0.1);
        Character().GetTransform().SetPosition(home);
    }
    int FlyingCopies(const char* name) const {
        int n = 0;
        // Looks at root objects only, so an object of the same name placed under a parent is not
        // counted.
        for (const engine::GameObject* root : game->GetScene().RootObjects())
            if (root->GetName() == name) ++n;
        return n;
    }
};

}  // namespace

TEST_F(PileTest, APileFillsUpToItsPiecesAndAFullOneTakesNoMore) {
    for (const Producer& p : PRODUCERS) {
        SCOPED_TRACE(p.name);
        Raise(p.building(Level()));
        // Nine, then one, then two more: the pile is checked one short of full, just full and past
        // full. Twelve pieces in all give the 12 expected of the unbounded count below.
        for (int i = 1; i <= 9; ++i) p.produce();
        EXPECT_EQ(p.shown(Level()), FirstShown(9));
        p.produce();
        EXPECT_EQ(p.shown(Level()), FirstShown(10)) << "the tenth shows them all";
        p.produce();
        p.produce();
        EXPECT_EQ(p.shown(Level()), FirstShown(10));
        EXPECT_EQ(p.count(Level()), p.unbounded ? 12 : 10) << "only the water tank counts past its pile";
        // Read from disk again for each producer. A missing file or field yields a JSON null,
        // which equals no number, so the check fails instead of passing by accident.
        EXPECT_EQ(File(p.file)[p.countField], p.count(Level()));
    }
}

TEST_F(PileTest, CollectingPaysEachShownPieceAndShowsTheTotalOnTheBadgeForASecond) {
    CoalMineComponent& mine = FirstOf(Level().GetAllCoalMineComponents());
    Raise(mine);
    for (int i = 0; i < 10; ++i) EventService::Dispatch(CreateCoalEvent());
    // Taken just before the walk, so the checks measure what was paid and do not depend on what
    // the player already owned.
    const float before = ThePlayer().MineCount;
    const float each = mine.GetCoalMineModel().EarnWoodMultiplierForPlayer[1];

    WalkInto("CoalPile");
    EXPECT_FLOAT_EQ(ThePlayer().MineCount - before, 10 * each);
    EXPECT_FLOAT_EQ(File("player_data")["MineCount"].get<float>() - before, 10 * each);
    EXPECT_EQ(mine.GetCoalMineModel().CurrentCoalCount, 0);
    EXPECT_EQ(File("coal_mine_data0")["CurrentCoalCount"], 0)
        << "saved at once, so a start shows an empty pile";
    EXPECT_EQ(ShownOf(mine.GetAllCoalComponents()), FirstShown(0));
    engine::GameObject& badge = Must(Character().GetEarnResources());
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(Must(Character().GetEarnResourcesCount()).GetText(), engine::FormatLargeNumber(10 * each));
    EXPECT_EQ(Must(Character().GetEarnResourcesType()).GetSprite(),
              Must(Character().GetCoalIcon()).GetSprite());
    // The burst is checked as a range because its size is not tied to the ten pieces collected.
    const int copies = FlyingCopies("FlyingCoal");
    EXPECT_GE(copies, 15);
    EXPECT_LE(copies, 24);
    // WalkInto has already run 0.1 s, so this ends about 0.95 s after the collection, with the
    // badge still up. The 0.1 s further on reaches about 1.05 s, just past its second.
    Run(0.85);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(FlyingCopies("FlyingCoal"), 0) << "they reach the character and go";
    Run(0.1);
    EXPECT_FALSE(badge.ActiveSelf()) << "the badge shows for one second";
}

// Each stack area collects its own producer's pile and no other: all four full, they are walked
// into one after another.
TEST_F(PileTest, EachStackAreaCollectsItsOwnPile) {
    const char* const piles[] = {"WoodPile", "IronPile", "CoalPile", "WaterPile"};  // as PRODUCERS
    // All piles are filled before the first walk; a stack area that emptied a neighbour's pile
    // would then show up as a 0 where 10 is expected.
    for (const Producer& p : PRODUCERS) {
        Raise(p.building(Level()));
        for (int i = 0; i < 10; ++i) p.produce();
    }
    for (size_t walked = 0; walked < std::size(piles); ++walked) {
        SCOPED_TRACE(piles[walked]);
        WalkInto(piles[walked]);
        // Piles walked so far are empty and the rest untouched: with walked at 1, entries 0 and 1
        // must read 0 while entries 2 and 3 still read 10.
        for (size_t i = 0; i < std::size(PRODUCERS); ++i)
            EXPECT_EQ(PRODUCERS[i].count(Level()), i <= walked ? 0 : 10) << PRODUCERS[i].name;
    }
}

TEST_F(PileTest, TheWaterTankKeepsWhatItsPileCouldNotShow) {
    WaterTankComponent& tank = FirstOf(Level().GetAllWaterTankComponents());
    Raise(tank);
    // Twelve pieces against a pile of ten: the walk pays for the ten shown, and 12 - 10 = 2 stay
    // in stock and move up into the first two places.
    for (int i = 0; i < 12; ++i) EventService::Dispatch(CreateWaterEvent());
    const float before = ThePlayer().WaterCount;
    WalkInto("WaterPile");
    EXPECT_FLOAT_EQ(ThePlayer().WaterCount - before,
                    10 * tank.GetWaterTankModel().EarnWoodMultiplierForPlayer[1]);
    EXPECT_EQ(tank.GetWaterTankModel().CurrentWaterCount, 2);
    EXPECT_EQ(ShownOf(tank.GetAllWaterComponents()), FirstShown(2)) << "the rest shows at once";
    EventService::Dispatch(CreateWaterEvent());
    EXPECT_EQ(ShownOf(tank.GetAllWaterComponents()), FirstShown(3));
}

TEST_F(PileTest, AStartShowsThePileItsSavedCountSays) {
    for (const Producer& p : PRODUCERS) {
        Raise(p.building(Level()));
        // Seven is neither empty nor full, so a start that reset the pile or filled it up would be
        // caught.
        for (int i = 0; i < 7; ++i) p.produce();
    }
    // No quit callback runs here, so the count that comes back can only be one that was saved
    // while the pieces were being produced.
    Stop();
    Start();
    for (const Producer& p : PRODUCERS) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.count(Level()), 7);
        EXPECT_EQ(p.shown(Level()), FirstShown(7));
    }
}
