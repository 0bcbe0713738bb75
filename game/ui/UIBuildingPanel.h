#pragma once
// The panel of a building kind other than the campfire, written once for all seven: the buy tab
// (requirement lines, time, diamond price, the two purchases), the furniture tab (rows, the
// selected row's price, the progress to the next level) and the tab buttons. A panel serves
// every building of its kind, always the one it was last opened for (its current building); the
// buildings' refreshes act on that one and do nothing before the first opening, but for the
// countdown's price refresh, which lowers the price of the building counting down. Each opening sets
// every widget afresh, so nothing shown carries over from the last building. What the seven
// panels do differently is their row of the kind table (PanelKinds.h); the seven classes
// (BuildingPanels.h) only name their events.
//
// The widgets of the buy tab (PanelBuyTab), of the worker tab (PanelWorkerTab), the furniture price
// (FurniturePrice) and the strip naming the next level's pieces (NewPiecesStrip) are parts the panel
// owns; the methods below keep their names and hand those writes to them.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/buildings/BuildingRecordView.h"
#include "game/ui/FurniturePrice.h"
#include "game/ui/NewPiecesStrip.h"
#include "game/ui/PanelBuyTab.h"
#include "game/ui/PanelKinds.h"
#include "game/ui/PanelWorkerTab.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class UiGroup;
class UiParticles;
}  // namespace engine

namespace TRUV {

class BuildComponent;
class UIFurnitureItem;

class UIBuildingPanel : public engine::Behaviour {
public:
    static constexpr int HUT_CONTAINERS = 7;

    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    void OnDestroy() override;
    bool ReceiveMessage(std::string_view method) override;

    // Set-up and purchases (UIBuildingPanel.cpp).
    // Subscribes the open and bought handlers and starts the furniture rows.
    void Initialize();
    // The bought handler's body.
    void Bought();
    // Purchase with resources and a countdown. Refused silently, in this order: an upgrade
    // running or a diamond completion pending, MaxLevel, the campfire's level reached, an open
    // furniture row below the cap, too little of the price.
    void BuyBuild();
    // Purchase with diamonds. Refused: a diamond completion pending, too few diamonds, MaxLevel,
    // the campfire's level reached, an open furniture row below the cap.
    void BuyBuildWithDiamond();
    // The countdown's fifth-tick refresh: lowers the price of `counting`, the building counting
    // down, whichever building the panel shows; false, changing nothing, while the panel has no
    // current building.
    bool ShowDiamondPriceText(BuildComponent& counting, int count);

    // Opening and tabs (BuildingPanelOpening.cpp).
    // The open handler's body, for the building the event carries.
    void Open(BuildComponent* building);
    void ClosePanel();
    void OpenBuyBuildContainer();
    void OpenFurnitureContainer();
    // The requirement lines of the current building.
    void ShowGereklilikTexts();
    void UpdateButtonState();
    void UpdateLeftTimeText();
    void OpenCurrentBuildIcon();
    void InitializeVariables();

    // Furniture tab (BuildingPanelFurniture.cpp).
    void OpenFurnitureByLevel();
    void CalculateProcessForUpgradeBuild();
    void UpdatePercentageText();
    void ControlAllFurnitureLevelAfterPerUpgrade();
    void ChangeSelectedItemOto();
    void ChangeSelectedFurnitureItem(UIFurnitureItem* item);
    void UpdatePrice(UIFurnitureItem* item);
    void UpdateFurnitureTexts();
    void UpgradeFurniture();
    void ShowYeniYapiNames();
    // The hut panel's container of the hut last shown.
    void ChangeFurnitureContainersState(bool state);

    // Worker tab (BuildingPanelWorkers.cpp); the hut panel's shows only its container.
    void OpenWorkerContainer();
    // The current building's slots: locked from its capacity on, a worker icon per worker. Nothing
    // before the panel's first opening.
    void UpdateWorkerImages();
    void UpdateWorkerCountText();

