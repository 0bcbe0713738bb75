#include "game/tutorial/TutorialManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/FloatFormat.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CameraManager.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/tutorial/ArrowComponent.h"
#include "game/tutorial/TutorialHooks.h"
#include "game/world/LevelComponent.h"
#include "game/world/WoodStackArea.h"
#include "game/world/WorkSlot.h"

#include <vector>

namespace TRUV {

namespace {

constexpr const char* COLLECT_THE_WOODS = "Collect the Woods";
constexpr const char* BUILD_CAMPFIRE = "Build the Campfire";
constexpr const char* BUILD_LUMBERJACK = "Build the Lumberjack";
constexpr const char* COLLECT_40_WOODS = "Collect 40 woods";
constexpr const char* BUILD_HUT = "Build the Hut";
constexpr const char* CLICK_EMPLOYEE = "Click on the Employee button";
constexpr const char* BUILD_DINING_HALL = "Build the Dining Hall";
constexpr const char* UPGRADE_CAMPFIRE = "Upgrade Campfire";
constexpr const char* SELECT_TABLE = "Select Table";
constexpr const char* UPGRADE_TABLE = "upgrade the table twice";
constexpr const char* GO_TO_SNOW = "Go to the Snow Area";
constexpr const char* DIG_STONES = "Dig to collect stones";
constexpr const char* TAP_RESOURCES = "Tap to resources";
constexpr const char* SEE_RESOURCES = "You can see the resources here";

const LevelComponent* TheLevel() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetLevelComponent() : nullptr;
}

// The first building of a kind in the level registry, or none.
template <class T>
T* First(const std::vector<engine::Handle<T>>& list) {
    return list.empty() ? nullptr : list.front().Get();
}

WoodFactoryComponent* FirstLumberjack() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllWoodFactoryComponents()) : nullptr;
}
RefugeComponent* FirstHut() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllRefugeComponents()) : nullptr;
}
DiningHallComponent* FirstDiningHall() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllDiningComponents()) : nullptr;
}
HospitalComponent* FirstHospital() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllHospitalComponents()) : nullptr;
}
WaterTankComponent* FirstWaterTank() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllWaterTankComponents()) : nullptr;
}
CoalMineComponent* FirstCoalMine() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllCoalMineComponents()) : nullptr;
}
CampFireComponent* TheCampFire() {
    const LevelComponent* level = TheLevel();
    return level ? level->GetCampFireComponent() : nullptr;
}

engine::GameObject* BuildCanvasOf(const BuildComponent* building) {
    return building ? building->GetUpgradeBuildCanvas() : nullptr;
}

void Show3DArrow(const BuildComponent* building, bool shown) {
    if (engine::GameObject* arrow = building ? building->Get3DArrow() : nullptr) arrow->SetActive(shown);
}

void ShowBuildCanvas(const BuildComponent* building, bool shown) {
    if (engine::GameObject* canvas = BuildCanvasOf(building)) canvas->SetActive(shown);
}

int LevelOf(const BuildComponent* building) {
    const int* level = building ? building->Record().Level : nullptr;
    return level ? *level : 0;
}

// Bought, under construction or risen: past the step that asks for its purchase.
bool IsUnderWay(const BuildComponent* building) {
    if (!building) return true;
    const BuildingRecordView record = building->Record();
    if (record.IsEmpty()) return true;
    return LevelOf(building) >= 1 || record.Sold() ||
           (record.IsUpgradeStateActive && *record.IsUpgradeStateActive) || building->IsBuyState;
}

void Tour(std::vector<engine::VirtualCamera*> cameras) {
    std::erase(cameras, nullptr);
    if (CameraManager* manager = CameraManager::Registered())
        manager->ChangeCameraAfterOpenNewBuilds(cameras);
}

void WalkTutorialHuman(BuildComponent* building) {
    if (building && Tutorial().tutorialHumanWalk) Tutorial().tutorialHumanWalk(*building);
}

