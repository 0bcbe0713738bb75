// The campfire panel and the building panels in the real main scene: what an opening shows, the
// purchases' checks in their order, the bars, the price refresh and the finished layout.

#include "UiFixture.h"

#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/EndPanels.h"

#include <functional>
#include <vector>

using namespace TRUV;

namespace {

using PanelTest = UiFixture;
// The lookup helpers take a panel's object name first and a widget's name second, so both must
// match the names in the scene.
constexpr const char* WOOD_PANEL = "UIWoodFactoryPanel";
constexpr const char* CAMP_PANEL = "UICampFirePanel";

// Opens the panel by dispatching the event with the building's address, so every test that calls
// this also covers the way from the event to the panel's current building.
void OpenLumberjackPanel(WoodFactoryComponent& lumberjack) {
    EventService::Dispatch(OpenWoodFactoryPanelEvent(&lumberjack));
}

// Gives a reference to the first amount of the price at the building's current level, so a test
// can both set and read what the panel works on. The view is a local, but its counts point at a
// list outside it, so the reference outlives the call. The price must hold at least one count,
// because front() of an empty list is undefined.
int& FirstAmount(BuildComponent& building) {
    const BuildingRecordView record = building.Record();
    return record.Price(*record.Level).counts->front();
}

}  // namespace

// Opens one panel three times and changes only the kind of the price between the openings. The
// first opening meets both requirements exactly, and the other two show how the resource line
// follows the kind while the amount of 60 stays.
TEST_F(PanelTest, ALumberjackOpeningShowsItsPriceTimeAndRequirementLines) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    // One raise puts the campfire at level 1 while the lumberjack is still at 0. The level
    // requirement needs the campfire to be ahead, so without this its tick would not show.
    CampFire().RaiseByDevelopmentKey();
    ThePlayer().IncreaseWood(60);
    *lumberjack.Record().UpgradeCompleteTimes = {3725.0f, 45.0f};
    OpenLumberjackPanel(lumberjack);
    Run(0.05);
    EXPECT_EQ(Alpha(WOOD_PANEL), 1.0f);
    EXPECT_EQ(Text(WOOD_PANEL, "buildNameInBuyBuildContainer"), "Lumberjack Lv. 0");
    EXPECT_EQ(Text(WOOD_PANEL, "withoutDiamondUpgradeText"), "BUY");
    // The first of the two times belongs to level 0: 3725 seconds are 1 hour, 2 minutes and 5
    // seconds. At two diamonds a second the price is 7450, which the panel shortens to 7.45K.
    EXPECT_EQ(Text(WOOD_PANEL, "buildUpgradeLeftTimeText"), "01:02:05");
    EXPECT_EQ(Text(WOOD_PANEL, "diamondText"), "7.45K") << "twice the seconds";
    EXPECT_EQ(Text(WOOD_PANEL, "gereklilikCampAtesiText"), "Camp Fire Level 1");
    EXPECT_EQ(Text(WOOD_PANEL, "hammaddeText"), "60/60");
    EXPECT_TRUE(Widget(WOOD_PANEL, "yesilTik_01").ActiveSelf()) << "the campfire is one level ahead";
    EXPECT_TRUE(Widget(WOOD_PANEL, "yesilTik_02").ActiveSelf()) << "have equal to need is enough";
    EXPECT_TRUE(Widget(WOOD_PANEL, "upgradeBuildContainer").ActiveSelf()) << "not bought: the buy tab";

    // The requirement line reads the count of the kind the price names.
    lumberjack.Record().Price(0).types->front() = EResourcesType::WATER;
    Lumberjack();
    OpenLumberjackPanel(lumberjack);
    // Only the kind has changed, so the need is still 60. The player's 60 wood no longer counts,
    // and with no water the line reads 0 and the refusal mark replaces the tick.
    EXPECT_EQ(Text(WOOD_PANEL, "hammaddeText"), "0/60");
    EXPECT_TRUE(Widget(WOOD_PANEL, "kirmiziOlumsuz_02").ActiveSelf());
    lumberjack.Record().Price(0).types->front() = EResourcesType::NONE;
    OpenLumberjackPanel(lumberjack);
    EXPECT_EQ(Text(WOOD_PANEL, "hammaddeText"), "") << "a price of no kind shows empty";
}

