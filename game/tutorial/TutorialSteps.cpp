#include "game/tutorial/TutorialSteps.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/GameHooks.h"
#include "game/core/Player.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTargets.h"

#include <cassert>
#include <cstddef>

namespace TRUV {

namespace {

using namespace tutorial;

constexpr const char* COLLECT_THE_WOODS = "Collect the Woods";
constexpr const char* BUILD_CAMPFIRE = "Build the Campfire";
constexpr const char* BUILD_LUMBERJACK = "Build the Lumberjack";
constexpr const char* COLLECT_40_WOODS = "Collect 40 woods";
constexpr const char* BUILD_HUT = "Build the Hut";
constexpr const char* CLICK_EMPLOYEE = "Click on the Employee button";
constexpr const char* BUILD_DINING_HALL = "Build the Dining Hall";
constexpr const char* UPGRADE_CAMPFIRE = "Upgrade Campfire";
constexpr const char* UPGRADE_TABLE = "upgrade the table twice";
constexpr const char* GO_TO_SNOW = "Go to the Snow Area";
constexpr const char* DIG_STONES = "Dig to collect stones";
constexpr const char* TAP_RESOURCES = "Tap to resources";
constexpr const char* SEE_RESOURCES = "You can see the resources here";

constexpr EBannerChange TEXT = EBannerChange::TEXT;
constexpr EBannerChange AS_IT_IS = EBannerChange::AS_IT_IS;
constexpr TutorialScene CLEAR = {.banner = TEXT, .text = ""};

engine::GameObject* Nothing(const TutorialManager&) {
    return nullptr;
}
constexpr TutorialTarget LINE_OFF = &Nothing;

template <auto Building>
engine::GameObject* CanvasOf(const TutorialManager&) {
    return BuildCanvasOf(Building());
}

template <auto Building>
engine::GameObject* ArrowAbove(const TutorialManager&) {
    return ArrowOf(Building());
}

template <auto Building>
bool NotUnderWay() {
    return !IsUnderWay(Building());
}

template <auto Building>
bool Risen() {
    return LevelOf(Building()) >= 1;
}

engine::GameObject* TutorialPile(const TutorialManager&) {
    const LevelComponent* level = TheLevel();
    WoodStackArea* pile = level ? level->GetWoodStackArea() : nullptr;
    return pile ? &pile->GetGameObject() : nullptr;
}

engine::GameObject* LumberjackArrow(const TutorialManager&) {
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    return lumberjack ? lumberjack->GetArrow() : nullptr;
}

engine::GameObject* LumberjackPile(const TutorialManager&) {
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    return lumberjack ? lumberjack->GetWoodStackArea() : nullptr;
}

// The third of the lumberjack's trees, under its arrow; the arrow when it has fewer.
engine::GameObject* LumberjackThirdTree(const TutorialManager& t) {
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    const WorkSlot* node = nullptr;
    if (lumberjack && lumberjack->GetAllWorkSlots().size() > 2) node = lumberjack->GetAllWorkSlots()[2].Get();
    return node ? &node->GetGameObject() : LumberjackArrow(t);
}

engine::GameObject* SnowArea(const TutorialManager&) {
    const WaterTankComponent* tank = FirstWaterTank();
    return tank ? tank->GetSnowArea() : nullptr;
}

engine::GameObject* PlayersCoalRock(const TutorialManager&) {
    const CoalMineComponent* mine = FirstCoalMine();
    const auto* slots = mine ? &mine->GetWorkSlotsForPlayer() : nullptr;
    const WorkSlot* slot = slots && !slots->empty() ? slots->front().Get() : nullptr;
    return slot ? &slot->GetGameObject() : nullptr;
}

// Its rise starts the wood step, hiding its pile.
bool LumberjackRisen() {
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    if (LevelOf(lumberjack) < 1) return false;
    if (engine::GameObject* pile = lumberjack->GetWoodStackArea()) pile->SetActive(false);
    return true;
}

bool LumberjackOpen() {
    return LevelOf(TheCampFire()) >= 1 && !IsUnderWay(FirstLumberjack());
}

void ShowDiningHallPile() {
    const LevelComponent* level = TheLevel();
    if (WoodStackArea* pile = level ? level->GetDiningHallWoodStackArea() : nullptr)
        pile->ShowDiningHallWoods();
}

void EnableResourcesButton() {
    CallHook(Tutorial().enableResourcesButton);
}

// One of the tutorial's own hands and hints, on its canvas.
template <engine::Handle<engine::GameObject> TutorialManager::*Own>
engine::GameObject* OwnObject(const TutorialManager& t) {
    return (t.*Own).Get();
}

}  // namespace

// The steps in the order a new player meets them, each with the event that starts it and the one
// that ends it. The water tank's and the coal mine's steps open beside the main line and come
// last, the later one first, so that a start shows the furthest of them. The campfire's upgrade
// hint has no flag: nothing guards it.
const TutorialStep TutorialStepTable::STEPS[] = {
    // The world start, for a fresh player; ends when the first pile is collected.
    {.step = ETutorialStep::COLLECT_THE_WOOD,
     .flag = &Player::CollectWood,
     .shows = {.line = &TutorialPile, .banner = TEXT, .text = COLLECT_THE_WOODS},
     .ends = CLEAR},
    // The first pile collected, on the pile; ends when the campfire is bought with resources.
    {.step = ETutorialStep::BUILD_CAMPFIRE,
     .flag = &Player::BuildCampFire,
     .wait = 0.5f,
     .resume = {.atStart = true, .after = &Player::CollectWood, .open = &NotUnderWay<&TheCampFire>},
     .shows = {.line = &CanvasOf<&TheCampFire>,
               .switches = {{&ArrowAbove<&TheCampFire>, true}},
               .banner = TEXT,
               .text = BUILD_CAMPFIRE},
     .ends = CLEAR},
    // A campfire level-up while the lumberjack is unbought, on the campfire; ends when it is
    // bought with resources.
    {.step = ETutorialStep::BUILD_LUMBERJACK,
     .flag = &Player::BuildLumberjack,
     .wait = 8.0f,
     .resume = {.atStart = true, .open = &LumberjackOpen},
     .shows = {.line = &CanvasOf<&FirstLumberjack>,
               .switches = {{&ArrowAbove<&FirstLumberjack>, true},
                            {&CanvasOf<&FirstDiningHall>, false},
                            {&CanvasOf<&FirstHut>, false}},
               .banner = TEXT,
               .text = BUILD_LUMBERJACK},
     .ends = CLEAR},
    // The lumberjack's rise, which hides its pile, on the lumberjack; ends at 40 wood cut by hand.
    {.step = ETutorialStep::COLLECT_40_WOODS,
     .flag = &Player::Collect100Wood,
     .wait = 1.0f,
     .resume = {.atStart = true, .after = &Player::BuildLumberjack, .started = &LumberjackRisen},
     .shows = {.line = &LumberjackThirdTree,
               .switches = {{&LumberjackArrow, true}},
               .banner = TEXT,
               .text = COLLECT_40_WOODS},
     .ends = {.switches = {{&LumberjackArrow, false}, {&LumberjackPile, true}}, .banner = TEXT, .text = ""}},
    // The 40 wood, on the tutorial; ends when a hut is bought with resources.
    {.step = ETutorialStep::BUILD_HUT,
     .flag = &Player::BuildHut,
     .wait = 1.0f,
     .resume = {.atStart = true, .after = &Player::Collect100Wood, .open = &NotUnderWay<&FirstHut>},
     .shows = {.line = &CanvasOf<&FirstHut>,
               .switches = {{&ArrowAbove<&FirstHut>, true}, {&CanvasOf<&FirstHut>, true}},
               .banner = TEXT,
               .text = BUILD_HUT},
     .ends = CLEAR},
    // The hut's purchase, on the hut panel; ends at the first tap of the employee button.
    {.step = ETutorialStep::CLICK_EMPLOYEE_BUTTON,
     .flag = &Player::ClickWorkerPanelButton,
     .wait = 4.5f,
     .resume = {.atStart = true, .after = &Player::BuildHut},
     .shows = {.switches = {{&OwnObject<&TutorialManager::WorkerPanelHand>, true}},
               .banner = TEXT,
               .text = CLICK_EMPLOYEE},
     .ends = {.switches = {{&OwnObject<&TutorialManager::WorkerPanelHand>, false}},
              .banner = TEXT,
              .text = ""}},
    // The employee button's tap: a worker row's minus, then its plus; ends at the first worker.
    {.step = ETutorialStep::WORKER_ROW,
     .flag = &Player::ClickWorkerItemDecreaseAndIncreaseButton,
     .resume = {.atStart = true, .after = &Player::ClickWorkerPanelButton},
     .shows = {.switches = {{&OwnObject<&TutorialManager::WorkerManageItemDecreaseButton>, true}}},
     .ends = {.switches = {{&OwnObject<&TutorialManager::WorkerManageItemIncreaseButton>, false}}}},
    // The first worker, on its row; ends when the hall rises its first level.
    {.step = ETutorialStep::BUILD_DINING_HALL,
     .flag = &Player::BuildDiningHall,
     .wait = 5.0f,
     .resume = {.atStart = true,
                .after = &Player::ClickWorkerItemDecreaseAndIncreaseButton,
                .open = &NotUnderWay<&FirstDiningHall>},
     .shows = {.line = &CanvasOf<&FirstDiningHall>,
               .switches = {{&ArrowAbove<&FirstDiningHall>, true}, {&CanvasOf<&FirstDiningHall>, true}},
               .banner = TEXT,
               .text = BUILD_DINING_HALL},
     .ends = CLEAR},
    // A campfire level-up past level 1, on the campfire (its flag saved with the step's wood at
    // once); ends when the hall's pile is collected. The banner keeps what text it holds.
    {.step = ETutorialStep::DINING_HALL_WOODS,
     .flag = &Player::DiningHallCollectWoods,
     .wait = 8.0f,
     .resume = {.atStart = true, .after = &Player::DiningHallFurnitureTutorial},
     .shows = {.line = &CanvasOf<&FirstDiningHall>, .banner = AS_IT_IS, .also = &ShowDiningHallPile},
     .ends = {.line = &CanvasOf<&FirstDiningHall>, .banner = TEXT, .text = ""}},
    // The hall's pile collected; ends when the hall's panel picks its furniture item.
    {.step = ETutorialStep::DINING_HALL_FURNITURE,
     .flag = &Player::ShowDiningHallForFurniture,
     .resume = {.atStart = true, .after = &Player::DiningHallFurnitureTutorial},
     .shows = {.line = &CanvasOf<&FirstDiningHall>, .banner = TEXT, .text = ""},
     .ends = CLEAR},
    // The furniture item picked; ends when the table has been upgraded twice.
    {.step = ETutorialStep::UPGRADE_FURNITURE,
     .flag = &Player::PressUpgradeFurniture,
     .resume = {.atStart = true, .after = &Player::ShowDiningHallForFurniture},
     .shows = {.banner = TEXT, .text = UPGRADE_TABLE},
     .ends = CLEAR},
    // The first coal dug; ends at the first tap of the resources button, with its explanation.
    {.step = ETutorialStep::RESOURCES_BUTTON,
     .flag = &Player::OpenResourcesPanel,
     .resume = {.atStart = true, .after = &Player::ChoppingCoal},
     .shows = {.switches = {{&OwnObject<&TutorialManager::m_coalMineTutorialHand>, true}},
               .banner = TEXT,
               .text = TAP_RESOURCES,
               .also = &EnableResourcesButton},
     .ends = {.switches = {{&OwnObject<&TutorialManager::m_coalMineTutorialHand>, false},
                           {&OwnObject<&TutorialManager::m_bg>, true},
                           {&OwnObject<&TutorialManager::m_arrow>, true}},
              .banner = TEXT,
              .text = SEE_RESOURCES}},
    // The coal mine's rise to level 1; ends when the character starts digging coal.
    {.step = ETutorialStep::COAL_ROCK,
     .flag = &Player::ChoppingCoal,
     .resume = {.atStart = true, .open = &Risen<&FirstCoalMine>},
     .shows = {.line = &PlayersCoalRock},
     .ends = {.line = LINE_OFF, .banner = TEXT, .text = DIG_STONES}},
    // A water-tank level-up; ends when the character enters the snow area.
    {.step = ETutorialStep::SNOW_AREA,
     .flag = &Player::ShowSnowArea,
     .resume = {.atStart = true, .open = &Risen<&FirstWaterTank>},
     .shows = {.line = &SnowArea, .banner = TEXT, .text = GO_TO_SNOW},
     .ends = {.line = LINE_OFF, .banner = TEXT, .text = ""}},
    // The campfire panel finding the campfire upgradable; ends at its purchase or rise.
    {.step = ETutorialStep::CAMPFIRE_HINT,
     .shows = {.banner = TEXT, .text = UPGRADE_CAMPFIRE},
     .ends = CLEAR},
};

std::span<const TutorialStep> TutorialStepTable::All() {
    return STEPS;
}

const TutorialStep& TutorialStepTable::Of(ETutorialStep step) {
    const TutorialStep& row = STEPS[static_cast<size_t>(step)];
    assert(row.step == step);
    return row;
}

}  // namespace TRUV
