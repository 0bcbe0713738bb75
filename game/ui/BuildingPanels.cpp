/*
 * Generates the member functions that tie each panel class to its building type and its two
 * events. An open event hands its building to the shared Open, and the typed accessor gives the
 * current building back under its own type. Listeners are added and removed through the same pair
 * of callbacks, so a panel hears its events only between the two calls.
 */
#include "game/ui/BuildingPanels.h"

#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/EventService.h"

namespace TRUV {

// The accessor's static_cast checks nothing, so a panel must only ever be opened with a building
// of its own kind. RemoveListeners has to name the same event, method and object as AddListeners;
// an event added to one and not the other would leave a callback to a destroyed panel. The macro
// has no parameter for the bought handler's body, which the header defines inline.
#define TRUV_BUILDING_PANEL_BODY(Panel, Building, OpenEvent, Opened, BuyEvent, BoughtHandler, Accessor) \
    void Panel::Opened(OpenEvent& e) {                                                                  \
        Open(e.Building);                                                                               \
    }                                                                                                   \
    Building* Panel::Accessor() const {                                                                 \
        return static_cast<Building*>(GetCurrentBuilding());                                            \
    }                                                                                                   \
    void Panel::AddListeners() {                                                                        \
        EventService::AddListener(EventCallback<OpenEvent>::Of<&Panel::Opened>(this));                  \
        EventService::AddListener(EventCallback<BuyEvent>::Of<&Panel::BoughtHandler>(this));            \
    }                                                                                                   \
    void Panel::RemoveListeners() {                                                                     \
        EventService::RemoveListener(EventCallback<OpenEvent>::Of<&Panel::Opened>(this));               \
        EventService::RemoveListener(EventCallback<BuyEvent>::Of<&Panel::BoughtHandler>(this));         \
    }

// Event, method and accessor names must match the header's list for the same panel, or the
// definitions don't compile. Names don't follow one pattern: the dining hall's opening method is
// OnDiningRoomPanelOpened.
TRUV_BUILDING_PANEL_BODY(UIIronFactoryPanel, IronFactoryComponent, OpenIronFactoryPanelEvent,
                         OnIronFactoryPanelOpened, BuyAndUpgradeIronFactoryEvent, OnIronFactoryBought,
                         GetCurrentIronFactoryComponent)
TRUV_BUILDING_PANEL_BODY(UICoalMinePanel, CoalMineComponent, OpenCoalMinePanelEvent, OnCoalMinePanelOpened,
                         BuyAndUpgradeCoalMineEvent, OnCoalMineBought, GetCurrentCoalMineComponent)
TRUV_BUILDING_PANEL_BODY(UIDiningHallPanel, DiningHallComponent, OpenDiningHallPanelEvent,
                         OnDiningRoomPanelOpened, BuyAndUpgradeDiningHallEvent, OnDiningHallBought,
                         GetCurrentDiningHallComponent)
TRUV_BUILDING_PANEL_BODY(UIHospitalPanel, HospitalComponent, OpenHospitalPanelEvent, OnHospitalPanelOpened,
                         BuyAndUpgradeHospitalEvent, OnHospitalBought, GetCurrentHospitalComponent)
TRUV_BUILDING_PANEL_BODY(UIRefugePanel, RefugeComponent, OpenRefugePanelEvent, OnRefugePanelOpened,
                         BuyAndUpgradeRefugeEvent, OnRefugeBought, GetCurrentRefugeComponent)
TRUV_BUILDING_PANEL_BODY(UIWaterTankPanel, WaterTankComponent, OpenWaterTankPanelEvent,
                         OnWaterTankPanelOpened, BuyAndUpgradeWaterTankEvent, OnWaterTankBought,
                         GetCurrentWaterTankComponent)
TRUV_BUILDING_PANEL_BODY(UIWoodFactoryPanel, WoodFactoryComponent, OpenWoodFactoryPanelEvent,
                         OnWoodFactoryPanelOpened, BuyAndUpgradeWoodFactoryEvent, OnWoodFactoryBought,
                         GetCurrentWoodFactoryComponent)
#undef TRUV_BUILDING_PANEL_BODY

}  // namespace TRUV