// Each case starts from a purchase that would pass, spoils one or two conditions and then buys.
// The wood tells whether anything was paid and IsBuyState whether the building took it. The
// upgrade button tells which check refused, because it ends up disabled only when the MaxLevel
// check was the one reached.
TEST_F(PanelTest, ABuildingPurchaseWithTimeChecksInItsOrderAndPaysOnlyWhenAllPass) {
    struct Case {
        const char* name;
        std::function<void(WoodFactoryComponent&, PanelTest&)> setUp;
        bool bought;
        bool upgradeButtonDisabled;  // only the MaxLevel refusal touches it
    };
    // The untouched state has the campfire at 1, the lumberjack at 0 and 100 wood for a price of
    // 60. The case with two faults fixes the order of the checks: were MaxLevel tested before the
    // running upgrade, the button would end up disabled.
    const std::vector<Case> cases = {
        {"everything in place", [](WoodFactoryComponent&, PanelTest&) {}, true, false},
        {"an upgrade running",
         [](WoodFactoryComponent& b, PanelTest&) { *b.Record().IsUpgradeStateActive = true; }, false, false},
        {"a diamond completion pending",
         [](WoodFactoryComponent& b, PanelTest&) { b.DiamondActiveAfterBuyWithTime = true; }, false, false},
        {"running, and at MaxLevel: the first refusal wins",
         [](WoodFactoryComponent& b, PanelTest&) {
             *b.Record().IsUpgradeStateActive = true;
             *b.Record().MaxLevel = 0;
         },
         false, false},
        {"at MaxLevel", [](WoodFactoryComponent& b, PanelTest&) { *b.Record().MaxLevel = 0; }, false, true},
        {"at the campfire's level",
         [](WoodFactoryComponent&, PanelTest& t) { t.CampFire().GetCampFireModel().Level = 0; }, false,
         false},
        {"too little wood", [](WoodFactoryComponent&, PanelTest& t) { t.ThePlayer().WoodCount = 59; }, false,
         false},
    };
    for (const Case& c : cases) {
        // Calls the fixture's SetUp and TearDown by hand, so that one case's wood, levels and
        // flags don't reach the next. gtest also calls both around the whole test, so SetUp must
        // cope with a fixture already set up, and TearDown with one already torn down.
        SetUp();
        WoodFactoryComponent& lumberjack = Lumberjack();
        CampFire().GetCampFireModel().Level = 1;
        ThePlayer().IncreaseWood(100);
        OpenLumberjackPanel(lumberjack);
        // The change comes after the opening, so the panel was filled from a valid state and the
        // refusal has to come from the checks made when buying.
        c.setUp(lumberjack, *this);
        // Read after the case's change, because that change may set the wood itself: with 59 wood,
        // a refused purchase must leave 59, not 100.
        const float wood = ThePlayer().WoodCount;
        engine::Button& upgrade = Must(LumberjackPanel().GetBuildUpgradeButton());
        // Enabled by hand just before the purchase, so a disabled button afterwards can only be
        // the work of BuyBuild and not of the opening.
        upgrade.SetInteractable(true);
        LumberjackPanel().BuyBuild();
        EXPECT_EQ(lumberjack.IsBuyState, c.bought) << c.name;
        // A purchase that passes leaves 100 - 60 = 40 wood; a refused one must not take a part of
        // the price.
        EXPECT_EQ(ThePlayer().WoodCount, c.bought ? wood - 60 : wood) << c.name;
        EXPECT_EQ(!upgrade.GetInteractableFlag(), c.upgradeButtonDisabled) << c.name;
        if (c.bought) {
            EXPECT_TRUE(*lumberjack.Record().IsUpgradeStateActive) << "the building took the purchase";
            EXPECT_FALSE(Enabled(WOOD_PANEL, "buyWithTimeButton"));
            EXPECT_TRUE(ThePlayer().BuildLumberjack);
        }
        TearDown();
    }
}

