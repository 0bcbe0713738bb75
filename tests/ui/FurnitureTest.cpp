// The furniture tab in the real main scene: the rows a level opens, the paid step, the progress
// percentage and the ready state, the purchase that waits for the furniture, the bunks that bring
// villagers, and a row's record and its file.

#include "UiFixture.h"

#include "engine/ui/UiRect.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/FurnitureModels.h"
#include "game/core/GameSettings.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIFurnitureItem.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace TRUV;

namespace {

using FurnitureTest = UiFixture;
// The widget helpers take the panel's name first and the widget's own name second; this is the
// panel for the dining hall tests.
constexpr const char* DINING = "UIDiningHallPanel";

}  // namespace

// Keeps no pointer to the hall, the panel or the rows: each helper looks them up again when
// called. That lets a test stop and start the game midway and go on using the same helpers, while
// references taken before the stop must not be used after it.
class DiningFurniture : public UiFixture {
protected:
    // The dining hall bought and at level 1 (its Tables open, cap 2), its panel open.
    void SetUp() override {
        UiFixture::SetUp();
        CampFire().GetCampFireModel().Level = 3;
        DiningHallComponent& hall = Hall();
        hall.GetGameObject().SetActive(true);
        hall.IsOpen = true;
        hall.RaiseByDevelopmentKey();
        ThePlayer().IncreaseWood(5000);
        ThePlayer().IncreaseWater(5000);  // the level-1 price
        // Comes last, so the panel fills its rows and texts from the raised hall. A test that
        // changes the hall or the player's flags directly afterwards calls Open again to have the
        // panel follow.
        Open();
    }
    DiningHallComponent& Hall() const { return Must(Level().GetAllDiningComponents().at(0).Get()); }
    UIDiningHallPanel& Panel() const { return Must(Manager().GetDiningHallPanel()); }
    void Open() { EventService::Dispatch(OpenDiningHallPanelEvent(&Hall())); }
    // The index is the place in the panel's list, not the row's id: 0 is the Tables, 1 the Stove,
    // 2 the Counter.
    UIFurnitureItem& Row(size_t i) const { return Must(Panel().GetAllFurnitureItems().at(i).Get()); }
    engine::Box2 Box(const std::string& name) const {
        return Must(Widget(DINING, name).GetComponent<engine::UiRect>()).ScreenBox();
    }
};

// Follows level 1 from start to end. The Tables are the only open row and have a cap of 2, so the
// steps cost 30 and then 45, and the progress goes from 1 of 2, shown as %50.0, to the word
// Upgrade.
TEST_F(DiningFurniture, EachPaidStepRaisesTheProgressUntilTheReadyStateOpensTheBuildingsUpgrade) {
    EXPECT_EQ(Row(0).EsyaIsmi, "Tables");
    EXPECT_TRUE(Row(0).isOpen);
    EXPECT_FALSE(Row(1).isOpen) << "the Stove and the Counter open at level 2";
    EXPECT_FALSE(Row(2).isOpen);
    EXPECT_TRUE(Widget(DINING, "nextLevelNames").ActiveSelf());
    EXPECT_EQ(Text(DINING, "yeniYapiText0"), "Stove");
    EXPECT_EQ(Text(DINING, "yeniYapiText1"), "Counter");
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(0)) << "the first open row below the cap";
    EXPECT_EQ(Text(DINING, "furnitureNameText"), "Tables");
    EXPECT_EQ(Text(DINING, "upgradeFurniturePriceText"), "30");
    EXPECT_FALSE(Enabled(DINING, "diningHallUpgradeButton"));

    // Total 2 at level 1: each step is half.
    const float wood = ThePlayer().WoodCount;
    Panel().UpgradeFurniture();
    // The percentage is read after a short run of the game, here and in the other tests that check
    // one.
    Run(0.2);
    EXPECT_EQ(ThePlayer().WoodCount, wood - 30);
    EXPECT_EQ(Row(0).GetFurnitureModel()->UpgradeIndex, 1);
    EXPECT_EQ(Text(DINING, "buildUpgradePercentageText"), "%50.0");
    EXPECT_EQ(Text(DINING, "upgradeFurniturePriceText"), "45") << "the next step's price";

    // The bought building cannot rise while a row is below the cap, by either purchase.
    const float before = ThePlayer().WoodCount;
    // With plenty of diamonds in stock, a refusal of the diamond purchase can only come from the
    // unfinished furniture, not from a lack of means.
    ThePlayer().IncreaseDiamond(10000);
    Panel().BuyBuild();
    Panel().BuyBuildWithDiamond();
    EXPECT_FALSE(Hall().IsBuyState);
    EXPECT_FALSE(Hall().DiamondActiveAfterBuyWithTime);
    EXPECT_EQ(ThePlayer().WoodCount, before);
    EXPECT_EQ(ThePlayer().Diamond, 10000.0f);

    // The second step brings the Tables from 1 to their cap of 2, which completes the level's
    // total.
    Panel().UpgradeFurniture();
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(0)) << "with every row done, the first of the list";
    EXPECT_EQ(Text(DINING, "buildUpgradePercentageText"), "Upgrade");
    EXPECT_TRUE(Enabled(DINING, "diningHallUpgradeButton"));
    EXPECT_FALSE(Enabled(DINING, "furnitureUpgradeButton"));
    const float spent = ThePlayer().WoodCount;
    Panel().UpgradeFurniture();
    EXPECT_EQ(ThePlayer().WoodCount, spent) << "all rows at the cap take nothing";
    // The same call was refused above with the Tables at 1 of 2.
    Panel().BuyBuild();
    EXPECT_TRUE(Hall().IsBuyState) << "the furniture is done: the building may rise";
}

