#pragma once
// The events of the bus and their payloads. Buildings, panels, workers and furniture pieces are
// only pointed to: an event lives for its dispatch, while they live in the scene.

#include "game/core/BaseEvent.h"
#include "game/core/Enums.h"

namespace engine {
class VirtualCamera;
}

namespace TRUV {

class CampFireComponent;
class CoalMineComponent;
class DiningHallComponent;
class HospitalComponent;
class IronFactoryComponent;
class RefugeComponent;
class WaterTankComponent;
class WoodFactoryComponent;
class UIFurnitureItem;

class GameStateChangeEvent : public BaseEvent {
public:
    explicit GameStateChangeEvent(EGameState state = EGameState::NONE) : GameState(state) {}
    EGameState GameState;
};

// A panel asks a building to buy or upgrade; every building of the kind hears it and the one
// whose record has this id acts. IsDiamond: diamonds pay.
#define TRUV_BUY_AND_UPGRADE_EVENT(Name)                                                    \
    class Name final : public BaseEvent {                                                   \
    public:                                                                                 \
        explicit Name(int id = 0, bool isDiamond = false) : ID(id), IsDiamond(isDiamond) {} \
        int ID;                                                                             \
        bool IsDiamond;                                                                     \
    };
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeCampFireEvent)
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeCoalMineEvent)
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeDiningHallEvent)
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeHospitalEvent)
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeIronFactoryEvent)
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeRefugeEvent)
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeWaterTankEvent)
TRUV_BUY_AND_UPGRADE_EVENT(BuyAndUpgradeWoodFactoryEvent)
#undef TRUV_BUY_AND_UPGRADE_EVENT

class ChangeCameraEvent final : public BaseEvent {
public:
    explicit ChangeCameraEvent(engine::VirtualCamera* camera = nullptr) : VirtualCamera(camera) {}
    engine::VirtualCamera* VirtualCamera;
};

// One event class per building kind carrying the building (open-panel) or the producing
// building (piece created). The field is named after the building's class.
#define TRUV_BUILDING_EVENT(Name, Building)                                       \
    class Name final : public BaseEvent {                                         \
    public:                                                                       \
        explicit Name(TRUV::Building* building = nullptr) : Building(building) {} \
        TRUV::Building* Building;                                                 \
    };
TRUV_BUILDING_EVENT(OpenCampFirePanelEvent, CampFireComponent)
TRUV_BUILDING_EVENT(OpenCoalMinePanelEvent, CoalMineComponent)
TRUV_BUILDING_EVENT(OpenDiningHallPanelEvent, DiningHallComponent)
TRUV_BUILDING_EVENT(OpenHospitalPanelEvent, HospitalComponent)
TRUV_BUILDING_EVENT(OpenIronFactoryPanelEvent, IronFactoryComponent)
TRUV_BUILDING_EVENT(OpenRefugePanelEvent, RefugeComponent)
TRUV_BUILDING_EVENT(OpenWaterTankPanelEvent, WaterTankComponent)
TRUV_BUILDING_EVENT(OpenWoodFactoryPanelEvent, WoodFactoryComponent)
TRUV_BUILDING_EVENT(CreateWoodEvent, WoodFactoryComponent)
TRUV_BUILDING_EVENT(CreateIronEvent, IronFactoryComponent)
TRUV_BUILDING_EVENT(CreateCoalEvent, CoalMineComponent)
TRUV_BUILDING_EVENT(CreateWaterEvent, WaterTankComponent)
#undef TRUV_BUILDING_EVENT

class SelectFurnitureItemEvent final : public BaseEvent {
public:
    explicit SelectFurnitureItemEvent(UIFurnitureItem* item = nullptr) : FurnitureItem(item) {}
    UIFurnitureItem* FurnitureItem;
};

class UpgradeFurnitureItemEvent final : public BaseEvent {
public:
    UpgradeFurnitureItemEvent(EFurnitureSpecificType type = EFurnitureSpecificType::NONE, int id = 0)
        : FurnitureSpecificType(type), ID(id) {}
    EFurnitureSpecificType FurnitureSpecificType;
    int ID;
};

}  // namespace TRUV