// Each building panel's purchase reaches the building it was opened for, of its own kind.
TEST_F(PanelTest, EachBuildingPanelsPurchaseStartsTheUpgradeOfItsOwnBuilding) {
    using First = std::function<BuildComponent*(const LevelComponent&)>;
    // These are functions rather than stored pointers, because each pass calls SetUp again and
    // must take its building from the level that stands after that call. The return type brings
    // the different components down to their common base.
    const std::vector<First> cases = {
        [](const LevelComponent& l) { return l.GetAllCoalMineComponents().at(0).Get(); },
        [](const LevelComponent& l) { return l.GetAllDiningComponents().at(0).Get(); },
        [](const LevelComponent& l) { return l.GetAllHospitalComponents().at(0).Get(); },
        [](const LevelComponent& l) { return l.GetAllIronFactoryComponents().at(0).Get(); },
        [](const LevelComponent& l) { return l.GetAllRefugeComponents().at(0).Get(); },
        [](const LevelComponent& l) { return l.GetAllWaterTankComponents().at(0).Get(); },
        [](const LevelComponent& l) { return l.GetAllWoodFactoryComponents().at(0).Get(); },
    };
    // Takes every kind through the same steps: open the building's own panel, buy there, and look
    // for the running upgrade in that building's record.
    for (const First& first : cases) {
        SetUp();
        BuildComponent& building = Must(first(Level()));
        SCOPED_TRACE(building.GetGameObject().GetName());
        building.GetGameObject().SetActive(true);
        building.IsOpen = true;
        // A building at level 0 can only be bought while the campfire is above it, so level 1
        // keeps that check from refusing.
        CampFire().GetCampFireModel().Level = 1;
        // Enough of every kind for any first price.
        Player& player = ThePlayer();
        player.IncreaseWood(1000);
        player.IncreaseIron(1000);
        player.IncreaseWater(1000);
        player.IncreaseCoalMine(1000);
        building.OpenPanel();
        Run(1.1);
        // The panel is found by the building's type and must hold this very building. The check is
        // an ASSERT because a purchase made through a panel with another building would tell
        // nothing about this one.
        UIBuildingPanel& panel = Must(Manager().GetBuildingPanel(building.GetBuildType()));
        ASSERT_EQ(panel.GetCurrentBuilding(), &building);
        panel.BuyBuild();
        EXPECT_TRUE(*building.Record().IsUpgradeStateActive) << "the building took the purchase";
        TearDown();
    }
}