TEST_F(DiningFurniture, AtTheSecondLevelEveryRowIsOpenAndADoneRowHandsOverToTheNext) {
    // Sets the first level's two steps directly, without paying, so the hall enters level 2 with
    // its furniture finished as it would in play.
    Row(0).GetFurnitureModel()->UpgradeIndex = 2;
    Hall().RaiseByDevelopmentKey();
    Open();
    EXPECT_TRUE(Row(1).isOpen && Row(2).isOpen);
    EXPECT_FALSE(Widget(DINING, "nextLevelNames").ActiveSelf()) << "the third level opens no row: no names";
    EXPECT_EQ(Text(DINING, "yeniYapiText0"), "");
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(0));
    // Two steps take the Tables from 2 to 4, their cap at this level. Steps from the first level
    // stay in the count, so the progress is 4 / 12, or 33.3 percent.
    Panel().UpgradeFurniture();
    Panel().UpgradeFurniture();
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(1)) << "at its cap the Tables hand over to the Stove";
    Run(0.2);
    EXPECT_EQ(Text(DINING, "buildUpgradePercentageText"), "%33.3") << "4 of the level's 12";
}

TEST_F(DiningFurniture, TheTablesStepEndsWhenTheTablesHaveTwoUpgradesAndItsHandIsOnTheUpgradeButton) {
    Player& player = ThePlayer();
    // With the earlier tutorial flags set, the table step is the current one when the panel is
    // opened again; the banner text below confirms it.
    player.CollectWood = player.BuildCampFire = player.BuildLumberjack = player.Collect100Wood = true;
    player.BuildHut = player.ClickWorkerPanelButton = player.ClickWorkerItemDecreaseAndIncreaseButton = true;
    player.BuildDiningHall = player.DiningHallTutorial = player.DiningHallFurnitureTutorial = true;
    Open();
    EXPECT_EQ(Must(TutorialManager::Registered()).BannerText(), "upgrade the table twice");
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(0));
    ASSERT_TRUE(Widget(DINING, "upgradeFurnitureButtonHand").ActiveSelf());
    Run(0.05);
    const engine::Box2 hand = Box("upgradeFurnitureButtonHand");
    const engine::Box2 button = Box("furnitureUpgradeButton");
    // The point tested is the middle of the hand's max.y edge, where its finger is, and not the
    // center of the picture. Moving or resizing either widget can push that point off the button.
    EXPECT_TRUE(button.Contains(engine::Vec2(hand.Center().x, hand.max.y)))
        << "the hand's finger is on the furniture upgrade button";

    Panel().UpgradeFurniture();
    EXPECT_FALSE(player.PressUpgradeFurniture) << "one step is not the step's end";
    Panel().UpgradeFurniture();
    // Read from the saved player file and not from memory, so the flag must have been written by
    // the second step. A missing key counts as false.
    EXPECT_TRUE(File("player_data").value("PressUpgradeFurniture", false));
    EXPECT_EQ(Row(0).GetFurnitureModel()->UpgradeIndex, 2) << "the table's two upgrades";
    EXPECT_FALSE(Widget(DINING, "upgradeFurnitureButtonHand").ActiveSelf());
    EXPECT_TRUE(Widget(DINING, "upgradeBuildButtonHand").ActiveSelf());
}

