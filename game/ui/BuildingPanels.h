/*
 * Declares the panel classes from one macro, so that each differs only in its types, names and
 * kind. The constructor passes the kind's row to the base class, which does the work. The open
 * event leads to the base's Open, and the buy event to its Bought. The bodies that need the
 * building types are defined in the source file by a matching macro.
 */
#pragma once
// The seven building panels: each is the one panel (UIBuildingPanel) with its kind's row, its
// open-panel and buy-and-upgrade events and an accessor of its current building under its own
// name. Nothing else differs in code.

#include "game/core/Events.h"
#include "game/ui/UIBuildingPanel.h"

namespace TRUV {

// PanelKindOf is dereferenced without a test, so the EBuildType given here must have a row. The
// destructor removes the listeners in the final class because a virtual call from the base
// destructor would no longer reach this override. The buy handler ignores its event and just calls
// Bought, so nothing about the purchase is passed on.
#define TRUV_BUILDING_PANEL(Panel, Building, Type, OpenEvent, Opened, BuyEvent, BoughtHandler, Accessor) \
    class Panel final : public UIBuildingPanel {                                                         \
        ENGINE_COMPONENT(Panel)                                                                          \
    public:                                                                                              \
        Panel() : UIBuildingPanel(*PanelKindOf(EBuildType::Type)) {}                                     \
        ~Panel() override { RemoveListeners(); }                                                         \
        void Opened(OpenEvent& e);                                                                       \
        void BoughtHandler(BuyEvent&) { Bought(); }                                                      \
        Building* Accessor() const;                                                                      \
                                                                                                         \
    protected:                                                                                           \
        void AddListeners() override;                                                                    \
        void RemoveListeners() override;                                                                 \
    };

// A new panel needs an entry here and one with the same names in the source file. The third
// argument is the bare EBuildType name, which may differ from the class name, as COAL_MINE_FACTORY
// does for UICoalMinePanel.
TRUV_BUILDING_PANEL(UIIronFactoryPanel, IronFactoryComponent, IRON_FACTORY, OpenIronFactoryPanelEvent,
                    OnIronFactoryPanelOpened, BuyAndUpgradeIronFactoryEvent, OnIronFactoryBought,
                    GetCurrentIronFactoryComponent)
TRUV_BUILDING_PANEL(UICoalMinePanel, CoalMineComponent, COAL_MINE_FACTORY, OpenCoalMinePanelEvent,
                    OnCoalMinePanelOpened, BuyAndUpgradeCoalMineEvent, OnCoalMineBought,
                    GetCurrentCoalMineComponent)
TRUV_BUILDING_PANEL(UIDiningHallPanel, DiningHallComponent, DINING_HALL, OpenDiningHallPanelEvent,
                    OnDiningRoomPanelOpened, BuyAndUpgradeDiningHallEvent, OnDiningHallBought,
                    GetCurrentDiningHallComponent)
TRUV_BUILDING_PANEL(UIHospitalPanel, HospitalComponent, HOSPITAL, OpenHospitalPanelEvent,
                    OnHospitalPanelOpened, BuyAndUpgradeHospitalEvent, OnHospitalBought,
                    GetCurrentHospitalComponent)
TRUV_BUILDING_PANEL(UIRefugePanel, RefugeComponent, REFUGE, OpenRefugePanelEvent, OnRefugePanelOpened,
                    BuyAndUpgradeRefugeEvent, OnRefugeBought, GetCurrentRefugeComponent)
TRUV_BUILDING_PANEL(UIWaterTankPanel, WaterTankComponent, WATER_TANK, OpenWaterTankPanelEvent,
                    OnWaterTankPanelOpened, BuyAndUpgradeWaterTankEvent, OnWaterTankBought,
                    GetCurrentWaterTankComponent)
TRUV_BUILDING_PANEL(UIWoodFactoryPanel, WoodFactoryComponent, WOOD_FACTORY, OpenWoodFactoryPanelEvent,
                    OnWoodFactoryPanelOpened, BuyAndUpgradeWoodFactoryEvent, OnWoodFactoryBought,
                    GetCurrentWoodFactoryComponent)
#undef TRUV_BUILDING_PANEL

}  // namespace TRUV