// "{0}/{1}" of a float in its shortest form: 15 reads "15", 15.5 "15.5".
std::string Number(float value) {
    std::string text = engine::FormatFloat(value);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void TutorialManager::VisitFields(engine::FieldVisitor& v) {
    Singleton::VisitFields(v);
    v.Field("ArrowComponent", ArrowComponent);
    v.Field("CanvasGroup", CanvasGroup);
    v.Field("Text", Text);
    v.Field("WoodText", WoodText);
    v.Field("WorkerPanelHand", WorkerPanelHand);
    v.Field("WorkerManageItemDecreaseButton", WorkerManageItemDecreaseButton);
    v.Field("WorkerManageItemIncreaseButton", WorkerManageItemIncreaseButton);
    v.Field("m_coalMineTutorialHand", m_coalMineTutorialHand);
    v.Field("m_bg", m_bg);
    v.Field("m_arrow", m_arrow);
}

void TutorialManager::Awake() {
    Singleton::Awake();
    if (Registered() != this) return;
    EventService::AddListener(
        EventCallback<GameStateChangeEvent>::Of<&TutorialManager::OnGameStateChanged>(this));
}

void TutorialManager::OnDestroy() {
    EventService::RemoveListener(
        EventCallback<GameStateChangeEvent>::Of<&TutorialManager::OnGameStateChanged>(this));
}

void TutorialManager::OnGameStateChanged(GameStateChangeEvent& e) {
    if (e.GameState == EGameState::STARTED) ResumeCurrentStep();
}

// ---------------------------------------------------------------- banner and line

void TutorialManager::SetBannerState(bool shown) {
    bannerShown = shown;
    engine::UiGroup* group = CanvasGroup.Get();
    if (Hooks().changePanelState) {
        Hooks().changePanelState(group, shown);
    } else if (group) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRays(false);
    }
}

void TutorialManager::SetText(const std::string& text) const {
    if (engine::Label* label = Text.Get()) label->SetText(text);
}

std::string TutorialManager::BannerText() const {
    const engine::Label* label = Text.Get();
    return label ? label->GetText() : std::string();
}

std::string TutorialManager::WoodCounterText() const {
    const engine::Label* label = WoodText.Get();
    return label ? label->GetText() : std::string();
}

void TutorialManager::ShowBanner(const std::string& text) {
    SetText(text);
    ShowBannerAsItIs();
}

void TutorialManager::ShowBannerAsItIs() {
    const std::string text = BannerText();
    if (!text.empty()) engine::Log::Info("tutorial banner shown: " + text);
    SetBannerState(!text.empty());
}

void TutorialManager::ClearAndHideBanner() {
    SetText(std::string());
    SetBannerState(false);
}

void TutorialManager::LineTo(engine::GameObject* target) const {
    TRUV::ArrowComponent* arrow = ArrowComponent.Get();
    if (!arrow) return;
    if (target)
        arrow->SetNewTarget(*target);
    else
        arrow->DeactivateLine();
}

void TutorialManager::LineOff() const {
    if (TRUV::ArrowComponent* arrow = ArrowComponent.Get()) arrow->DeactivateLine();
}

void TutorialManager::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// ---------------------------------------------------------------- the steps

void TutorialManager::CollectTheWoodText() {
    const LevelComponent* level = TheLevel();
    const WoodStackArea* pile = level ? level->GetWoodStackArea() : nullptr;
    LineTo(pile ? &pile->GetGameObject() : nullptr);
    ShowBanner(COLLECT_THE_WOODS);
}

void TutorialManager::CollectTheWoodCompleteText() {
    ClearAndHideBanner();
}

engine::Routine TutorialManager::BuildCampFireText() {
    co_await engine::WaitSeconds(0.5f);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowBuildCampFire();
}

void TutorialManager::ShowBuildCampFire() {
    const CampFireComponent* campFire = TheCampFire();
    LineTo(BuildCanvasOf(campFire));
    Show3DArrow(campFire, true);
    ShowBanner(BUILD_CAMPFIRE);
}

void TutorialManager::BuildCampFireCompleteText() {
    ClearAndHideBanner();
}

engine::Routine TutorialManager::BuildLumberjackText() {
    co_await engine::WaitSeconds(8.0f);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowBuildLumberjack();
}

