#pragma once
// The screen interface's manager: it holds every panel, fades panels in and out through the one
// fade, and keeps the HUD: the five counters, the largest resource, the clock, the temperature,
// the resources button and canvas, the prize burst and the flying coin. The world start of the
// game manager initialises it once.

#include "engine/content/TemplateRef.h"
#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"
#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/ui/HudFormat.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class UiGroup;
class UiParticles;
class UiRect;
}  // namespace engine

namespace TRUV {

class UIBuildingPanel;
class UICampFirePanel;
class UICoalMinePanel;
class UIDiningHallPanel;
class UIHospitalPanel;
class UIIronFactoryPanel;
class UILosePanel;
class UINewPeoplePanel;
class UIRefugePanel;
class UIWaterTankPanel;
class UIWelcomeAgainPanel;
class UIWinPanel;
class UIWoodFactoryPanel;
class UITaskSystemPanel;
class UIWorkerManagePanel;

class InterfaceManager final : public Singleton<InterfaceManager> {
    ENGINE_COMPONENT(InterfaceManager)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    // Development key T plays the prize burst.
    void Update() override;
    void OnDestroy() override;
    bool ReceiveMessage(std::string_view method) override;

    // Start-up: the resources button, the clock, every panel, then every HUD display.
    void Initialize();
    // Fades a group to shown or hidden; the last request for a group wins.
    static void ChangePanelState(engine::UiGroup* group, bool state);
    void UpdateDiamondText();
    void UpdateWoodText();
    void UpdateIronText();
    void UpdateWaterText();
    void UpdateCoalMineText();
    void FindMaksResource();
    void UpdateDerece();
    // Starts the clock routine unless it runs already.
    void UpdateClock();
    void OpenResourceCanvas();
    // The tutorial's coal step makes the resources button usable (at start the flag does).
    void EnableResourcesButton();
    void OpenWorkerManagePanel();
    void NextLevel();
    void RetryLevel();
    // Hides the seven building panels and the campfire's as the player leaves a zone; the stone
    // mine's is among them, so no panel stays shown over a player walking away.
    void CloseAllCanvasGroup();
    void CreatePrize();
    // One coin icon from a canvas point to the currency slot.
    void FlyCurrencyFromScreen(const engine::Vec3& screenPosition);

    UIRefugePanel* GetRefugePanel() const;
    UICampFirePanel* GetCampFirePanel() const;
    UIDiningHallPanel* GetDiningHallPanel() const;
    UIHospitalPanel* GetHospitalPanel() const;
    UIIronFactoryPanel* GetIronFactoryPanel() const;
    UIWaterTankPanel* GetWaterTankPanel() const;
    UICoalMinePanel* GetCoalMinePanel() const;
    UIWoodFactoryPanel* GetWoodFactoryPanel() const;
    UIWinPanel* GetWinPanel() const;
    UIWorkerManagePanel* GetWorkerPanel() const;
    UITaskSystemPanel* GetTaskSystemPanel() const;
    // The building panel of a kind (the campfire's is no building panel); nullptr for none.
    UIBuildingPanel* GetBuildingPanel(EBuildType kind) const;
    // The seven building panels, in the close-all order.
    std::vector<UIBuildingPanel*> BuildingPanels() const;

    const ClockTime& GetClock() const { return clock; }
    bool IsResourceCanvasOpen() const { return isResourceCanvasOpen; }

private:
    engine::Task<> ClockRoutine();
    void SetCounter(const engine::Handle<engine::Label>& label, float value) const;

    engine::Handle<UIWinPanel> m_winPanel;
    engine::Handle<UILosePanel> m_losePanel;
    engine::Handle<UIRefugePanel> m_refugePanel;
    engine::Handle<UICampFirePanel> m_campFirePanel;
    engine::Handle<UIDiningHallPanel> m_diningHallPanel;
    engine::Handle<UIHospitalPanel> m_hospitalPanel;
    engine::Handle<UIIronFactoryPanel> m_ironFactoryPanel;
    engine::Handle<UIWaterTankPanel> m_waterTankPanel;
    engine::Handle<UIWoodFactoryPanel> m_woodFactoryPanel;
    engine::Handle<UICoalMinePanel> m_coalMinePanel;
    engine::Handle<UIWorkerManagePanel> m_workerManagePanel;
    engine::Handle<UITaskSystemPanel> m_taskSystemPanel;
    engine::Handle<UINewPeoplePanel> m_newPeoplePanel;
    engine::Handle<UIWelcomeAgainPanel> m_welcomeAgainPanel;
    engine::Handle<engine::UiParticles> m_prizeParticle;
    engine::Handle<engine::Label> m_diamondText;
    engine::Handle<engine::Label> m_woodText;
    engine::Handle<engine::Label> m_ironText;
    engine::Handle<engine::Label> m_waterText;
    engine::Handle<engine::Label> m_coalMineText;
    engine::Handle<engine::Label> m_saatText;
    engine::Handle<engine::Image> m_resourceIcon;
    engine::Handle<engine::Label> m_resourceCount;
    std::vector<std::string> m_resourceSprites;
    engine::Handle<engine::UiGroup> m_resourceCanvasGroup;
    engine::Handle<engine::Label> m_dereceText;
    engine::Handle<engine::Button> m_resourceButton;
    engine::Handle<engine::UiRect> m_canvas;
    engine::Handle<engine::UiRect> m_currencySlot;
    engine::TemplateRef m_currencyPrefab;
    engine::CancelSlot saatCancellation{*this};
    bool isResourceCanvasOpen = false;
    ClockTime clock;
};

}  // namespace TRUV