// Works like the timed purchase's test, but the checks differ: a running countdown is no obstacle,
// and the diamonds are tested before MaxLevel. The button again tells the MaxLevel refusal from
// the others.
TEST_F(PanelTest, ABuildingPurchaseWithDiamondsChecksInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(WoodFactoryComponent&, PanelTest&)> setUp;
        bool bought;
        bool upgradeButtonDisabled;
    };
    // The price is twice the 10 seconds: 20 diamonds.
    const std::vector<Case> cases = {
        {"diamonds equal to the price", [](WoodFactoryComponent&, PanelTest&) {}, true, false},
        {"a timed countdown running is no refusal",
         [](WoodFactoryComponent& b, PanelTest&) { *b.Record().IsUpgradeStateActive = true; }, true, false},
        {"a diamond completion pending",
         [](WoodFactoryComponent& b, PanelTest&) { b.DiamondActiveAfterBuyWithTime = true; }, false, false},
        {"one diamond short", [](WoodFactoryComponent&, PanelTest& t) { t.ThePlayer().Diamond = 19; }, false,
         false},
        {"short, and at MaxLevel: the diamonds refuse first",
         [](WoodFactoryComponent& b, PanelTest& t) {
             // Both refusals apply here, 19 diamonds against a price of 20 and a level already at
             // MaxLevel. The button left enabled shows that the diamonds were tested first.
             t.ThePlayer().Diamond = 19;
             *b.Record().MaxLevel = 0;
         },
         false, false},
        {"at MaxLevel", [](WoodFactoryComponent& b, PanelTest&) { *b.Record().MaxLevel = 0; }, false, true},
        {"at the campfire's level",
         [](WoodFactoryComponent&, PanelTest& t) { t.CampFire().GetCampFireModel().Level = 0; }, false,
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        WoodFactoryComponent& lumberjack = Lumberjack();
        CampFire().GetCampFireModel().Level = 1;
        // Gives exactly the price, so the first case also tests the boundary: 20 of 20 must be
        // enough and leave 0.
        ThePlayer().IncreaseDiamond(20);
        OpenLumberjackPanel(lumberjack);
        c.setUp(lumberjack, *this);
        // Read after the case's change, so the cases with 19 diamonds are held to 19 and not to
        // 20.
        const float diamonds = ThePlayer().Diamond;
        engine::Button& upgrade = Must(LumberjackPanel().GetBuildUpgradeButton());
        upgrade.SetInteractable(true);
        LumberjackPanel().BuyBuildWithDiamond();
        EXPECT_EQ(ThePlayer().Diamond, c.bought ? diamonds - 20 : diamonds) << c.name;
        EXPECT_EQ(!upgrade.GetInteractableFlag(), c.upgradeButtonDisabled) << c.name;
        if (c.bought) {
            // Six seconds are fewer than the ten of the timed upgrade, so a level of 1 by now
            // comes from the diamonds and not from a countdown that ran out.
            Run(6.0);
            EXPECT_EQ(lumberjack.GetLevel(), 1) << c.name;
        }
        TearDown();
    }
}

// Repeats a first purchase seven times on one building by clearing its two flags after each. The
// panel is opened again before every purchase, so the rising values also show that an opening
// doesn't start the bars over.
TEST_F(PanelTest, EachPurchaseStepsBothBarsByFifteenHundredthsUntilTheSixthFillsThem) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    CampFire().GetCampFireModel().Level = 1;
    // Five steps of 0.15 give 0.75. A sixth plain step would give 0.90, but the sixth purchase
    // fills the bar to 1.0, and a seventh leaves it there instead of running past the end.
    const std::vector<float> expected = {0.15f, 0.30f, 0.45f, 0.60f, 0.75f, 1.0f, 1.0f};
    for (float fill : expected) {
        // Adds the price of one purchase each time, so that no round is refused for lack of wood
        // and every round makes its step.
        ThePlayer().IncreaseWood(60);
        OpenLumberjackPanel(lumberjack);
        LumberjackPanel().BuyBuild();
        // Compared with a tolerance, because repeated steps of 0.15 are not exact in floating
        // point.
        EXPECT_NEAR(Fill(WOOD_PANEL, "sureSlider"), fill, 1e-5f);
        EXPECT_NEAR(Fill(WOOD_PANEL, "uretimSlider"), fill, 1e-5f);
        // Ready for another first purchase.
        lumberjack.IsBuyState = false;
        *lumberjack.Record().IsUpgradeStateActive = false;
    }
}

// Calls the refresh directly with a step of 10, without a running countdown, to test its
// arithmetic and its return value. The result tells whether the panel has a current building, not
// whether the price moved.
TEST_F(PanelTest, TheFifthTickRefreshLowersTheCountingBuildingsPriceButNeverBelowOne) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    const int price = FirstAmount(lumberjack);
    EXPECT_FALSE(Buildings().showDiamondPriceText(lumberjack, 10)) << "no current building yet";
    EXPECT_EQ(FirstAmount(lumberjack), price) << "a panel never opened changes nothing";
    OpenLumberjackPanel(lumberjack);
    // 25 - 10 = 15 and 11 - 10 = 1 are plain steps. 5 - 10 and 1 - 10 would fall below one, so
    // both end at 1. The call returns true even for the price of 1 that stays as it is.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{11, 1}, {1, 1}, {5, 1}, {25, 15}}) {
        FirstAmount(lumberjack) = from;
        EXPECT_TRUE(Buildings().showDiamondPriceText(lumberjack, 10));
        EXPECT_EQ(FirstAmount(lumberjack), to) << from;
    }
}