void TutorialManager::ShowBuildLumberjack() {
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    LineTo(BuildCanvasOf(lumberjack));
    Show3DArrow(lumberjack, true);
    ShowBuildCanvas(FirstDiningHall(), false);
    ShowBuildCanvas(FirstHut(), false);
    ShowBanner(BUILD_LUMBERJACK);
}

void TutorialManager::BuildLumberjackCompleteText() {
    ClearAndHideBanner();
}

engine::Routine TutorialManager::Collect100WoodsText() {
    co_await engine::WaitSeconds(1.0f);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowCollect100Woods();
}

void TutorialManager::ShowCollect100Woods() {
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    ShowBanner(COLLECT_40_WOODS);
    engine::GameObject* arrow = lumberjack ? lumberjack->GetArrow() : nullptr;
    // The third of its trees, under its arrow.
    const WorkSlot* node = nullptr;
    if (lumberjack && lumberjack->GetAllWorkSlots().size() > 2) node = lumberjack->GetAllWorkSlots()[2].Get();
    LineTo(node ? &node->GetGameObject() : arrow);
    if (arrow) arrow->SetActive(true);
}

void TutorialManager::UpdateCollect100WoodsText(float count) {
    // Every strike counts from the start of the game, also before the step is shown: forty cut
    // early end the step there and then. Once it has ended its flag stops the count.
    if (const Player* player = ThePlayer(); player && player->Collect100Wood) return;
    LineOff();
    if (WoodCount < WOOD_GOAL) {
        WoodCount += count;
        if (engine::Label* label = WoodText.Get())
            label->SetText(Number(WoodCount) + "/" + Number(WOOD_GOAL));
    }
    if (WoodCount >= WOOD_GOAL) Collect100WoodsCompleteText();
}

void TutorialManager::Collect100WoodsCompleteText() {
    SetText(std::string());
    if (engine::Label* label = WoodText.Get()) label->SetText(std::string());
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    if (engine::GameObject* arrow = lumberjack ? lumberjack->GetArrow() : nullptr) arrow->SetActive(false);
    SetBannerState(false);
    if (engine::GameObject* pile = lumberjack ? lumberjack->GetWoodStackArea() : nullptr)
        pile->SetActive(true);
    if (Player* player = ThePlayer()) player->SetTutorialFlag(&Player::Collect100Wood);
    engine::StartRoutine(*this, BuildHutText());
}

engine::Routine TutorialManager::BuildHutText() {
    co_await engine::WaitSeconds(1.0f);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowBuildHut();
}

void TutorialManager::ShowBuildHut() {
    const RefugeComponent* hut = FirstHut();
    LineTo(BuildCanvasOf(hut));
    Show3DArrow(hut, true);
    ShowBanner(BUILD_HUT);
    ShowBuildCanvas(hut, true);
}

void TutorialManager::BuildHutCompleteText() {
    ClearAndHideBanner();
}

engine::Routine TutorialManager::ClickEmployeeButtonText() {
    co_await engine::WaitSeconds(4.5f);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowClickEmployeeButton();
}

void TutorialManager::ShowClickEmployeeButton() {
    SetShown(WorkerPanelHand, true);
    ShowBanner(CLICK_EMPLOYEE);
}

void TutorialManager::ClickEmployeeButtonCompleteText() {
    SetShown(WorkerPanelHand, false);
    ClearAndHideBanner();
    ShowManageItemDecreaseButton();
}

void TutorialManager::ShowManageItemDecreaseButton() {
    SetShown(WorkerManageItemDecreaseButton, true);
}

void TutorialManager::ShowManageItemIncreaseButton() {
    SetShown(WorkerManageItemDecreaseButton, false);
    SetShown(WorkerManageItemIncreaseButton, true);
}

void TutorialManager::ShowWoodWorkerAndWoodStackArea() {
    SetShown(WorkerManageItemIncreaseButton, false);
    const WoodFactoryComponent* lumberjack = FirstLumberjack();
    if (!lumberjack) return;
    Tour({lumberjack->GetWorkerCam(), lumberjack->GetWoodStackAreaVirtualCamera()});
}

