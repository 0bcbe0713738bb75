/*
 * Checks the player's record: its counters, prices and tutorial flags, what each operation saves
 * and which interface hooks it calls. The fixture's hooks add to one list and mark a call with "+"
 * if the player's file exists by then, so a single comparison covers both the order of the calls
 * and the place of the save among them. The mark tells only that a file exists, so a test removes
 * the folder before an operation whose save it wants to place.
 */
#include "CoreTestFolder.h"

#include "engine/platform/FileSystem.h"
#include "game/core/Player.h"

#include <functional>
#include <limits>
#include <utility>
#include <vector>

using namespace TRUV;

namespace {

class PlayerTest : public CoreFolderTest {
protected:
    void SetUp() override {
        CoreFolderTest::SetUp();
        // Each HUD hook records its name and what the file held at that moment.
        auto record = [this](const char* name) {
            // The inner function outlives this helper, so it holds its own copy of the name
            // pointer; the names are literals and stay valid.
            return [this, name] { calls.push_back(std::string(name) + (Saved() ? "+" : "")); };
        };
        // Set after the base set-up, which resets the hooks and would wipe these out.
        GameHooks& hooks = Hooks();
        hooks.campFireCanBeUpgrade = record("campfire");
        hooks.updateWoodText = record("wood");
        hooks.updateIronText = record("iron");
        hooks.updateWaterText = record("water");
        hooks.updateCoalMineText = record("coal");
        hooks.updateDiamondText = record("diamond");
        hooks.findMaksResource = record("largest");
    }
    bool Saved() const { return engine::FileSystem::Exists(DataService::PathOf("player_data")); }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(PlayerTest, FreshRecordStartsAtLevelOneWithNothing) {
    Player player;
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.WoodCount + player.IronCount + player.WaterCount + player.MineCount + player.Diamond,
              0.0f);
    EXPECT_TRUE(player.ActiveHumanModels.empty());
    EXPECT_FALSE(player.CollectWood || player.BuildCampFire || player.ChoppingCoal);
}

TEST_F(PlayerTest, CounterOperationsChangeSaveAndRefreshInOrder) {
    // The counter is read through a function so that the same check serves the record in memory
    // and the one loaded back.
    struct Case {
        const char* name;
        std::function<void(Player&)> op;
        std::function<float(const Player&)> counter;
        float start;
        float expected;
        std::vector<std::string> calls;  // "+" marks a call made after the save
    };
    // Increases take negative amounts and have no floor: 1 plus -4 gives -3. Decreases stop at
    // zero: 30 less 50 gives 0, and so does 0.5 less 1. Among these operations only IncreaseWood
    // refreshes the campfire, and the diamond ones do not look for the largest resource.
    const std::vector<Case> cases = {
        {"IncreaseWood",
         [](Player& p) { p.IncreaseWood(5.5f); },
         [](const Player& p) { return p.WoodCount; },
         1,
         6.5f,
         {"campfire", "wood", "largest+"}},
        {"IncreaseIron",
         [](Player& p) { p.IncreaseIron(2); },
         [](const Player& p) { return p.IronCount; },
         1,
         3,
         {"iron", "largest+"}},
        {"IncreaseWater",
         [](Player& p) { p.IncreaseWater(-4); },
         [](const Player& p) { return p.WaterCount; },
         1,
         -3,
         {"water", "largest+"}},
        {"IncreaseCoalMine",
         [](Player& p) { p.IncreaseCoalMine(650); },
         [](const Player& p) { return p.MineCount; },
         0,
         650,
         {"coal", "largest+"}},
        {"IncreaseDiamond",
         [](Player& p) { p.IncreaseDiamond(3); },
         [](const Player& p) { return p.Diamond; },
         1,
         4,
         {"diamond"}},
        {"DecreaseWood",
         [](Player& p) { p.DecreaseWood(50); },
         [](const Player& p) { return p.WoodCount; },
         30,
         0,
         {"wood", "largest+"}},
        {"DecreaseIron",
         [](Player& p) { p.DecreaseIron(5); },
         [](const Player& p) { return p.IronCount; },
         30,
         25,
         {"iron", "largest+"}},
        {"DecreaseWater",
         [](Player& p) { p.DecreaseWater(1); },
         [](const Player& p) { return p.WaterCount; },
         0.5f,
         0,
         {"water", "largest+"}},
        {"DecreaseCoalMine",
         [](Player& p) { p.DecreaseCoalMine(7); },
         [](const Player& p) { return p.MineCount; },
         7,
         0,
         {"coal", "largest+"}},
        {"DecreaseDiamond",
         [](Player& p) { p.DecreaseDiamond(2.5f); },
         [](const Player& p) { return p.Diamond; },
         10,
         7.5f,
         {"diamond"}},
    };
    for (const Case& c : cases) {
        // A file left by the case before would mark each call with "+", even those made ahead of
        // the save.
        std::filesystem::remove_all(folder);
        calls.clear();
        Player player;
        // The counters start equal, so the start value does not depend on which one the case
        // reads, and an operation on the wrong counter leaves the expected one unchanged.
        player.WoodCount = player.IronCount = player.WaterCount = player.MineCount = player.Diamond = c.start;
        c.op(player);
        EXPECT_FLOAT_EQ(c.counter(player), c.expected) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        // The diamond operations call no hook after saving, so for them reading the file is the
        // only proof of the save.
        auto saved = DataService::LoadObjectWithKey<Player>("player_data");
        EXPECT_FLOAT_EQ(c.counter(*saved), c.expected) << c.name;
    }
}

TEST_F(PlayerTest, OperationsRunWithoutAnyHud) {
    // Removes the hooks the fixture has just set, so the operations run with empty ones.
    ResetHooks();
    Player player;
    player.IncreaseWood(1);
    // Nothing is there to take, so the counter stays at zero instead of going to -1.
    player.DecreaseDiamond(1);
    EXPECT_EQ(player.WoodCount, 1.0f);
    EXPECT_EQ(player.Diamond, 0.0f);
}

TEST_F(PlayerTest, NoCounterOperationStoresANonFiniteValue) {
    Player player;
    player.WoodCount = 10.0f;
    player.Diamond = 3.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // An amount that is not finite is ignored as a whole, so the wood stays at 10 after all three
    // calls.
    player.IncreaseWood(nan);
    player.IncreaseWood(inf);
    player.IncreaseWood(-inf);
    EXPECT_EQ(player.WoodCount, 10.0f);
    player.DecreaseDiamond(nan);
    EXPECT_EQ(player.Diamond, 3.0f);
    // Both amounts are finite but their float sum would be infinite. Here the counter is held at
    // the largest float, where an infinite amount would have been ignored.
    player.IncreaseIron(std::numeric_limits<float>::max());
    player.IncreaseIron(std::numeric_limits<float>::max());
    EXPECT_EQ(player.IronCount, std::numeric_limits<float>::max())
        << "a sum past the largest float stops there";
    // Loading treats such text as damage and starts the field afresh, so the player would lose the
    // counter if it got into the file.
    const std::string saved = engine::FileSystem::ReadAllText(DataService::PathOf("player_data"));
    EXPECT_EQ(saved.find("NaN"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Infinity"), std::string::npos) << saved;
}

TEST_F(PlayerTest, APriceKindIsCountedAndPaidFromItsOwnCounter) {
    struct Case {
        EResourcesType kind;
        float Player::*counter;
    };
    // Coal is the kind whose counter has a different name: it is paid from MineCount.
    const Case cases[] = {{EResourcesType::WOOD, &Player::WoodCount},
                          {EResourcesType::IRON, &Player::IronCount},
                          {EResourcesType::COAL, &Player::MineCount},
                          {EResourcesType::WATER, &Player::WaterCount}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Player player;
        // Four different amounts that add up to 100, so reading the wrong counter gives a wrong
        // number, and paying 3 from a single counter leaves 97.
        player.WoodCount = 10;
        player.IronCount = 20;
        player.MineCount = 30;
        player.WaterCount = 40;
        const float before = player.*c.counter;
        EXPECT_EQ(player.CountOf(c.kind), before);
        EXPECT_TRUE(player.Decrease(c.kind, 3));
        EXPECT_EQ(player.*c.counter, before - 3);
        EXPECT_EQ(player.WoodCount + player.IronCount + player.MineCount + player.WaterCount, 97.0f)
            << "only its own counter paid";
    }
    Player player;
    player.WoodCount = 10;
    // NONE has no counter: it counts as zero, and paying it reports false and takes nothing.
    EXPECT_EQ(player.CountOf(EResourcesType::NONE), 0.0f);
    EXPECT_FALSE(player.Decrease(EResourcesType::NONE, 3));
    EXPECT_EQ(player.WoodCount, 10.0f);
}

// A step's flag is set and saved once; the second time nothing is written, so a caller acting on
// true acts once. A flag with a grant reaches the file in the grant's one save, already set when
// the wood label refreshes, so no write holds the wood without the flag that stops a second grant.
TEST_F(PlayerTest, ATutorialFlagIsSetAndSavedOnceAndAGrantsFlagGoesInTheGrantsSave) {
    const auto savedPlayer = [] { return DataService::LoadObjectWithKey<Player>("player_data"); };
    Player player;
    EXPECT_TRUE(player.SetTutorialFlag(&Player::BuildHut));
    EXPECT_TRUE(savedPlayer()->BuildHut);
    EXPECT_FALSE(savedPlayer()->CollectWood) << "only the flag named";
    // With the file gone, any write by the second call would bring it back, and Saved would show
    // it.
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(player.SetTutorialFlag(&Player::BuildHut));
    EXPECT_FALSE(Saved()) << "a flag already set writes nothing";

    // What the file holds once the grant has saved.
    std::vector<std::pair<bool, float>> fileAfterSave;
    // Replaces the fixture's hook to note also whether the flag is already set in memory when the
    // label refreshes.
    Hooks().updateWoodText = [&] {
        calls.push_back(std::string("wood") + (player.CollectWood ? " marked" : "") + (Saved() ? "+" : ""));
    };
    // This hook runs after the save, as the "+" in the counter cases shows, so the file read here
    // is what the grant has just written.
    Hooks().findMaksResource = [&] {
        const auto saved = savedPlayer();
        fileAfterSave.emplace_back(saved->CollectWood, saved->WoodCount);
    };
    calls.clear();
    EXPECT_TRUE(player.SetTutorialFlagAndGrantWood(&Player::CollectWood, 600.0f));
    // The wood entry has "marked" but no "+": the flag is set before the label refreshes, and the
    // save comes after it. The third hook no longer adds to this list, since it was replaced
    // above.
    EXPECT_EQ(calls, (std::vector<std::string>{"campfire", "wood marked"}));
    // A single entry means the hook ran once, and by then the file held the flag and the 600 wood
    // together.
    EXPECT_EQ(fileAfterSave, (std::vector<std::pair<bool, float>>{{true, 600.0f}}));

    std::filesystem::remove_all(folder);
    calls.clear();
    // The flag is already set, so the second grant stops early: the wood stays at 600 and not
    // 1200, no hook is called and no file appears.
    EXPECT_FALSE(player.SetTutorialFlagAndGrantWood(&Player::CollectWood, 600.0f));
    EXPECT_FLOAT_EQ(player.WoodCount, 600.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Saved());
}
