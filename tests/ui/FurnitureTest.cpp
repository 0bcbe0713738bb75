// The furniture tab in the real main scene: the rows a level opens, the paid step, the progress
// percentage and the ready state, the purchase that waits for the furniture, the bunks that bring
// villagers, and a row's record and its file.

#include "UiFixture.h"

#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/FurnitureModels.h"
#include "game/core/GameSettings.h"
#include "game/ui/UIFurnitureItem.h"

#include <fstream>
#include <nlohmann/json.hpp>

using namespace TRUV;

namespace {

using FurnitureTest = UiFixture;
constexpr const char* DINING = "UIDiningHallPanel";

}  // namespace

class DiningFurniture : public UiFixture {
protected:
    // The dining hall bought and at level 1 (its Stove and Counter open, cap 2), its panel open.
    void SetUp() override {
        UiFixture::SetUp();
        // The level is written straight into the model, so none of the campfire's own raising
        // steps run. That is why the hall is switched on and marked open by hand below.
        CampFire().GetCampFireModel().Level = 3;
        DiningHallComponent& hall = Hall();
        hall.GetGameObject().SetActive(true);
        hall.IsOpen = true;
        hall.RaiseByDevelopmentKey();
        // Enough wood for all the furniture steps the tests pay, which start at 30 and 45, so a
        // refused step is never due to the balance.
        ThePlayer().IncreaseWood(5000);
        ThePlayer().IncreaseWater(5000);  // the level-1 price
        Open();
    }
    DiningHallComponent& Hall() const { return Must(Level().GetAllDiningComponents().at(0).Get()); }
    UIDiningHallPanel& Panel() const { return Must(Manager().GetDiningHallPanel()); }
    // The panel is opened by event and not by a direct call, and the event carries the building
    // whose rows are to be shown.
    void Open() { EventService::Dispatch(OpenDiningHallPanelEvent(&Hall())); }
    UIFurnitureItem& Row(size_t i) const { return Must(Panel().GetAllFurnitureItems().at(i).Get()); }
};

TEST_F(DiningFurniture, EachPaidStepRaisesTheProgressUntilTheReadyStateOpensTheBuildingsUpgrade) {
    EXPECT_TRUE(Row(0).isOpen);
    EXPECT_TRUE(Row(1).isOpen);
    EXPECT_FALSE(Row(2).isOpen) << "the Tables open at level 2";
    EXPECT_EQ(Text(DINING, "yeniYapiText0"), "Tables");
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(0)) << "the first open row below the cap";
    EXPECT_EQ(Text(DINING, "furnitureNameText"), "Stove");
    EXPECT_EQ(Text(DINING, "upgradeFurniturePriceText"), "30");
    EXPECT_FALSE(Enabled(DINING, "diningHallUpgradeButton"));

    // Total 4 at level 1: each step is 25 %.
    const float wood = ThePlayer().WoodCount;
    // The step goes to the selected row, here the Stove: its index goes from 0 to 1 for 30 wood,
    // and 1 of the total of 4 reads as %25.0.
    Panel().UpgradeFurniture();
    Run(0.2);
    EXPECT_EQ(ThePlayer().WoodCount, wood - 30);
    EXPECT_EQ(Row(0).GetFurnitureModel()->UpgradeIndex, 1);
    EXPECT_EQ(Text(DINING, "buildUpgradePercentageText"), "%25.0");
    EXPECT_EQ(Text(DINING, "upgradeFurniturePriceText"), "45") << "the next step's price";

    // The bought building cannot rise while a row is below the cap, by either purchase.
    const float before = ThePlayer().WoodCount;
    // With this many diamonds, and thousands of wood left, both purchases below are affordable.
    // Their refusal can then only come from the unfinished rows.
    ThePlayer().IncreaseDiamond(10000);
    Panel().BuyBuild();
    Panel().BuyBuildWithDiamond();
    EXPECT_FALSE(Hall().IsBuyState);
    EXPECT_FALSE(Hall().DiamondActiveAfterBuyWithTime);
    EXPECT_EQ(ThePlayer().WoodCount, before);
    EXPECT_EQ(ThePlayer().Diamond, 10000.0f);

    // This second step brings the Stove to its cap of 2 and the selection moves on by itself, so
    // the next two calls raise the Counter without a Select. The sum goes 2, 3, 4 of 4, which is
    // why the text reads %75.0 after the third step.
    Panel().UpgradeFurniture();
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(1))
        << "at its cap the Stove hands over to the Counter";
    Panel().UpgradeFurniture();
    Run(0.2);
    EXPECT_EQ(Text(DINING, "buildUpgradePercentageText"), "%75.0");
    Panel().UpgradeFurniture();
    // At 4 of 4 the percentage gives way to the word, and the two buttons change places: the
    // building's is enabled and the furniture's disabled.
    EXPECT_EQ(Text(DINING, "buildUpgradePercentageText"), "Upgrade");
    EXPECT_TRUE(Enabled(DINING, "diningHallUpgradeButton"));
    EXPECT_FALSE(Enabled(DINING, "furnitureUpgradeButton"));
    const float spent = ThePlayer().WoodCount;
    // The method is called directly, past the disabled button, so the refusal has to come from the
    // panel's own logic and not from the button.
    Panel().UpgradeFurniture();
    EXPECT_EQ(ThePlayer().WoodCount, spent) << "all rows at the cap take nothing";
    // The same call was refused above at 1 of 4; only the furniture's progress has changed the
    // answer.
    Panel().BuyBuild();
    EXPECT_TRUE(Hall().IsBuyState) << "the furniture is done: the building may rise";
}