engine::Routine TutorialManager::BuildDiningHallText() {
    co_await engine::WaitSeconds(5.0f);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowBuildDiningHall();
}

void TutorialManager::ShowBuildDiningHall() {
    const DiningHallComponent* hall = FirstDiningHall();
    LineTo(BuildCanvasOf(hall));
    Show3DArrow(hall, true);
    ShowBanner(BUILD_DINING_HALL);
    ShowBuildCanvas(hall, true);
}

void TutorialManager::BuildDiningHallCompleteText() {
    ClearAndHideBanner();
}

engine::Routine TutorialManager::DiningHallTutorial() {
    co_await engine::WaitSeconds(0.5f);
    const Player* player = ThePlayer();
    if (player && !player->DiningHallTutorial) WalkTutorialHuman(FirstDiningHall());
}

void TutorialManager::ShowMessage(const std::string& text) {
    ShowBanner(text);
}

void TutorialManager::ShowCampFireForUpgrade() {
    ShowBanner(UPGRADE_CAMPFIRE);
}

void TutorialManager::ClearArrowAfterUpgradeCampFire() {
    ClearAndHideBanner();
}

engine::Routine TutorialManager::CollectDiningHallWoods() {
    co_await engine::WaitSeconds(8.0f);
    if (TutorialManager* tutorial = Registered()) tutorial->ShowDiningHallWoods();
}

void TutorialManager::ShowDiningHallWoods() {
    ShowBannerAsItIs();
    LineTo(BuildCanvasOf(FirstDiningHall()));
    const LevelComponent* level = TheLevel();
    if (WoodStackArea* pile = level ? level->GetDiningHallWoodStackArea() : nullptr)
        pile->ShowDiningHallWoods();
}

void TutorialManager::CollectDiningHallWoodsCompleteText() {
    ClearAndHideBanner();
    LineTo(BuildCanvasOf(FirstDiningHall()));
}

void TutorialManager::SelectFurniture() {
    LineOff();
    ShowBanner(SELECT_TABLE);
}

void TutorialManager::SelectFurnitureCompleteText() {
    ClearAndHideBanner();
}

void TutorialManager::UpgradeFurnitureText() {
    ShowBanner(UPGRADE_TABLE);
}

void TutorialManager::UpgradeFurnitureCompleteText() {
    ClearAndHideBanner();
}

void TutorialManager::ShowSnowAreaText() {
    const WaterTankComponent* tank = FirstWaterTank();
    LineTo(tank ? tank->GetSnowArea() : nullptr);
    ShowBanner(GO_TO_SNOW);
}

void TutorialManager::ShowSnowAreaCompleteText() {
    LineOff();
    ClearAndHideBanner();
}

engine::Routine TutorialManager::ShowWaterTankCam() {
    co_await engine::WaitSeconds(2.0f);
    const WaterTankComponent* tank = FirstWaterTank();
    if (tank) Tour({tank->GetTutorialCam()});
    co_await engine::WaitSeconds(3.0f);
    if (TutorialManager* tutorial = Registered())
        engine::StartRoutine(*tutorial, tutorial->WaterTankTutorial());
}

engine::Routine TutorialManager::WaterTankTutorial() {
    const Player* player = ThePlayer();
    if (!player || player->WaterTankTutorial) co_return;
    co_await engine::WaitSeconds(0.5f);
    player = ThePlayer();
    if (player && !player->WaterTankTutorial) WalkTutorialHuman(FirstWaterTank());
}

engine::Routine TutorialManager::HospitalTutorial() {
    co_await engine::WaitSeconds(0.5f);
    const Player* player = ThePlayer();
    if (player && !player->HospitalTutorial) WalkTutorialHuman(FirstHospital());
}

void TutorialManager::GoCoalChop() {
    const CoalMineComponent* mine = FirstCoalMine();
    const WorkSlot* slot = mine ? First(mine->GetWorkSlotsForPlayer()) : nullptr;
    LineTo(slot ? &slot->GetGameObject() : nullptr);
}

void TutorialManager::CoalChopText() {
    LineOff();
    ShowBanner(DIG_STONES);
}

