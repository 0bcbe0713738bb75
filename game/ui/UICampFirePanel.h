#pragma once
// The campfire's panel: its name and level, the next level's wood against the player's, up to
// three unlocked buildings still below the campfire's level, the buildings the next level
// unlocks, the upgrade time and the diamond price; and the two purchases, with wood and a
// countdown or with diamonds. Every opening sets every widget afresh.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class UiGroup;
}  // namespace engine

namespace TRUV {

class BuildComponent;
class BuyAndUpgradeCampFireEvent;
class CampFireComponent;
class CampFireModel;
class OpenCampFirePanelEvent;

class UICampFirePanel final : public engine::Behaviour {
    ENGINE_COMPONENT(UICampFirePanel)
public:
    static constexpr int FINISHED_LEVEL = 6;
    static constexpr int SHOWN_LAGGING = 3;

    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    void OnDestroy() override;
    bool ReceiveMessage(std::string_view method) override;

    // Subscribes both handlers and binds the level's campfire.
    void Initialize();
    void OnCampFirePanelOpened(OpenCampFirePanelEvent& e);
    void OnCampFireBought(BuyAndUpgradeCampFireEvent& e);
    // Purchase with wood and a countdown; refused silently, in this order: an upgrade running or
    // a diamond completion pending, a building lagging, MaxLevel, too little of the price.
    void BuyBuild();
    // Purchase with diamonds; refused: a diamond completion pending, a building lagging, too few
    // diamonds, MaxLevel.
    void BuyBuildWithDiamond();
    void ClosePanel();
    // The "Upgrade Campfire" hint when nothing lags and the price is held.
    void CampFireCanBeUpgrade();
    void UpdateBuildLevel(const CampFireModel& record);
    void ShowGereklilikTexts();
    // The countdown's fifth-tick refresh: the first price amount drops by `count` while above 1.
    void ShowDiamondPriceText(int count);
    void UpComingNBuild();
    void ShowBuildGereklilikTexts();
    void UpdateButtonState();
    void UpdateLeftTimeText();
    void InitializeVariables(OpenCampFirePanelEvent& e);

    engine::UiGroup* GetCanvasGroup() const { return m_canvasGroup.Get(); }
    size_t UpcomingLabelCount() const { return m_upcomingBuildNameTexts.size(); }
    CampFireComponent* GetCampFire() const { return campFireComponent.Get(); }
    // The unlocked buildings below the campfire's level, in the registry's order.
    std::vector<BuildComponent*> LaggingBuildings() const;

private:
    void AddListeners();
    void RemoveListeners();
    void ShowFinishedLayout();
    void SetDiamondPriceText();
    void SetNameLine();
    void SetCaptions(const std::string& text);
    void CloseBothButtons();
    void HidePanelAfterPurchase();

    engine::Handle<engine::UiGroup> m_canvasGroup;
    engine::Handle<engine::Label> m_buildNameText;
    engine::Handle<engine::Label> m_buildUpgradeLeftTimeText;
    engine::Handle<engine::Label> m_diamondPriceText;
    engine::Handle<engine::Label> m_hammaddeText;
    std::vector<engine::Handle<engine::Label>> m_binaGereklilikTexts;
    std::vector<engine::Handle<engine::Label>> m_upcomingBuildNameTexts;
    std::vector<engine::Handle<engine::Image>> m_binaGereklilikOlumsuz;
    engine::Handle<engine::Label> m_diamondUpgradeText;
    engine::Handle<engine::Label> m_withoutDiamondUpgradeText;
    engine::Handle<engine::Image> m_yesilTik_01;
    engine::Handle<engine::Image> m_kirmiziOlumsuz_01;
    engine::Handle<engine::Button> m_buyWithDiamondButton;
    engine::Handle<engine::Button> m_buyWithTimeButton;
    engine::Handle<engine::Image> m_buyWithDiamondImage;
    engine::Handle<engine::Image> m_buyWithTimeImage;
    engine::Handle<engine::GameObject> m_upgradeBuildContainer;
    engine::Handle<engine::Image> m_tutorialHand;
    std::vector<engine::Handle<BuildComponent>> m_requiredBuildsForUpgradeCampFire;
    engine::Handle<CampFireComponent> campFireComponent;
    bool listening = false;
};

}  // namespace TRUV