// One panel serves both huts, so a refresh that went by the panel's current building would lower
// the wrong price. The test shows the first hut, counts down the second and then compares both
// prices.
TEST_F(PanelTest, ACountdownLowersItsOwnPriceWhileThePanelShowsAnotherBuildingOfItsKind) {
    RefugeComponent& shown = Must(Level().GetAllRefugeComponents().at(0).Get());
    RefugeComponent& counting = Must(Level().GetAllRefugeComponents().at(1).Get());
    // Both huts start from the same price of 100, so any difference at the end comes from the
    // countdown alone.
    for (RefugeComponent* hut : {&shown, &counting}) {
        hut->GetGameObject().SetActive(true);
        hut->IsOpen = true;
        FirstAmount(*hut) = 100;
    }
    *counting.Record().UpgradeCompleteTimes = {60.0f, 60.0f};
    EventService::Dispatch(OpenRefugePanelEvent(&shown));
    *counting.Record().IsUpgradeStateActive = true;
    // Starts the countdown on the building itself after its flag is set; no panel is opened for
    // this hut. Its 60 seconds are far longer than the test, so the upgrade can't finish and
    // change the level whose price is read.
    counting.CalculateTimeForUpgradeBuildOnline();
    // The half seconds keep the reads away from a tick. With the first tick at the start, ticks at
    // 0, 1, 2 and 3 seconds make four by 3.5, and the fifth at 4 seconds has come by 4.5. It takes
    // 10 off the 100.
    Run(3.5);
    EXPECT_EQ(FirstAmount(counting), 100) << "four ticks lower nothing";
    Run(1.0);
    EXPECT_EQ(FirstAmount(counting), 90) << "the fifth tick lowers the counting hut's price";
    EXPECT_EQ(FirstAmount(shown), 100) << "the shown hut counts nothing down";
    // The counting hut is the one at index 1 of the registry. The path leads to the first count of
    // its first level's price, the same number FirstAmount gives at level 0.
    EXPECT_EQ(File("refuge_data1")["RequiredResources"]["$values"][0]["ResourcesCount"]["$values"][0], 90)
        << "and the countdown's save writes it";
}

// The same building plays both parts: it is shown at its last level, then its record is set back
// to level 2 and it is opened again. The second opening starts from the disabled buttons and the
// hidden row that the first left behind, so it passes only if the opening turns them on again.
TEST_F(PanelTest, ABuildingAtMaxLevelShowsTheFinishedLayoutAndTheNextOneGetsItsButtonsBack) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    CampFire().GetCampFireModel().Level = 6;
    *lumberjack.Record().Level = 6;
    OpenLumberjackPanel(lumberjack);
    EXPECT_EQ(Text(WOOD_PANEL, "buildUpgradePercentageText"), "MAX");
    EXPECT_EQ(Text(WOOD_PANEL, "withoutDiamondUpgradeText"), "MAX");
    EXPECT_FALSE(Enabled(WOOD_PANEL, "buyWithDiamondButton"));
    EXPECT_FALSE(Enabled(WOOD_PANEL, "buyWithTimeButton"));
    EXPECT_FALSE(Widget(WOOD_PANEL, "ResourceRow").ActiveSelf());
    *lumberjack.Record().Level = 2;
    *lumberjack.Record().IsSold = true;
    OpenLumberjackPanel(lumberjack);
    EXPECT_TRUE(Enabled(WOOD_PANEL, "buyWithDiamondButton")) << "an opening sets every widget afresh";
    EXPECT_TRUE(Widget(WOOD_PANEL, "ResourceRow").ActiveSelf());
    // A sold building's name is read from the furniture container, whereas the unsold one in the
    // first test has its name in the buy container.
    EXPECT_EQ(Text(WOOD_PANEL, "buildNameInFurnitureContainer"), "Lumberjack Lv. 2");
}