void TutorialManager::ClickResourceStart() {
    CallHook(Tutorial().enableResourcesButton);
    SetShown(m_coalMineTutorialHand, true);
    ShowBanner(TAP_RESOURCES);
}

void TutorialManager::ClickResourceStartFinish() {
    SetShown(m_coalMineTutorialHand, false);
    ShowBanner(SEE_RESOURCES);
    SetShown(m_bg, true);
    SetShown(m_arrow, true);
    engine::StartRoutine(*this, CloseResources());
}

engine::Routine TutorialManager::CloseResources() {
    co_await engine::WaitSeconds(1.0f);
    TutorialManager* tutorial = Registered();
    if (!tutorial) co_return;
    SetShown(tutorial->m_coalMineTutorialHand, true);
    SetShown(tutorial->m_bg, false);
    SetShown(tutorial->m_arrow, false);
}

engine::Routine TutorialManager::CloseHand() {
    co_await engine::WaitSeconds(1.0f);
    TutorialManager* tutorial = Registered();
    if (!tutorial) co_return;
    // Clearing the text hides the banner too: it never stays up empty.
    tutorial->ClearAndHideBanner();
    SetShown(tutorial->m_coalMineTutorialHand, false);
}

// ---------------------------------------------------------------- start-up

void TutorialManager::ResumeCurrentStep() {
    const Player* player = ThePlayer();
    if (!player || !TheLevel()) return;
    const Player& p = *player;

    // The tutorial villagers walk beside whatever step holds the banner.
    if (p.BuildDiningHall && !p.DiningHallTutorial) engine::StartRoutine(*this, DiningHallTutorial());
    if (p.ShowSnowArea && !p.WaterTankTutorial) engine::StartRoutine(*this, WaterTankTutorial());
    if (!p.HospitalTutorial && LevelOf(FirstHospital()) >= 1) engine::StartRoutine(*this, HospitalTutorial());

    // Step 1 is the world start's own; past it, the first unfinished step shows again.
    if (p.CollectWood && !p.BuildCampFire && !IsUnderWay(TheCampFire())) {
        ShowBuildCampFire();
    } else if (!p.BuildLumberjack && LevelOf(TheCampFire()) >= 1 && !IsUnderWay(FirstLumberjack())) {
        ShowBuildLumberjack();
    } else if (p.BuildLumberjack && !p.Collect100Wood) {
        // Until the lumberjack rises, its level-up starts the step.
        const WoodFactoryComponent* lumberjack = FirstLumberjack();
        if (!lumberjack || LevelOf(lumberjack) < 1) return;
        if (engine::GameObject* pile = lumberjack->GetWoodStackArea()) pile->SetActive(false);
        ShowCollect100Woods();
    } else if (p.Collect100Wood && !p.BuildHut && !IsUnderWay(FirstHut())) {
        ShowBuildHut();
    } else if (p.BuildHut && !p.ClickWorkerPanelButton) {
        ShowClickEmployeeButton();
    } else if (p.ClickWorkerPanelButton && !p.ClickWorkerItemDecreaseAndIncreaseButton) {
        ShowManageItemDecreaseButton();
    } else if (p.ClickWorkerItemDecreaseAndIncreaseButton && !p.BuildDiningHall &&
               !IsUnderWay(FirstDiningHall())) {
        ShowBuildDiningHall();
    } else if (p.DiningHallFurnitureTutorial && !p.DiningHallCollectWoods) {
        ShowDiningHallWoods();
    } else if (p.DiningHallFurnitureTutorial && !p.ShowDiningHallForFurniture) {
        CollectDiningHallWoodsCompleteText();
    } else if (p.ShowDiningHallForFurniture && !p.PressUpgradeFurniture) {
        UpgradeFurnitureText();
    } else if (p.ChoppingCoal && !p.OpenResourcesPanel) {
        ClickResourceStart();
    } else if (!p.ChoppingCoal && LevelOf(FirstCoalMine()) >= 1) {
        GoCoalChop();
    } else if (!p.ShowSnowArea && LevelOf(FirstWaterTank()) >= 1) {
        ShowSnowAreaText();
    }
}

}  // namespace TRUV