    const PanelKind& Kind() const { return m_kind; }
    engine::UiGroup* GetCanvasGroup() const { return m_canvasGroup.Get(); }
    engine::Button* GetBuildUpgradeButton() const { return m_buildUpgradeButton.Get(); }
    BuildComponent* GetCurrentBuilding() const { return current.Get(); }
    const std::vector<engine::Handle<UIFurnitureItem>>& GetAllFurnitureItems() const {
        return m_furnitureItems;
    }
    UIFurnitureItem* GetSelectedFurnitureItem() const { return selectedFurnitureItem.Get(); }
    float GetCachedPercentageValue() const { return cachedPercentageValue; }

protected:
    explicit UIBuildingPanel(const PanelKind& kind) : m_kind(kind) {}
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;

private:
    BuildingRecordView Record() const;
    // The open rows: isOpen, and on the hut panel the shown hut's own.
    std::vector<UIFurnitureItem*> OpenRows() const;
    bool IsHutRow(const UIFurnitureItem& row) const;
    // No open row is below twice the level (also when none is open).
    bool AllOpenRowsAtCap() const;
    // The next level may be bought: below the last (at the last the upgrade button goes off),
    // not at the campfire's level, and past the first purchase with every open row at its cap.
    bool PurchaseOpen(const BuildingRecordView& record);
    // The kind's purchase event for the record `id`.
    void DispatchPurchase(int id, bool withDiamond) const;
    int Cap() const;
    void ShowFinishedLayout();
    void ShowFurnitureTab(bool shown);
    void ShowTabButtons(bool shown);
    void ChooseTab(bool sold);
    void RunOpenTutorial();
    void AfterPurchase();
    std::string NameLine() const;

    const PanelKind& m_kind;
    // The buy tab's widgets: requirement lines, time, diamond price, the purchase buttons, the bars.
    PanelBuyTab m_buyTab;
    // The selected furniture row's price and the amounts it keeps.
    FurniturePrice m_furniturePrice;
    // The worker tab's slot icons and count.
    PanelWorkerTab m_workerTab;
    // The names of the pieces the next level brings.
    NewPiecesStrip m_newPieces;
    engine::Handle<engine::UiGroup> m_canvasGroup;
    std::vector<engine::Handle<UIFurnitureItem>> m_furnitureItems;
    engine::Handle<engine::Label> m_buildNameInFurnitureContainer;
    engine::Handle<engine::Label> m_buildNameInBuyBuildContainer;
    engine::Handle<engine::Label> m_buildNameInWorkerContainer;
    engine::Handle<engine::Label> m_buildUpgradePercentageText;
    engine::Handle<engine::Label> m_furnitureNameText;
    engine::Handle<engine::Label> m_furnitureDetailText;
    engine::Handle<engine::GameObject> m_upgradeBuildHand;
    engine::Handle<engine::Image> m_furnitureUpgradeImage;
    engine::Handle<engine::Button> m_furnitureUpgradeButton;
    // Named after the building in content ("m_ironFactoryUpgradeButton").
    engine::Handle<engine::Button> m_buildUpgradeButton;
    engine::Handle<engine::Button> m_openWorkerButton;
    engine::Handle<engine::Button> m_openFurnitureButton;
    engine::Handle<engine::GameObject> m_upgradeFurnitureContainer;
    engine::Handle<engine::GameObject> m_upgradeBuildContainer;
    engine::Handle<engine::GameObject> m_workerContainer;
    engine::Handle<engine::UiParticles> m_upgradeBuildButtonParticle;
    // The hut panel's: one furniture container per hut ID 0..6 and their frame.
    std::vector<engine::Handle<engine::GameObject>> m_upgradeFurnitureContainers;
    engine::Handle<engine::GameObject> m_furnitureMainContainer;
    // Tutorial hands (the lumberjack, the dining hall and the hut).
    engine::Handle<engine::Image> m_tutorialHand;
    engine::Handle<engine::Image> m_furnitureHand;
    engine::Handle<engine::Image> m_upgradeFurnitureButtonHand;
    engine::Handle<engine::Image> m_upgradeBuildButtonHand;
    engine::Handle<engine::Image> m_upgradeBuildWithTimeButtonHand;

    engine::Handle<BuildComponent> current;
    engine::Handle<UIFurnitureItem> selectedFurnitureItem;
    float cachedPercentageValue = 0.0f;
    bool listening = false;
};

}  // namespace TRUV