TEST_F(DiningFurniture, ARowTakesItsFirstStepFromTheDefaultAndWritesItsOwnFile) {
    const int id = Row(0).GetId();
    const std::filesystem::path file = folder / ("furniture_data" + std::to_string(id) + ".json");
    // No file yet means that raising the hall and opening its panel saved nothing for this row.
    // The index of 1 read below is therefore counted from the default record and not from an
    // earlier save.
    EXPECT_FALSE(std::filesystem::exists(file));
    Panel().UpgradeFurniture();
    // An assertion that ends the test, since parsing a missing file would throw and hide the real
    // failure.
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved["ID"], id);
    EXPECT_EQ(saved["UpgradeIndex"], 1);
    EXPECT_TRUE(saved["IsChanged"].get<bool>());
}

TEST_F(DiningFurniture, ATappedRowIsSelectedUnlessItHasTwelveSteps) {
    Row(1).Select();
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(1));
    EXPECT_TRUE(Row(1).IsHighlighted());
    EXPECT_FALSE(Row(0).IsHighlighted());
    // Written into the model directly, far past the level's cap of 2, to reach the twelve-step
    // state without paying for it.
    Row(0).GetFurnitureModel()->UpgradeIndex = 12;
    Row(0).Select();
    EXPECT_EQ(Panel().GetSelectedFurnitureItem(), &Row(1)) << "the selection stays";
    // The tap is not wholly ignored: the price text changes to MAX although the Counter remains
    // the selected row.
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
    // The settings are copied and the copy is changed, so the object the manager held before keeps
    // its own list of villagers.
    auto settings = std::make_shared<GameSettings>(Must(manager.GetGameSettings()));
    settings->AllHumanComponents = {engine::TemplateRef("templates/ShowResourcesItem.json")};
    manager.SetGameSettings(settings);
    EventService::Dispatch(OpenRefugePanelEvent(&hut));
    UIRefugePanel& panel = Must(Manager().GetRefugePanel());
    UIFurnitureItem& bunks = Must(panel.GetAllFurnitureItems().at(0).Get());
    // The villager rule is tested on the bunks alone, so a change in the row order must stop the
    // test here and not give misleading counts later.
    ASSERT_EQ(bunks.EsyaIsmi, "Bunks");
    // Selected explicitly, because UpgradeFurniture raises whichever row is selected.
    bunks.Select();
    // Read after the hut has been raised and the panel opened, so villagers who may have come with
    // those are not counted as the bunks' own.
    const int villagers = ThePlayer().HumanCount;
    std::vector<int> added;
    for (int step = 1; step <= 8; ++step) {
        const int before = ThePlayer().HumanCount;
        panel.UpgradeFurniture();
        // Each call must really have moved the index. A refused step would otherwise look like a
        // step that brings nobody, and the list below would be shifted.
        ASSERT_EQ(bunks.GetFurnitureModel()->UpgradeIndex, step);
        added.push_back(ThePlayer().HumanCount - before);
    }
    // Steps 4 and 8 bring one villager each and the other six none, which makes two over the cap
    // of 8.
    EXPECT_EQ(added, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(ThePlayer().HumanCount, villagers + 2);
}