TEST_F(DiningFurniture, ASaveFromTheEarlierContentKeepsItsRowsPricesAndTotalsAndLoads) {
    // Checks the new content's values first: the 80 and the total of 2 differ from the saved ones,
    // so the later checks can tell which source was used. The view holds pointers into the record
    // and is read only before the stop.
    const BuildingRecordView fresh = Hall().Record();
    EXPECT_EQ(fresh.Price(0).counts->front(), 80) << "a new game: the new price";
    EXPECT_EQ((*fresh.TotalUpgradeIndexForAllFurniture)[1], 2) << "and the new totals";

    // A hall at level 1 with its Stove upgraded once, as the earlier content wrote it: the Stove
    // open at the first level, the Tables at the second, a level 1 of four upgrades.
    Stop();
    // The files are put in place while the game is stopped, so that the next start loads them.
    // Existing files of the same name are replaced. 130 is the id of the Stove's row.
    for (const char* name : {"dining_hall_data0.json", "furniture_data130.json"})
        std::filesystem::copy_file(
            std::filesystem::path(SNOWHOLD_TEST_DIR) / "ui/fixtures/earlier_dining_hall" / name,
            folder / name, std::filesystem::copy_options::overwrite_existing);
    Start();
    // Start does not repeat this class's SetUp, so the campfire's level and the open hall are set
    // again. The hall is not raised here, because its level 1 has to come from the saved file.
    CampFire().GetCampFireModel().Level = 3;
    Hall().GetGameObject().SetActive(true);
    Hall().IsOpen = true;
    Open();
    const BuildingRecordView earlier = Hall().Record();
    EXPECT_EQ(*earlier.Level, 1);
    EXPECT_EQ(earlier.Price(1).counts->front(), 400) << "its own price of the second level";
    EXPECT_EQ((*earlier.TotalUpgradeIndexForAllFurniture)[1], 4) << "its own totals";
    UIFurnitureItem& stove = Row(1);
    ASSERT_EQ(stove.EsyaIsmi, "Stove");
    EXPECT_EQ(stove.GetFurnitureModel()->UpcomingLevel, 1);
    EXPECT_EQ(stove.GetFurnitureModel()->UpgradeIndex, 1);
    EXPECT_TRUE(stove.isOpen) << "its Stove opens at the first level still";
    EXPECT_TRUE(Row(0).isOpen) << "the Tables, which it had never saved, follow the new content";
    EXPECT_FALSE(Row(2).isOpen);
    Run(0.2);
    // 1 / 4 gives 25 percent; with the new content's total of 2 the same single upgrade would show
    // 50.
    EXPECT_EQ(Text(DINING, "buildUpgradePercentageText"), "%25.0") << "one of its four upgrades";
}

TEST_F(DiningFurniture, ARowTakesItsFirstStepFromTheDefaultAndWritesItsOwnFile) {
    const int id = Row(0).GetId();
    const std::filesystem::path file = folder / ("furniture_data" + std::to_string(id) + ".json");
    // Opening the panel and selecting the row must not write a file; the first paid step does.
    EXPECT_FALSE(std::filesystem::exists(file));
    Panel().UpgradeFurniture();
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved["ID"], id);
    EXPECT_EQ(saved["UpgradeIndex"], 1);
    EXPECT_TRUE(saved["IsChanged"].get<bool>());
}

// A tap moves both the selection and the highlight. At 12 steps a tap still changes the price text
// to MAX, but the selected row stays the Stove.
TEST_F(DiningFurniture, ATappedRowIsSelectedUnlessItHasTwelveSteps) {
    Row(1).Select();
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(1));
    EXPECT_TRUE(Row(1).IsHighlighted());
    EXPECT_FALSE(Row(0).IsHighlighted());
    // Set directly, far above the level's cap, since the limit tested here is the fixed count of
    // 12.
    Row(0).GetFurnitureModel()->UpgradeIndex = 12;
    Row(0).Select();
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(1)) << "the selection stays";
    EXPECT_EQ(Text(DINING, "upgradeFurniturePriceText"), "MAX");
}

TEST_F(FurnitureTest, EveryFourthBunkStepBringsOneVillager) {
    CampFire().GetCampFireModel().Level = 6;
    RefugeComponent& hut = Must(Level().GetAllRefugeComponents().at(0).Get());
    hut.GetGameObject().SetActive(true);
    hut.IsOpen = true;
    // Level 4: the bunks' cap is 8.
    for (int i = 0; i < 4; ++i) hut.RaiseByDevelopmentKey();
    ThePlayer().IncreaseWood(100000);
    // Any template will do for the count: the villagers' own come with their content.
    GameManager& manager = Must(GameManager::Registered());
    // Works on a copy of the settings, so the object the game loaded keeps its own list of
    // villagers.
    auto settings = std::make_shared<GameSettings>(Must(manager.GetGameSettings()));
    settings->AllHumanComponents = {engine::TemplateRef("templates/ShowResourcesItem.json")};
    manager.SetGameSettings(settings);
    EventService::Dispatch(OpenRefugePanelEvent(&hut));
    UIRefugePanel& panel = Must(Manager().GetRefugePanel());
    UIFurnitureItem& bunks = Must(panel.GetAllFurnitureItems().at(0).Get());
    ASSERT_EQ(bunks.EsyaIsmi, "Bunks");
    // UpgradeFurniture raises the selected row, so the bunks are chosen explicitly and not left to
    // the panel's own pick.
    bunks.Select();
    const int villagers = ThePlayer().HumanCount;
    std::vector<int> added;
    for (int step = 1; step <= 8; ++step) {
        const int before = ThePlayer().HumanCount;
        panel.UpgradeFurniture();
        // Stops the test if a step was not taken; otherwise a refused purchase would look like a
        // step that brought nobody.
        ASSERT_EQ(bunks.GetFurnitureModel()->UpgradeIndex, step);
        added.push_back(ThePlayer().HumanCount - before);
    }
    // One entry per step: villagers arrive at steps 4 and 8 and at no other. Step 8 is also the
    // cap, so the loop covers everything this level allows.
    EXPECT_EQ(added, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(ThePlayer().HumanCount, villagers + 2);
}