// Raises the campfire and leaves the other buildings behind, so more of them lag than the panel
// has lines for. The lines must hold the first three in registry order, each with the level it
// still has to reach, here the campfire's 1.
TEST_F(PanelTest, TheCampfirePanelListsTheFirstThreeLaggingBuildingsAndRefusesBothPurchases) {
    CampFire().RaiseByDevelopmentKey();
    // Four buildings below the campfire's level 1, in the registry's order.
    for (const auto& handle : Level().GetAllBuildComponents())
        if (BuildComponent* b = handle.Get(); b && b->GetBuildType() != EBuildType::CAMP_FIRE)
            b->IsOpen = true;
    // Gives far more wood and diamonds than the purchases need, so the price can't be the reason
    // for either refusal.
    ThePlayer().IncreaseWood(10000);
    ThePlayer().IncreaseDiamond(10000);
    EventService::Dispatch(OpenCampFirePanelEvent(&CampFire()));
    EXPECT_EQ(Text(CAMP_PANEL, "binaGereklilikText0"), "Dining Hall Lv 1");
    EXPECT_EQ(Text(CAMP_PANEL, "binaGereklilikText1"), "Hospital Lv 1");
    EXPECT_EQ(Text(CAMP_PANEL, "binaGereklilikText2"), "Lumberjack Lv 1");
    EXPECT_TRUE(Widget(CAMP_PANEL, "binaGereklilikOlumsuz2").ActiveSelf());
    const float wood = ThePlayer().WoodCount;
    CampFirePanel().BuyBuild();
    CampFirePanel().BuyBuildWithDiamond();
    EXPECT_EQ(ThePlayer().WoodCount, wood);
    EXPECT_EQ(ThePlayer().Diamond, 10000.0f);
    EXPECT_FALSE(CampFire().IsBuyState);
}

// Follows one purchase from the opening to the new level. The panel closes as soon as the purchase
// is taken, but its texts go on being refreshed, so the name can be read while it is hidden.
TEST_F(PanelTest, TheCampfirePanelOpensAndBuysTheFirstLevelWithWood) {
    ThePlayer().IncreaseWood(600);
    EventService::Dispatch(OpenCampFirePanelEvent(&CampFire()));
    Run(0.05);
    EXPECT_EQ(Alpha(CAMP_PANEL), 1.0f);
    EXPECT_EQ(Text(CAMP_PANEL, "buildNameText"), "Campfire Lv. 0");
    EXPECT_EQ(Text(CAMP_PANEL, "withoutDiamondUpgradeText"), "Buy");
    EXPECT_EQ(Text(CAMP_PANEL, "hammaddeText"), "600/400");
    EXPECT_EQ(Text(CAMP_PANEL, "upcomingBuildNameText0"), "Lumberjack");
    EXPECT_EQ(Text(CAMP_PANEL, "buildUpgradeLeftTimeText"), "00:00:10");
    // The ten seconds shown above cost twice as many diamonds, by the same rule as in the building
    // panels.
    EXPECT_EQ(Text(CAMP_PANEL, "diamondText"), "20");
    CampFirePanel().BuyBuild();
    Run(0.05);
    // 600 - 400 = 200: the price is taken when the countdown starts, not when the level is
    // reached.
    EXPECT_EQ(ThePlayer().WoodCount, 200.0f);
    EXPECT_TRUE(CampFire().IsBuyState);
    EXPECT_EQ(Alpha(CAMP_PANEL), 0.0f);
    EXPECT_EQ(Text(CAMP_PANEL, "buildNameText"), "Campfire 1 Lv. 0");
    CampFirePanel().BuyBuild();
    EXPECT_EQ(ThePlayer().WoodCount, 200.0f) << "a second purchase while the countdown runs pays nothing";
    // Eleven seconds outlast the ten of the upgrade, so the countdown has ended and the name shows
    // the new level.
    Run(11.0);
    EXPECT_EQ(CampFire().GetLevel(), 1);
    EXPECT_EQ(Text(CAMP_PANEL, "buildNameText"), "Campfire 1 Lv. 1");
}

