#pragma once
// The tutorial: one operation per step, called by whatever notices the step's event (the world
// start, the piles, the character, the buildings' level-ups, the panels, the HUD buttons), which
// also tests and saves the step's flag in the player record. It owns the banner, the guide line,
// the 40-wood counter and the tutorial's hands and hints; the 3D arrows, build markers and tour
// cameras it switches belong to the first building of each kind.
//
// What each step shows, and when, is one row of the table of steps (TutorialSteps.h); the
// operations below look their step up there. The operations returning a Routine are waits: the
// caller starts them on the object that noticed the step, and they end silently with it. When the
// world starts, the step the flags leave unfinished is shown again (the first step is the world
// start's own), so a quit during a step's wait never loses the step. The banner is never shown
// without text: clearing its text hides it.

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "game/core/Singleton.h"

#include <string>

namespace engine {
class GameObject;
class Label;
class UiGroup;
}  // namespace engine

namespace TRUV {

class ArrowComponent;
class BuildComponent;
class GameStateChangeEvent;
class Player;
struct TutorialScene;
enum class ETutorialStep : int;

class TutorialManager final : public Singleton<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager)
public:
    static constexpr float WOOD_GOAL = 40.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Step 1: the first wood pile.
    void CollectTheWoodText();
    // Clears the banner's text and hides it (also the end of several other steps).
    void CollectTheWoodCompleteText();
    // Step 2, 0.5 s after the first pile: the campfire.
    engine::Routine BuildCampFireText();
    void BuildCampFireCompleteText();
    // Step 3, 8 s after a campfire level-up: the lumberjack.
    engine::Routine BuildLumberjackText();
    void BuildLumberjackCompleteText();
    // Step 4, 1 s after the lumberjack rises: 40 wood by hand, counted by UpdateCollect100WoodsText
    // with each strike's wood from the start of the game until the step ends.
    engine::Routine Collect100WoodsText();
    void UpdateCollect100WoodsText(float count);
    void Collect100WoodsCompleteText();
    // Step 5, 1 s after the wood: the first hut.
    engine::Routine BuildHutText();
    void BuildHutCompleteText();
    // Steps 6 and 7: the employee button (4.5 s after the hut), then a worker row's minus and plus.
    engine::Routine ClickEmployeeButtonText();
    void ClickEmployeeButtonCompleteText();
    void ShowManageItemDecreaseButton();
    void ShowManageItemIncreaseButton();
    // The tour over the lumberjack's worker and pile after the first worker.
    void ShowWoodWorkerAndWoodStackArea();
    // Step 8, 5 s after the first worker: the dining hall.
    engine::Routine BuildDiningHallText();
    void BuildDiningHallCompleteText();
    // Step 9, 0.5 s after the hall rises: its tutorial villager, unless it has walked.
    engine::Routine DiningHallTutorial();
    // The "Upgrade Campfire" hint, and its clearing.
    void ShowCampFireForUpgrade();
    void ClearArrowAfterUpgradeCampFire();
    // Step 10, 8 s after a campfire level-up past 1: the hall's wood pile.
    engine::Routine CollectDiningHallWoods();
    void CollectDiningHallWoodsCompleteText();
    // Step 11: the hall's furniture.
    void SelectFurniture();
    void SelectFurnitureCompleteText();
    void UpgradeFurnitureText();
    void UpgradeFurnitureCompleteText();
    // Steps 12 and 13: the snow area, then (2 s after entering it) the water tank's tour and its
    // tutorial villager.
    void ShowSnowAreaText();
    void ShowSnowAreaCompleteText();
    engine::Routine ShowWaterTankCam();
    engine::Routine WaterTankTutorial();
    // Step 14, 0.5 s after a hospital level-up: its tutorial villager, unless it has walked.
    engine::Routine HospitalTutorial();
    // Steps 15 and 16: the player's coal rock, then the resources button and its explanation.
    void GoCoalChop();
    void CoalChopText();
    void ClickResourceStart();
    void ClickResourceStartFinish();
    engine::Routine CloseResources();
    engine::Routine CloseHand();

    // Another part's message on the banner (the campfire's "Village borders expanded").
    void ShowMessage(const std::string& text);
    // Works out the step the flags leave unfinished and shows it again (world start).
    void ResumeCurrentStep();
    void OnGameStateChanged(GameStateChangeEvent& e);

    TRUV::ArrowComponent* GetArrowComponent() const { return ArrowComponent.Get(); }
    // The banner's text, and whether the banner was last asked to show.
    std::string BannerText() const;
    bool IsBannerShown() const { return bannerShown; }
    std::string WoodCounterText() const;
    float GetWoodCount() const { return WoodCount; }

private:
    // Its rows name the tutorial's own hands and hints.
    friend struct TutorialStepTable;

    // What the step does to the scene as it shows, and as it ends.
    void ShowStep(ETutorialStep step);
    void EndStep(ETutorialStep step);
    void Apply(const TutorialScene& scene);
    // Shows the step after its wait, on whichever tutorial is there by then.
    static engine::Routine ShowStepAfterItsWait(ETutorialStep step);
    // Half a second on, the building's tutorial villager walks, unless it has walked (its flag).
    static engine::Routine WalkVillagerAfterAWhile(bool Player::*walked, BuildComponent* (*building)());

    // The one way the banner shows and hides (the interface's panel fade when it is there).
    void SetBannerState(bool shown);
    // Sets the text and shows the banner; an empty text hides it.
    void ShowBanner(const std::string& text);
    // Shows the banner with the text it holds; hides it when that is empty.
    void ShowBannerAsItIs();
    void ClearAndHideBanner();
    void SetText(const std::string& text) const;
    void LineTo(engine::GameObject* target) const;
    void LineOff() const;
    static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);

    engine::Handle<TRUV::ArrowComponent> ArrowComponent;
    engine::Handle<engine::UiGroup> CanvasGroup;
    engine::Handle<engine::Label> Text;
    engine::Handle<engine::Label> WoodText;
    float WoodCount = 0.0f;
    engine::Handle<engine::GameObject> WorkerPanelHand;
    engine::Handle<engine::GameObject> WorkerManageItemDecreaseButton;
    engine::Handle<engine::GameObject> WorkerManageItemIncreaseButton;
    engine::Handle<engine::GameObject> m_coalMineTutorialHand;
    engine::Handle<engine::GameObject> m_bg;
    engine::Handle<engine::GameObject> m_arrow;
    bool bannerShown = false;
};

}  // namespace TRUV
