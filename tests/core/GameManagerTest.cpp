/*
 * Runs the game manager in a real engine and scene, with hooks standing in for the code that makes
 * villagers and shows the interface. A test sets the hooks it needs after the manager has started,
 * calls the manager, then checks the player's record in memory and often the saved copy as well.
 */
#include "CoreTestFolder.h"

#include "game/GameComponents.h"
#include "game/core/GameManager.h"

using namespace TRUV;

namespace {

// A game manager on settings made in code, with its world started.
class GameManagerTest : public CoreEngineTest {
protected:
    void SetUp() override {
        CoreEngineTest::SetUp();
        // The shipped level template holds the village, made of engine and game components.
        RegisterGameComponents(engine::ComponentRegistry::Instance());
        auto settings = std::make_shared<GameSettings>();
        auto level = std::make_shared<Level>();
        level->LevelTemplate = engine::TemplateRef("levels/LevelTemplate0.json");
        settings->Levels.emplace_back(std::shared_ptr<const Level>(level));
        settings->AllHumanComponents = {engine::TemplateRef("villager-a"), engine::TemplateRef("villager-b")};
        engine::Scene& scene = game->GetScene();
        // Waking is held back so that the manager already has its settings when it wakes; adding
        // the component comes before SetGameSettings.
        scene.BeginDeferredWake();
        manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        manager->SetGameSettings(settings);
        scene.EndDeferredWake();
        game->Step(1.0f / 60.0f);
    }
    // Belongs to the scene, so it is not valid once TearDown has dropped the engine.
    GameManager* manager = nullptr;
};

}  // namespace

TEST_F(GameManagerTest, CreateNewHumanNumbersTheNewRecordsFromTheVillagerCount) {
    Player& player = *manager->GetPlayer();
    player.HumanCount = 5;
    std::vector<std::string> templates;
    Hooks().createHuman = [&](const engine::TemplateRef& tmpl, int id) {
        templates.push_back(tmpl.Path());
        auto record = std::make_shared<HumanModel>();
        record->ID = id;
        return std::make_pair(engine::Handle<HumanComponent>(), record);
    };
    int shown = 0;
    Hooks().showTotalHumanCount = [&] { ++shown; };
    // Starting from 5, the two villagers get IDs 5 and 6 and the count ends at 7.
    manager->CreateNewHuman(2);
    EXPECT_EQ(player.HumanCount, 7);
    ASSERT_EQ(player.ActiveHumanModels.size(), 2u);
    EXPECT_EQ(player.ActiveHumanModels[0]->ID, 5);
    EXPECT_EQ(player.ActiveHumanModels[1]->ID, 6);
    EXPECT_EQ(templates.size(), 2u);
    // The total is refreshed once for the whole batch, not once per villager.
    EXPECT_EQ(shown, 1);
    auto saved = DataService::LoadObjectWithKey<Player>("player_data");
    ASSERT_EQ(saved->ActiveHumanModels.size(), 2u);
    EXPECT_EQ(saved->ActiveHumanModels[1]->ID, 6);
    EXPECT_EQ(saved->HumanCount, 7);
}

TEST_F(GameManagerTest, VillagersOfTheRecordAreSpawnedWithTheVerySameRecords) {
    std::vector<std::shared_ptr<HumanModel>> handed;
    Hooks().spawnHuman = [&](const engine::TemplateRef&, std::shared_ptr<HumanModel> record) {
        handed.push_back(record);
        return engine::Handle<HumanComponent>();
    };
    Player& player = *manager->GetPlayer();
    player.ActiveHumanModels = {std::make_shared<HumanModel>(), std::make_shared<HumanModel>()};
    manager->InstantiateAllHumans();
    ASSERT_EQ(handed.size(), 2u);
    // Compares the pointers, not the contents: both records are fresh and look alike, and a copy
    // would cut the villager off from the record that gets saved.
    EXPECT_EQ(handed[0], player.ActiveHumanModels[0]);
    // The hook returns empty handles, yet each villager still has its entry.
    EXPECT_EQ(manager->GetHumanComponents().size(), 2u);
}

TEST_F(GameManagerTest, CurrencyHasNoFloorAndIsSaved) {
    manager->IncreaseCurrency(10.0f);
    manager->DecreaseCurrency(25.0f);
    EXPECT_EQ(manager->GetPlayer()->Currency, -15.0f);
    // Having exactly the amount asked for is enough: -15 covers -15 but not 0.
    EXPECT_TRUE(manager->CheckCurrency(-15.0f));
    EXPECT_FALSE(manager->CheckCurrency(0.0f));
    EXPECT_EQ(DataService::LoadObjectWithKey<Player>("player_data")->Currency, -15.0f);
}

TEST_F(GameManagerTest, TheLoadingBarEndsByHidingTheLoadingScreenOnce) {
    int hidden = 0;
    // Counts only the calls that hide a panel.
    Hooks().changePanelState = [&](engine::UiGroup*, bool visible) { hidden += visible ? 0 : 1; };
    manager->LoadingScreen();  // restarts: the first routine is cancelled
    // 240 steps of a sixtieth make four seconds of game time. If the routine that was running
    // before the restart went on as well, it would hide the screen a second time and the count
    // would be 2.
    for (int i = 0; i < 60 * 4; ++i) game->Step(1.0f / 60.0f);
    EXPECT_EQ(hidden, 1);
}
