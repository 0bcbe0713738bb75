// The tutorial in the real main scene: its steps' banners, line and waits as the game's own
// callers start them, the 40-wood counter, the worker hints and tours, the snow and coal steps, the
// resources explanation, and the start-up that shows again the step a quit interrupted.
#include "engine/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/DataService.h"
#include "game/tutorial/ArrowComponent.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/InterfaceHooks.h"
#include "game/world/PlayerComponent.h"
#include "tests/buildings/MainSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TRUV;
using testsupport::Must;

namespace {

class TutorialManagerTest : public testsupport::MainSceneFixture {
protected:
    void SetUp() override {
        ResetTutorialHooks();
        MainSceneFixture::SetUp();
    }
    void TearDown() override {
        MainSceneFixture::TearDown();
        ResetTutorialHooks();
    }
    static TutorialManager& Tutorial() { return Must(TutorialManager::Registered()); }
    ArrowComponent& Arrow() const { return Must(Tutorial().GetArrowComponent()); }
    // Where the guide line is pointing, or none while it is off.
    const engine::GameObject* LineTarget() const {
        return Arrow().IsActive() ? Arrow().currentTarget.Get() : nullptr;
    }
    bool Shown(const std::string& path) const {
        const engine::GameObject* object = game->GetScene().Find(path);
        return Must(object).ActiveInHierarchy();
    }
    // The banner as the player sees it: its text while it is shown, else "".
    std::string Banner() const {
        return Tutorial().IsBannerShown() ? Tutorial().BannerText() : std::string();
    }
    // Saves the record with `set` applied, then starts the game again on the same folder.
    void RestartWith(const std::function<void(Player&)>& set) {
        set(ThePlayer());
        DataService::Save(ThePlayer().GetDataKey(), ThePlayer());
        Stop();
        Start();
    }
    bool SavedFlag(const char* name) const { return File("player_data").value(name, false); }
    void WalkIntoTutorialPile() {
        PlayerComponent& character = Must(Must(GameManager::Registered()).GetPlayerComponent());
        character.GetTransform().SetPosition(Must(Level().GetWoodStackArea()).GetTransform().GetPosition());
        Run(0.1);
        character.GetTransform().SetPosition({0.0f, 0.0f, -8.0f});
    }
};

TEST_F(TutorialManagerTest, AFreshPlayerIsSentToTheFirstPileThenToTheCampfireHalfASecondLater) {
    EXPECT_EQ(Banner(), "Collect the Woods");
    EXPECT_EQ(LineTarget(), &Must(Level().GetWoodStackArea()).GetGameObject());

    WalkIntoTutorialPile();
    EXPECT_FLOAT_EQ(ThePlayer().WoodCount, 600.0f);
    EXPECT_TRUE(SavedFlag("CollectWood"));
    EXPECT_EQ(Banner(), "");
    Run(0.5);
    EXPECT_EQ(Banner(), "Build the Campfire");
    EXPECT_EQ(LineTarget(), CampFire().GetUpgradeBuildCanvas());
    EXPECT_TRUE(Must(CampFire().Get3DArrow()).ActiveSelf());

    // A second visit pays nothing and changes no step.
    WalkIntoTutorialPile();
    EXPECT_FLOAT_EQ(ThePlayer().WoodCount, 600.0f);
    EXPECT_EQ(Banner(), "Build the Campfire");
}

TEST_F(TutorialManagerTest, AQuitDuringAStepsWaitShowsThatStepAtTheNextStart) {
    WalkIntoTutorialPile();
    // Killed inside the half-second wait: the campfire step had not shown yet.
    ASSERT_EQ(Banner(), "");
    Stop();
    Start();
    EXPECT_EQ(Banner(), "Build the Campfire");
    EXPECT_EQ(LineTarget(), CampFire().GetUpgradeBuildCanvas());
    EXPECT_TRUE(Must(CampFire().Get3DArrow()).ActiveSelf());
}

TEST_F(TutorialManagerTest, TheStartShowsTheFirstStepTheFlagsLeaveUnfinished) {
    // The campfire risen, as the steps after it need.
    CampFire().RaiseByDevelopmentKey();
    Run(0.1);
    const auto hallCanvas = [](const TutorialManagerTest& t) -> const engine::GameObject* {
        return Must(t.Level().GetAllDiningComponents().at(0).Get()).GetUpgradeBuildCanvas();
    };
    struct Case {
        const char* name;
        std::function<void(Player&)> set;
        std::string banner;
        const char* shownObject;
        // Where the line points after the start; not looked at when empty.
        std::function<const engine::GameObject*(const TutorialManagerTest&)> line;
    };
    const std::vector<Case> cases = {
        {"lumberjack", [](Player& p) { p.CollectWood = p.BuildCampFire = true; }, "Build the Lumberjack",
         nullptr, nullptr},
        // Its rise starts the wood step, and no later step shows in its place meanwhile.
        {"lumberjack bought, not risen", [](Player& p) { p.BuildLumberjack = p.BuildHut = true; }, "",
         nullptr, nullptr},
        {"employee button", [](Player& p) { p.BuildLumberjack = p.Collect100Wood = p.BuildHut = true; },
         "Click on the Employee button", "TutorialManager/TutorialCanvas/WorkerPanelHand", nullptr},
        {"worker row", [](Player& p) { p.ClickWorkerPanelButton = true; }, "",
         "TutorialManager/TutorialCanvas/WorkerManageItemDecreaseButton", nullptr},
        {"hall furniture",
         [](Player& p) {
             p.ClickWorkerItemDecreaseAndIncreaseButton = p.BuildDiningHall = p.DiningHallTutorial = true;
             p.DiningHallFurnitureTutorial = p.DiningHallCollectWoods = true;
         },
         "", nullptr, hallCanvas},
        {"table upgrade",
         [](Player& p) {
             p.ClickWorkerItemDecreaseAndIncreaseButton = p.BuildDiningHall = p.DiningHallTutorial = true;
             p.DiningHallFurnitureTutorial = p.DiningHallCollectWoods = p.ShowDiningHallForFurniture = true;
         },
         "upgrade the table twice", nullptr, nullptr},
        {"resources button", [](Player& p) { p.PressUpgradeFurniture = p.ChoppingCoal = true; },
         "Tap to resources", "TutorialManager/TutorialCanvas/coalMineTutorialHand", nullptr},
        {"all done", [](Player& p) { p.OpenResourcesPanel = p.CloseResourcesPanel = true; }, "", nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWith(c.set);
        EXPECT_EQ(Banner(), c.banner);
        if (c.shownObject) {
            EXPECT_TRUE(Shown(c.shownObject));
        }
        if (c.line) {
            EXPECT_EQ(LineTarget(), c.line(*this));
        }
    }
}

// A building bought, under construction or risen is past the step that asks for it, also when a
// quit came before the purchase's flag: a start does not send the player to buy it again.
TEST_F(TutorialManagerTest, TheStartSendsThePlayerToBuyNoBuildingAlreadyBought) {
    struct Case {
        const char* name;
        std::function<BuildComponent&(const TutorialManagerTest&)> building;
        std::function<void(Player&)> set;  // the steps before the purchase done
        std::string banner;                // the step that asks for the purchase
    };
    const std::vector<Case> cases = {
        {"campfire", [](const TutorialManagerTest& t) -> BuildComponent& { return t.CampFire(); },
         [](Player& p) { p.CollectWood = true; }, "Build the Campfire"},
        {"hut",
         [](const TutorialManagerTest& t) -> BuildComponent& {
             return Must(t.Level().GetAllRefugeComponents().at(0).Get());
         },
         [](Player& p) { p.BuildCampFire = p.BuildLumberjack = p.Collect100Wood = true; }, "Build the Hut"},
        {"dining hall",
         [](const TutorialManagerTest& t) -> BuildComponent& {
             return Must(t.Level().GetAllDiningComponents().at(0).Get());
         },
         [](Player& p) {
             p.BuildHut = p.ClickWorkerPanelButton = p.ClickWorkerItemDecreaseAndIncreaseButton = true;
         },
         "Build the Dining Hall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartWith(c.set);
        ASSERT_EQ(Banner(), c.banner) << "the step shows while the building is unbought";
        c.building(*this).RaiseByDevelopmentKey();
        Run(0.1);
        RestartWith([](Player&) {});
        EXPECT_NE(Banner(), c.banner);
    }
}

// The water tank's and the coal mine's steps open beside the main line: a start shows the furthest
// of them, the resources button before the coal rock and the coal rock before the snow.
TEST_F(TutorialManagerTest, TheStartShowsTheFurthestOfTheStepsBesideTheMainLine) {
    Must(Level().GetAllWaterTankComponents().at(0).Get()).RaiseByDevelopmentKey();
    Must(Level().GetAllCoalMineComponents().at(0).Get()).RaiseByDevelopmentKey();
    Run(0.1);
    RestartWith([](Player& p) {
        p.CollectWood = p.BuildCampFire = p.BuildLumberjack = p.Collect100Wood = p.BuildHut = true;
        p.ClickWorkerPanelButton = p.ClickWorkerItemDecreaseAndIncreaseButton = true;
        p.BuildDiningHall = p.DiningHallTutorial = p.DiningHallFurnitureTutorial = true;
        p.DiningHallCollectWoods = p.ShowDiningHallForFurniture = p.PressUpgradeFurniture = true;
    });
    const CoalMineComponent& mine = Must(Level().GetAllCoalMineComponents().at(0).Get());
    EXPECT_EQ(LineTarget(), &Must(mine.GetWorkSlotsForPlayer().at(0).Get()).GetGameObject());
    EXPECT_EQ(Banner(), "");

    RestartWith([](Player& p) { p.ChoppingCoal = true; });
    EXPECT_EQ(Banner(), "Tap to resources");

    RestartWith([](Player& p) { p.OpenResourcesPanel = p.CloseResourcesPanel = true; });
    EXPECT_EQ(Banner(), "Go to the Snow Area");
    EXPECT_EQ(LineTarget(), Must(Level().GetAllWaterTankComponents().at(0).Get()).GetSnowArea());
}

TEST_F(TutorialManagerTest, TheWoodCounterCountsFromTheStartOfTheGameAndEndsAtForty) {
    WoodFactoryComponent& lumberjack = Lumberjack();
    // A strike before the step shows counts already.
    World().updateCollect100WoodsText(15.0f);
    EXPECT_FLOAT_EQ(Tutorial().GetWoodCount(), 15.0f);
    EXPECT_FALSE(ThePlayer().Collect100Wood);

    ThePlayer().BuildLumberjack = true;
    Buildings().collect100WoodsText(lumberjack);
    Run(0.9);
    EXPECT_NE(Banner(), "Collect 40 woods");
    Run(0.2);
    EXPECT_EQ(Banner(), "Collect 40 woods");
    EXPECT_EQ(LineTarget(), &Must(lumberjack.GetAllWorkSlots().at(2).Get()).GetGameObject());
    EXPECT_TRUE(Must(lumberjack.GetArrow()).ActiveSelf());

    std::vector<std::string> counter;
    for (int i = 0; i < 2; ++i) {
        World().updateCollect100WoodsText(15.0f);
        counter.push_back(Tutorial().WoodCounterText());
        if (i == 0) {
            EXPECT_EQ(LineTarget(), nullptr);
        }
    }
    EXPECT_EQ(counter, (std::vector<std::string>{"30/40", ""})) << "the third strike of 15 ends it";
    EXPECT_FLOAT_EQ(Tutorial().GetWoodCount(), 45.0f);
    EXPECT_TRUE(SavedFlag("Collect100Wood"));
    EXPECT_EQ(Banner(), "");
    EXPECT_FALSE(Must(lumberjack.GetArrow()).ActiveSelf());
    EXPECT_TRUE(Must(lumberjack.GetWoodStackArea()).ActiveSelf());
    // Ended, the counter takes no more strikes.
    World().updateCollect100WoodsText(15.0f);
    EXPECT_FLOAT_EQ(Tutorial().GetWoodCount(), 45.0f);

    Run(1.05);
    EXPECT_EQ(Banner(), "Build the Hut");
    RefugeComponent& hut = Must(Level().GetAllRefugeComponents().at(0).Get());
    EXPECT_EQ(LineTarget(), hut.GetUpgradeBuildCanvas());
    EXPECT_TRUE(Must(hut.GetUpgradeBuildCanvas()).ActiveSelf());
}

TEST_F(TutorialManagerTest, FortyWoodsCutBeforeTheStepShowsEndItThere) {
    for (int i = 0; i < 3; ++i) World().updateCollect100WoodsText(15.0f);
    EXPECT_TRUE(SavedFlag("Collect100Wood"));
    Run(1.05);
    EXPECT_EQ(Banner(), "Build the Hut");
    ThePlayer().BuildLumberjack = true;
    Lumberjack().BuyAndUpgradeRefuge();
    Run(1.1);
    EXPECT_EQ(Banner(), "Build the Hut") << "the lumberjack's level-up no longer starts the step";
}

TEST_F(TutorialManagerTest, CampfireLevelUpsStartTheLumberjackStepOrTheDiningHallWoods) {
    // 0 to 1 with the lumberjack unbought: the lumberjack step only, 8 s later.
    CampFire().RaiseByDevelopmentKey();
    Run(6.0);
    EXPECT_EQ(Banner(), "Village borders expanded");
    Run(2.05);
    EXPECT_EQ(Banner(), "Build the Lumberjack");
    EXPECT_EQ(LineTarget(), Lumberjack().GetUpgradeBuildCanvas());
    const DiningHallComponent& hall = Must(Level().GetAllDiningComponents().at(0).Get());
    EXPECT_FALSE(Must(hall.GetUpgradeBuildCanvas()).ActiveSelf());
    EXPECT_FALSE(
        Must(Must(Level().GetAllRefugeComponents().at(0).Get()).GetUpgradeBuildCanvas()).ActiveSelf());
    EXPECT_FALSE(ThePlayer().DiningHallFurnitureTutorial);

    // 1 to 2 with the steps before it done: the dining hall's wood, paid with its flag at once.
    Player& p = ThePlayer();
    p.CollectWood = p.BuildCampFire = p.BuildLumberjack = p.Collect100Wood = p.BuildHut = true;
    p.ClickWorkerPanelButton = p.ClickWorkerItemDecreaseAndIncreaseButton = true;
    p.BuildDiningHall = p.DiningHallTutorial = true;
    const float wood = ThePlayer().WoodCount;
    CampFire().RaiseByDevelopmentKey();
    EXPECT_FLOAT_EQ(ThePlayer().WoodCount, wood + 875.0f);
    EXPECT_TRUE(SavedFlag("DiningHallFurnitureTutorial"));
    EXPECT_FLOAT_EQ(File("player_data").value("WoodCount", 0.0f), wood + 875.0f);

    // Killed in the 8 s wait: the next start shows the pile and the line and pays nothing more.
    Stop();
    Start();
    EXPECT_FLOAT_EQ(ThePlayer().WoodCount, wood + 875.0f);
    const DiningHallComponent& hallAgain = Must(Level().GetAllDiningComponents().at(0).Get());
    EXPECT_EQ(LineTarget(), hallAgain.GetUpgradeBuildCanvas());
    bool pileShown = false;
    for (const auto& log : Must(Level().GetDiningHallWoodStackArea()).GetWoods())
        if (log && log->GetGameObject().ActiveInHierarchy()) pileShown = true;
    EXPECT_TRUE(pileShown);
    // The banner holds no text, so it stays hidden.
    EXPECT_FALSE(Tutorial().IsBannerShown());

    // The pile collected: the line goes back to the hall, for its furniture.
    PlayerComponent& character = Must(Must(GameManager::Registered()).GetPlayerComponent());
    character.GetTransform().SetPosition(
        Must(Level().GetDiningHallWoodStackArea()).GetTransform().GetPosition());
    Run(0.2);
    EXPECT_TRUE(SavedFlag("DiningHallCollectWoods"));
    EXPECT_EQ(LineTarget(), hallAgain.GetUpgradeBuildCanvas());
    EXPECT_FALSE(Tutorial().IsBannerShown());
}

TEST_F(TutorialManagerTest, TheResourcesExplanationEndsOneSecondAfterTheTapWithTheHandAndBannerGone) {
    World().clickResourceStart();
    EXPECT_EQ(Banner(), "Tap to resources");
    EXPECT_TRUE(Shown("TutorialManager/TutorialCanvas/coalMineTutorialHand"));

    // The tap: the explanation, then the hand's own ending started on another host.
    Tutorial().ClickResourceStartFinish();
    engine::StartRoutine(CampFire(), Tutorial().CloseHand());
    EXPECT_EQ(Banner(), "You can see the resources here");
    EXPECT_TRUE(Shown("TutorialManager/TutorialCanvas/bg"));
    EXPECT_TRUE(Shown("TutorialManager/TutorialCanvas/arrow"));
    EXPECT_FALSE(Shown("TutorialManager/TutorialCanvas/coalMineTutorialHand"));
    Run(0.9);
    EXPECT_TRUE(Shown("TutorialManager/TutorialCanvas/bg"));
    Run(0.2);
    EXPECT_FALSE(Shown("TutorialManager/TutorialCanvas/bg"));
    EXPECT_FALSE(Shown("TutorialManager/TutorialCanvas/arrow"));
    EXPECT_FALSE(Shown("TutorialManager/TutorialCanvas/coalMineTutorialHand"));
    EXPECT_FALSE(Tutorial().IsBannerShown());
    EXPECT_EQ(Tutorial().BannerText(), "");
}

TEST_F(TutorialManagerTest, TutorialVillagersWalkHalfASecondAfterTheirStepUnlessTheyHaveWalked) {
    std::vector<EBuildType> walked;
    TRUV::Tutorial().tutorialHumanWalk = [&](BuildComponent& b) { walked.push_back(b.GetBuildType()); };
    HospitalComponent& hospital = Must(Level().GetAllHospitalComponents().at(0).Get());
    DiningHallComponent& hall = Must(Level().GetAllDiningComponents().at(0).Get());
    // Shown, as the campfire's unlocks leave them.
    hospital.GetGameObject().SetActive(true);
    hall.GetGameObject().SetActive(true);

    Buildings().hospitalTutorial(hospital);
    Buildings().diningHallTutorial(hall);
    Run(0.4);
    EXPECT_TRUE(walked.empty());
    Run(0.2);
    EXPECT_EQ(walked, (std::vector<EBuildType>{EBuildType::HOSPITAL, EBuildType::DINING_HALL}));

    // Walked already: a later level-up starts nothing visible.
    walked.clear();
    ThePlayer().HospitalTutorial = true;
    Buildings().hospitalTutorial(hospital);
    Run(1.0);
    EXPECT_TRUE(walked.empty());

    // The routine belongs to its building: switched off, the walk never happens.
    ThePlayer().DiningHallTutorial = false;
    Buildings().diningHallTutorial(hall);
    hall.GetGameObject().SetActive(false);
    Run(1.0);
    EXPECT_TRUE(walked.empty());
}

TEST_F(TutorialManagerTest, ABannerIsNeverShownWithoutText) {
    Tutorial().CollectTheWoodCompleteText();
    EXPECT_FALSE(Tutorial().IsBannerShown());
    // The campfire hint, then its clearing at a purchase.
    Tutorial().ShowCampFireForUpgrade();
    EXPECT_EQ(Banner(), "Upgrade Campfire");
    Buildings().clearArrowAfterUpgradeCampFire();
    EXPECT_FALSE(Tutorial().IsBannerShown());
    // Entering the snow clears the banner, which hides it.
    Tutorial().ShowSnowAreaText();
    EXPECT_EQ(Banner(), "Go to the Snow Area");
    World().showSnowAreaCompleteText();
    EXPECT_FALSE(Tutorial().IsBannerShown());
    EXPECT_EQ(LineTarget(), nullptr);
    // The hall's wood routine shows the banner with the text it holds: none. (The piles it shows
    // pay enough wood for the campfire's upgrade, whose hint would fill the banner with its own
    // text; that hint is not this test's.)
    Interface().showCampFireForUpgrade = {};
    Buildings().collectDiningHallWoods(CampFire());
    Run(8.1);
    EXPECT_FALSE(Tutorial().IsBannerShown());
}

TEST_F(TutorialManagerTest, TheWorkerHintsMoveToPlusThenTheLumberjackTourAndTheDiningHallStep) {
    const std::string canvas = "TutorialManager/TutorialCanvas/";
    engine::StartRoutine(CampFire(), Tutorial().ClickEmployeeButtonText());
    Run(4.6);
    EXPECT_TRUE(Shown(canvas + "WorkerPanelHand"));
    Tutorial().ClickEmployeeButtonCompleteText();
    EXPECT_FALSE(Shown(canvas + "WorkerPanelHand"));
    EXPECT_TRUE(Shown(canvas + "WorkerManageItemDecreaseButton"));
    Tutorial().ShowManageItemIncreaseButton();
    EXPECT_FALSE(Shown(canvas + "WorkerManageItemDecreaseButton"));
    EXPECT_TRUE(Shown(canvas + "WorkerManageItemIncreaseButton"));

    // The first worker: the tour over the lumberjack's worker and pile, and the hall 5 s later,
    // waiting on whatever row noticed it.
    WoodFactoryComponent& lumberjack = Lumberjack();
    Tutorial().ShowWoodWorkerAndWoodStackArea();
    engine::StartRoutine(CampFire(), Tutorial().BuildDiningHallText());
    EXPECT_FALSE(Shown(canvas + "WorkerManageItemIncreaseButton"));
    Run(2.1);
    EXPECT_EQ(Must(lumberjack.GetWorkerCam()).GetPriority(), 10);
    Run(2.0);
    EXPECT_EQ(Must(lumberjack.GetWoodStackAreaVirtualCamera()).GetPriority(), 10);
    EXPECT_NE(Banner(), "Build the Dining Hall");
    Run(1.0);
    EXPECT_EQ(Banner(), "Build the Dining Hall");
    const DiningHallComponent& hall = Must(Level().GetAllDiningComponents().at(0).Get());
    EXPECT_EQ(LineTarget(), hall.GetUpgradeBuildCanvas());
    EXPECT_TRUE(Must(hall.Get3DArrow()).ActiveSelf());
}

TEST_F(TutorialManagerTest, TheWaterTankSendsThePlayerToTheSnowAndTheCoalMineToItsRock) {
    std::vector<EBuildType> walked;
    TRUV::Tutorial().tutorialHumanWalk = [&](BuildComponent& b) { walked.push_back(b.GetBuildType()); };
    WaterTankComponent& tank = Must(Level().GetAllWaterTankComponents().at(0).Get());
    tank.RaiseByDevelopmentKey();
    Run(0.1);
    EXPECT_EQ(Banner(), "Go to the Snow Area");
    EXPECT_EQ(LineTarget(), tank.GetSnowArea());

    // Entering the snow: the banner and line go, the tank's tour 2 s later, its villager 3.5 s after.
    PlayerComponent& character = Must(Must(GameManager::Registered()).GetPlayerComponent());
    character.GetTransform().SetPosition(Must(tank.GetSnowArea()).GetTransform().GetPosition());
    Run(0.1);
    EXPECT_TRUE(SavedFlag("ShowSnowArea"));
    EXPECT_FALSE(Tutorial().IsBannerShown());
    EXPECT_EQ(LineTarget(), nullptr);
    Run(4.1);
    EXPECT_EQ(Must(tank.GetTutorialCam()).GetPriority(), 10);
    EXPECT_TRUE(walked.empty());
    Run(1.5);
    EXPECT_EQ(walked, std::vector<EBuildType>{EBuildType::WATER_TANK});

    // The coal mine's first level points the line at the player's first coal rock.
    CoalMineComponent& mine = Must(Level().GetAllCoalMineComponents().at(0).Get());
    mine.RaiseByDevelopmentKey();
    Run(0.1);
    EXPECT_EQ(LineTarget(), &Must(mine.GetWorkSlotsForPlayer().at(0).Get()).GetGameObject());
    World().coalChopText();
    EXPECT_EQ(LineTarget(), nullptr);
    EXPECT_EQ(Banner(), "Dig to collect stones");
}

}  // namespace