// Starts the tutorial's step by hand and follows it through the panel: the opening ends the banner
// and shows the hand, and the purchase hides the hand and sets the player's flag.
TEST_F(PanelTest, TheFirstCampfireOpeningFinishesTheTutorialsBuildStepAndPointsTheHand) {
    TutorialManager& tutorial = Must(TutorialManager::Registered());
    tutorial.ShowCampFireForUpgrade();
    // An ASSERT, because the later check that the banner is gone would mean nothing if it had
    // never been shown.
    ASSERT_TRUE(tutorial.IsBannerShown());
    EventService::Dispatch(OpenCampFirePanelEvent(&CampFire()));
    EXPECT_FALSE(tutorial.IsBannerShown()) << "the build step's banner is cleared";
    EXPECT_TRUE(Widget(CAMP_PANEL, "tutorialHand").ActiveSelf());
    // Exactly the price of the first level; without it the purchase would be refused and the hand
    // would stay.
    ThePlayer().IncreaseWood(400);
    CampFirePanel().BuyBuild();
    EXPECT_FALSE(Widget(CAMP_PANEL, "tutorialHand").ActiveSelf());
    EXPECT_TRUE(ThePlayer().BuildCampFire);
}

// Sets the last level straight in the model, so no purchase or countdown comes before the opening
// and the layout has to come from the level alone.
TEST_F(PanelTest, TheCampfireAtItsLastLevelOpensInTheFinishedLayout) {
    CampFire().GetCampFireModel().Level = 6;
    EventService::Dispatch(OpenCampFirePanelEvent(&CampFire()));
    EXPECT_EQ(Text(CAMP_PANEL, "diamondUpgradeText"), "MAX");
    EXPECT_EQ(Text(CAMP_PANEL, "withoutDiamondUpgradeText"), "MAX");
    EXPECT_FALSE(Enabled(CAMP_PANEL, "buyWithTimeButton"));
    EXPECT_FALSE(Enabled(CAMP_PANEL, "buyWithDiamondButton"));
    EXPECT_FALSE(Widget(CAMP_PANEL, "ResourceRow").ActiveSelf());
}

// Follows the bonus text through its three phases by running the game in pieces: 0.45 seconds lie
// inside the delay, 1.05 lie within the count, and by 1.65 it has reached zero. The money itself
// does not wait for any of this.
TEST_F(PanelTest, TheWinPanelPaysAtOnceAndCountsItsBonusDown) {
    UIWinPanel& win = Must(Manager().GetWinPanel());
    win.UpdateContent();
    EXPECT_EQ(ThePlayer().Currency, 100.0f) << "the level's bonus, paid before the count starts";
    EXPECT_EQ(Text("UIWinPanel", "additiveCashText"), "+100");
    Run(0.45);
    EXPECT_EQ(Text("UIWinPanel", "additiveCashText"), "+100") << "half a second's delay";
    Run(0.6);
    // Only the two ends are excluded, because the exact number midway depends on how the frames
    // fall.
    const std::string midway = Text("UIWinPanel", "additiveCashText");
    EXPECT_NE(midway, "+100");
    EXPECT_NE(midway, "+0");
    Run(0.6);
    EXPECT_EQ(Text("UIWinPanel", "additiveCashText"), "+0");
    EXPECT_EQ(UIWinPanel::CountText(12000), "+12000") << "no group separators";
}
