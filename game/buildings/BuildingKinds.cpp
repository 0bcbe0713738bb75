/*
 * Holds the table that describes each building type as data, the lookups into it and the check of
 * its rules. The small templates at the top turn event classes, level getters and default records
 * into plain functions, so a row can carry them as pointers and other code needs no switch on the
 * type. Lookups scan the table and return references or pointers into it. CheckBuildingKinds
 * should pass before code relies on a row's function pointers; CheckBuildingDefaults calls it
 * ahead of its own loop.
 */
#include "game/buildings/BuildingKinds.h"

#include "game/buildings/BuildWallComponent.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DefaultRecordsCheck.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace TRUV {

namespace {

using enum LevelUpStep;
using S = StartStep;
using D = SoldStep;
using R = EResourcesType;

// Each event class gives its own function with the same signature, so the dispatchBuy column can
// hold any of them. An event class used here must be constructible from the building id and the
// diamond flag.
template <class Event>
void DispatchBuy(int id, bool withDiamond) {
    EventService::Dispatch(Event(id, withDiamond));
}

// List is a pointer to one of the level's getters, fixed at compile time. The result is nullptr
// both for an empty list and for a first handle that leads to no building; later entries are not
// tried.
template <auto List>
BuildComponent* FirstIn(const LevelComponent& level) {
    const auto& list = (level.*List)();
    return list.empty() ? nullptr : list.front().Get();
}

// The level has one campfire rather than a list of them, so this wrapper gives its getter the
// signature of the firstInLevel column.
BuildComponent* TheCampFire(const LevelComponent& level) {
    return level.GetCampFireComponent();
}

// Adds up the per-level worker counts of the default record with this ID, so the result covers all
// levels together and not the largest single entry. Counts of 1, 0 and 2 give 3. It reads the
// defaults, not the saved game, and the number therefore does not depend on the player's progress.
template <auto Records>
int MostWorkersIn(const SaveDefaults& defaults, int id) {
    for (const auto& record : defaults.*Records)
        if (record.ID == id) {
            int sum = 0;
            for (int count : record.WorkerCountPerLevel) sum += count;
            // The first record with the ID decides; a later one with the same ID is not added.
            return sum;
        }
    // An ID without a record counts as no workers and is not an error.
    return 0;
}

// The two lists must stay above KINDS: objects at namespace scope are initialised in the order
// they are defined in a file, and the rows read these lists while the table is built. For the same
// reason, static initialisers in other files must not look into the table.
const std::vector<R> ALL_FOUR = {R::WOOD, R::IRON, R::COAL, R::WATER};
// Accepts only tests membership, so the different order of the two lists does not change its
// answer. A default price in coal fails the check for every row that uses this one.
const std::vector<R> NO_COAL = {R::WATER, R::IRON, R::WOOD};

// One row per build type. Designated initialisers must follow the order in which BuildingKind
// declares its members, and a column left out keeps its default. The startUp, soldBlock and
// levelUp lists are ordered and differ on purpose between rows, so do not sort or unify them: the
// coal mine has FURNITURE_OPENING before SOLD_BLOCK, the iron factory after it. A step may also
// repeat, as SAVE does for the campfire. Rows with workers have either a workbench, whose opening
// adds a worker, or the INCREASE_WORKER step; none has both, which would add workers twice.
const BuildingKind KINDS[] = {
    {.type = EBuildType::CAMP_FIRE,
     .className = CommonTypes::CAMP_FIRE_COMPONENT_TAG,
     .saveKey = CommonTypes::CAMP_FIRE_DATA_KEY,
     .openPanelTweenId = "OpenCampFirePanel",
     .devKey = "C",
     .accepts = NO_COAL,
     .hasSite = false,
     .hasWorkers = false,
     .timedHides = CountdownHides::NOTHING,
     .shortHides = CountdownHides::NOTHING,
     .shortCountdown = ShortCountdown::CAMPFIRE,
     .startUp = {S::LISTENERS, S::RECORD, S::SOLD_BLOCK, S::CAMPFIRE_BLEND, S::CAMPFIRE_MODEL,
                 S::OFFLINE_RESUME, S::CAMPFIRE_UNLOCKS, S::CAMPFIRE_TASK_ROWS, S::LEVEL_COPY},
     .soldBlock = {D::SIGN},
     .levelUp = {A_FLAGS, B_FEEDBACK, C_HIDE_TIME_CANVAS, E_RISE, CAMPFIRE_SIGN, CAMPFIRE_PANEL_LEVEL,
                 CAMPFIRE_BLEND, CAMPFIRE_LEVEL_COPY, CAMPFIRE_INDICES, SAVE, CAMPFIRE_MODEL,
                 CAMPFIRE_UNLOCKS, CAMPFIRE_TEMPERATURE, CAMPFIRE_CLEAR_ARROW, PANEL_REQUIREMENTS,
                 CAMPFIRE_TASK_ROWS, CAMPFIRE_LUMBERJACK_TUTORIAL, CAMPFIRE_DINING_WOODS_TUTORIAL, SAVE},
     .furnitureType = EFurnitureType::CAMP_FIRE,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeCampFireEvent>,
     .firstInLevel = &TheCampFire,
     .recordName = "CampFireModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::CampFireModel>},
    {.type = EBuildType::COAL_MINE_FACTORY,
     .className = CommonTypes::COAL_MINE_COMPONENT_TAG,
     .saveKey = CommonTypes::COAL_MINE_DATA_KEY,
     .openPanelTweenId = "OpenCoalMinePanel",
     .devKey = "Y",
     .accepts = ALL_FOUR,
     .firstGrant = R::COAL,
     .workbench = EFurnitureSpecificType::TAS_MADENI_TAS_SEKILLENDIRME_TEZGAHI,
     .openedMarks = OpenedMarks::ALL,
     .workerType = EWorkerType::COAL_MINE,
     .jobFurniture = EFurnitureSpecificType::TAS_MADENI_TAS_SEKILLENDIRME_TEZGAHI,
     .workerTemplate = &GameSettings::CoalMineComponent,
     .workerPlacement = WorkerPlacement::SLOT_YAW,
     .startUp = {S::LISTENERS, S::RECORD, S::FURNITURE_STARTUP, S::FURNITURE_OPENING, S::SOLD_BLOCK,
                 S::OFFLINE_RESUME, S::MESHES, S::WORKERS, S::LEVEL_COPY, S::CAPACITY},
     .soldBlock = {D::SHOW_OBJECT, D::SHOW_WORK_SLOT_PARENT, D::CLOSE_ROOF, D::SIGN, D::RESTORE_PILE},
     .levelUp = {A_FLAGS,
                 B_FEEDBACK,
                 C_HIDE_TIME_CANVAS,
                 SHOW_WORKERS,
                 SITE_COMPLETE,
                 SHOW_WORK_SLOT_PARENT,
                 D_HIDE_SITE,
                 E_RISE,
                 G_SIGN,
                 FIRST_GRANT,
                 CAMP_FIRE_CAN_BE_UPGRADE,
                 F_SOLD,
                 H_CLOSE_ROOF_SAVE,
                 COAL_CHOP_TUTORIAL,
                 I_MESH_VARIANT,
                 J_OPEN_FURNITURE,
                 WORKER_HEADER,
                 PANEL_REQUIREMENTS,
                 TASK_STATUS,
                 K_CAPACITY},
     .furnitureType = EFurnitureType::COAL_MINE,
     .furnitureRows = &SaveDefaults::UICoalMineFurnitureModels,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeCoalMineEvent>,
     .firstInLevel = &FirstIn<&LevelComponent::GetAllCoalMineComponents>,
     .wall = BuildWallComponent::FieldOf<CoalMineComponent>(),
     .mostWorkers = &MostWorkersIn<&SaveDefaults::CoalMineModel>,
     .recordName = "CoalMineModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::CoalMineModel>},
    {.type = EBuildType::DINING_HALL,
     .className = CommonTypes::DINING_HALL_COMPONENT_TAG,
     .saveKey = CommonTypes::DINING_HALL_DATA_KEY,
     .openPanelTweenId = "OpenDiningHallPanel",
     .devKey = "",
     .accepts = ALL_FOUR,
     .workerType = EWorkerType::DINING_ROOM_WORKER,
     .jobFurniture = EFurnitureSpecificType::YEMEKHANE_OCAK,
     .workerTemplate = &GameSettings::DinnerHallWorkerComponent,
     .startUp = {S::LISTENERS, S::RECORD, S::FURNITURE_STARTUP, S::SOLD_BLOCK, S::OFFLINE_RESUME, S::WORKERS,
                 S::MESHES, S::PLACES, S::LEVEL_COPY, S::CAPACITY},
     .soldBlock = {D::SHOW_OBJECT, D::SIGN, D::CLOSE_ROOF, D::OPEN_FURNITURE},
     .levelUp = {A_FLAGS,
                 B_FEEDBACK,
                 SHOW_WORKERS,
                 C_HIDE_TIME_CANVAS,
                 D_HIDE_SITE,
                 E_RISE,
                 F_SOLD,
                 G_SIGN,
                 H_CLOSE_ROOF_SAVE,
                 I_MESH_VARIANT,
                 J_OPEN_FURNITURE,
                 DINING_HALL_TUTORIAL,
                 CAMP_FIRE_CAN_BE_UPGRADE,
                 DINING_HALL_OPEN,
                 INCREASE_WORKER,
                 PLACES,
                 PANEL_REQUIREMENTS,
                 TASK_STATUS,
                 WORKER_HEADER,
                 K_CAPACITY},
     .furnitureType = EFurnitureType::DINING_HALL,
     .furnitureRows = &SaveDefaults::UIDiningHallFurnitureModels,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeDiningHallEvent>,
     .firstInLevel = &FirstIn<&LevelComponent::GetAllDiningComponents>,
     .wall = BuildWallComponent::FieldOf<DiningHallComponent>(),
     .mostWorkers = &MostWorkersIn<&SaveDefaults::DiningHallModel>,
     .recordName = "DiningHallModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::DiningHallModel>},
    {.type = EBuildType::HOSPITAL,
     .className = CommonTypes::HOSPITAL_COMPONENT_TAG,
     .saveKey = CommonTypes::HOSPITAL_DATA_KEY,
     .openPanelTweenId = "OpenHospitalPanel",
     .devKey = "H",
     .accepts = NO_COAL,
     .workerType = EWorkerType::DOCTOR,
     .jobFurniture = EFurnitureSpecificType::HASTANE_YATAK,
     .workerTemplate = &GameSettings::HospitalWorkerComponent,
     .startUp = {S::LISTENERS, S::RECORD, S::FURNITURE_STARTUP, S::SOLD_BLOCK, S::WORKERS, S::OFFLINE_RESUME,
                 S::MESHES, S::PLACES, S::LEVEL_COPY, S::CAPACITY},
     .soldBlock = {D::SHOW_OBJECT, D::SIGN, D::CLOSE_ROOF, D::OPEN_FURNITURE},
     .levelUp = {A_FLAGS,
                 B_FEEDBACK,
                 C_HIDE_TIME_CANVAS,
                 D_HIDE_SITE,
                 E_RISE,
                 F_SOLD,
                 SHOW_WORKERS,
                 G_SIGN,
                 H_CLOSE_ROOF_SAVE,
                 I_MESH_VARIANT,
                 J_OPEN_FURNITURE,
                 HOSPITAL_TUTORIAL,
                 HOSPITAL_OPEN,
                 INCREASE_WORKER,
                 CAMP_FIRE_CAN_BE_UPGRADE,
                 SAVE_PLAYER,
                 PLACES,
                 PANEL_REQUIREMENTS,
                 TASK_STATUS,
                 WORKER_HEADER,
                 K_CAPACITY,
                 SAVE},
     .furnitureType = EFurnitureType::HOSPITAL,
     .furnitureRows = &SaveDefaults::UIHospitalFurnitureModels,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeHospitalEvent>,
     .firstInLevel = &FirstIn<&LevelComponent::GetAllHospitalComponents>,
     .wall = BuildWallComponent::FieldOf<HospitalComponent>(),
     .mostWorkers = &MostWorkersIn<&SaveDefaults::HospitalModel>,
     .recordName = "HospitalModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::HospitalModel>},
    {.type = EBuildType::IRON_FACTORY,
     .className = CommonTypes::IRON_FACTORY_COMPONENT_TAG,
     .saveKey = CommonTypes::IRON_FACTORY_DATA_KEY,
     .openPanelTweenId = "OpenIronFactoryPanel",
     .devKey = "I",
     .accepts = NO_COAL,
     .firstGrant = R::IRON,
     .workbench = EFurnitureSpecificType::DEMIRCI_DEMIR_DOVME_TEZGAHI,
     .openedMarks = OpenedMarks::ALL,
     .workerType = EWorkerType::IRON,
     .jobFurniture = EFurnitureSpecificType::DEMIRCI_DEMIR_DOVME_TEZGAHI,
     .workerTemplate = &GameSettings::IronWorkerComponent,
     .workerPlacement = WorkerPlacement::ON_SLOT,
     .startUp = {S::LISTENERS, S::RECORD, S::FURNITURE_STARTUP, S::SOLD_BLOCK, S::FURNITURE_OPENING,
                 S::OFFLINE_RESUME, S::MESHES, S::WORKERS, S::LEVEL_COPY, S::CAPACITY},
     .soldBlock = {D::SHOW_OBJECT, D::SHOW_WORK_SLOT_PARENT, D::CLOSE_ROOF, D::SIGN, D::RESTORE_PILE},
     .levelUp = {A_FLAGS, B_FEEDBACK, C_HIDE_TIME_CANVAS, D_HIDE_SITE, E_RISE, SHOW_WORK_SLOT_PARENT,
                 SHOW_WORKERS, G_SIGN, FIRST_GRANT, F_SOLD, H_CLOSE_ROOF_SAVE, I_MESH_VARIANT,
                 J_OPEN_FURNITURE, CAMP_FIRE_CAN_BE_UPGRADE, WORKER_HEADER, PANEL_REQUIREMENTS, TASK_STATUS,
                 K_CAPACITY},
     .furnitureType = EFurnitureType::IRON_FACTORY,
     .furnitureRows = &SaveDefaults::UIIronFactoryFurnitureModels,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeIronFactoryEvent>,
     .firstInLevel = &FirstIn<&LevelComponent::GetAllIronFactoryComponents>,
     .wall = BuildWallComponent::FieldOf<IronFactoryComponent>(),
     .mostWorkers = &MostWorkersIn<&SaveDefaults::IronFactoryModel>,
     .recordName = "IronFactoryModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::IronFactoryModel>},
    {.type = EBuildType::REFUGE,
     .className = CommonTypes::REFUGE_COMPONENT_TAG,
     .saveKey = CommonTypes::REFUGE_DATA_KEY,
     .openPanelTweenId = "OpenRefugePanel",
     .devKey = "R",
     .accepts = NO_COAL,
     .hasWorkers = false,
     .diamondKeepsTime = true,
     .timedHides = CountdownHides::VILLAGERS_AND_WALK_POINTS,
     .shortHides = CountdownHides::VILLAGERS,
     .shortCountdown = ShortCountdown::HUT,
     .startUp = {S::LISTENERS, S::RECORD, S::FURNITURE_STARTUP, S::SOLD_BLOCK, S::OFFLINE_RESUME, S::MESHES,
                 S::PLACES, S::LEVEL_COPY},
     .soldBlock = {D::SHOW_OBJECT, D::CLOSE_ROOF, D::OPEN_FURNITURE, D::SIGN, D::OPEN_WALK_POINTS},
     .levelUp = {A_FLAGS, B_FEEDBACK, C_HIDE_TIME_CANVAS, D_HIDE_SITE, E_RISE, F_SOLD, SHOW_VILLAGERS, G_SIGN,
                 H_CLOSE_ROOF_SAVE, I_MESH_VARIANT, OPEN_WALK_POINTS, J_OPEN_FURNITURE, PLACES,
                 CAMP_FIRE_CAN_BE_UPGRADE, PANEL_PROGRESS, PANEL_REQUIREMENTS, TASK_STATUS},
     .furnitureType = EFurnitureType::REFUGE,
     .furnitureRows = &SaveDefaults::UIRefugeFurnitureModels,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeRefugeEvent>,
     .firstInLevel = &FirstIn<&LevelComponent::GetAllRefugeComponents>,
     .wall = BuildWallComponent::FieldOf<RefugeComponent>(),
     .recordName = "RefugeModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::AllRefugeModels>},
    {.type = EBuildType::WATER_TANK,
     .className = CommonTypes::WATER_TANK_COMPONENT_TAG,
     .saveKey = CommonTypes::WATER_TANK_DATA_KEY,
     .openPanelTweenId = "OpenWaterTankPanel",
     .devKey = "W",
     .accepts = NO_COAL,
     .timedHides = CountdownHides::BUCKET,
     .shortHides = CountdownHides::NOTHING,
     .workerType = EWorkerType::SNOW,
     .jobFurniture = EFurnitureSpecificType::SU_DEPOSU_DEPO,
     .workerTemplate = &GameSettings::WaterTankWorkerComponent,
     .startUp = {S::LISTENERS, S::RECORD, S::FURNITURE_STARTUP, S::SOLD_BLOCK, S::OFFLINE_RESUME, S::MESHES,
                 S::WORKERS, S::LEVEL_COPY, S::CAPACITY},
     .soldBlock = {D::SHOW_OBJECT, D::SIGN, D::CLOSE_ROOF, D::OPEN_FURNITURE, D::RESTORE_PILE},
     .levelUp = {A_FLAGS,
                 B_FEEDBACK,
                 C_HIDE_TIME_CANVAS,
                 E_RISE,
                 F_SOLD,
                 G_SIGN,
                 SHOW_SNOW_AREA,
                 H_CLOSE_ROOF_SAVE,
                 D_HIDE_SITE,
                 SHOW_BUCKET,
                 I_MESH_VARIANT,
                 J_OPEN_FURNITURE,
                 SNOW_AREA_TUTORIAL,
                 SAVE_PLAYER,
                 INCREASE_WORKER,
                 CAMP_FIRE_CAN_BE_UPGRADE,
                 WORKER_HEADER,
                 PANEL_REQUIREMENTS,
                 TASK_STATUS,
                 K_CAPACITY},
     .furnitureType = EFurnitureType::WATER_TANK,
     .furnitureRows = &SaveDefaults::UIWaterTankFurnitureModels,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeWaterTankEvent>,
     .firstInLevel = &FirstIn<&LevelComponent::GetAllWaterTankComponents>,
     .wall = BuildWallComponent::FieldOf<WaterTankComponent>(),
     .mostWorkers = &MostWorkersIn<&SaveDefaults::WaterTankModel>,
     .recordName = "WaterTankModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::WaterTankModel>},
    {.type = EBuildType::WOOD_FACTORY,
     .className = CommonTypes::WOOD_FACTORY_COMPONENT_TAG,
     .saveKey = CommonTypes::WOOD_FACTORY_DATA_KEY,
     .openPanelTweenId = "OpenWoodFactoryPanel",
     .devKey = "",
     .accepts = NO_COAL,
     .createOnPurchase = true,
     .workbench = EFurnitureSpecificType::ODUNCU_IS_TEZGAHI,
     .openedMarks = OpenedMarks::WORKBENCH,
     .workerType = EWorkerType::WOOD,
     .jobFurniture = EFurnitureSpecificType::ODUNCU_IS_TEZGAHI,
     .workerTemplate = &GameSettings::WoodWorkerComponent,
     .workerPlacement = WorkerPlacement::LOWERED,
     .startUp = {S::LISTENERS, S::RECORD, S::FURNITURE_STARTUP, S::SOLD_BLOCK, S::FURNITURE_OPENING,
                 S::OFFLINE_RESUME, S::MESHES, S::WORKERS, S::LEVEL_COPY, S::CAPACITY},
     .soldBlock = {D::SIGN, D::SHOW_OBJECT, D::CLOSE_ROOF, D::RESTORE_PILE},
     .levelUp = {A_FLAGS, B_FEEDBACK, C_HIDE_TIME_CANVAS, SHOW_WORKERS, D_HIDE_SITE, SHOW_WOOD_SLOTS_PARENT,
                 E_RISE, F_SOLD, G_SIGN, H_CLOSE_ROOF_SAVE, I_MESH_VARIANT, J_OPEN_FURNITURE,
                 CAMP_FIRE_CAN_BE_UPGRADE, COLLECT_WOODS_HINT, PANEL_PROGRESS, PANEL_REQUIREMENTS,
                 TASK_STATUS, WORKER_HEADER, K_CAPACITY},
     .furnitureType = EFurnitureType::WOOD_FACTORY,
     .furnitureRows = &SaveDefaults::UIWoodFactoryFurnitureModels,
     .dispatchBuy = &DispatchBuy<BuyAndUpgradeWoodFactoryEvent>,
     .firstInLevel = &FirstIn<&LevelComponent::GetAllWoodFactoryComponents>,
     .wall = BuildWallComponent::FieldOf<WoodFactoryComponent>(),
     .mostWorkers = &MostWorkersIn<&SaveDefaults::WoodFactoryModel>,
     .recordName = "WoodFactoryModel",
     .checkDefaults = &CheckDefaultRecords<&SaveDefaults::WoodFactoryModel>},
};

}  // namespace

// Membership in the row's accepts list; an empty list accepts nothing. RecordCheck::Prices uses it
// to reject a default price the building could not take.
bool BuildingKind::Accepts(EResourcesType kind) const {
    return std::find(accepts.begin(), accepts.end(), kind) != accepts.end();
}

// For callers whose type must have a row: it throws for NONE or an unlisted type, so the reference
// is always valid. Where a missing row is a normal case, as for a wall of type NONE, use FindKind.
const BuildingKind& KindOf(EBuildType type) {
    if (const BuildingKind* kind = FindKind(type)) return *kind;
    throw std::logic_error("no building kind for this build type");
}

// A linear scan that returns the first match, or nullptr if no row has the type. The pointer leads
// into the constant table and stays valid while the program runs, so callers may keep it.
const BuildingKind* FindKind(EBuildType type) {
    for (const BuildingKind& kind : KINDS)
        if (kind.type == type) return &kind;
    return nullptr;
}

// A view of the table, not a copy. The order is that of the rows, which also decides the order in
// which the development keys are polled and the defaults are checked, and so which failure is
// reported first.
std::span<const BuildingKind> AllBuildingKinds() {
    return KINDS;
}

const BuildingKind* FindKindOfFurniture(EFurnitureType type) {
    // NONE is answered before the scan, so a row whose furnitureType was left at NONE cannot be
    // taken for a match.
    if (type == EFurnitureType::NONE) return nullptr;
    for (const BuildingKind& kind : KINDS)
        if (kind.furnitureType == type) return &kind;
    return nullptr;
}

// Checks the rules between columns that the compiler cannot see, and throws at the first broken
// one. The rows come in as a parameter, so a table other than KINDS can be checked too. Most rules
// run both ways: a column must be filled when the row's flag asks for it and empty when it does
// not. An empty span passes.
void CheckBuildingKinds(std::span<const BuildingKind> kinds) {
    for (const BuildingKind& kind : kinds) {
        // Throws and does not return, so each check may rely on the ones before it. The message
        // starts with the row's className. It is a logic_error because a bad row is a mistake in
        // the program, while a bad default record throws a runtime_error.
        const auto fail = [&](const std::string& problem) {
            throw std::logic_error("building kind " + std::string(kind.className) + ": " + problem);
        };
        // FindKind must give nullptr for NONE: walls without a type depend on that to stay idle.
        if (kind.type == EBuildType::NONE) fail("a row for NONE");
        if (kind.furnitureType == EFurnitureType::NONE) fail("no furnitureType");
        if (!kind.dispatchBuy) fail("no dispatchBuy");
        if (!kind.firstInLevel) fail("no firstInLevel");
        // The campfire, the one kind without a site, is also the one whose walls bind nothing.
        if ((kind.wall.bind != nullptr) != kind.hasSite || (kind.wall.bound != nullptr) != kind.hasSite)
            fail(kind.hasSite ? "no wall field" : "a wall field, and no site");
        // Compares two yes-or-no answers, so either mismatch fails. The refuge row has hasWorkers
        // false and no mostWorkers, which is equal and passes; adding mostWorkers there without
        // changing the flag would throw.
        if ((kind.mostWorkers != nullptr) != kind.hasWorkers)
            fail(kind.hasWorkers ? "no mostWorkers" : "mostWorkers, and no workers");
        // The same two-way rule for the piece the workers look for: needed with workers, refused
        // without them.
        if ((kind.jobFurniture != EFurnitureSpecificType::NONE) != kind.hasWorkers)
            fail(kind.hasWorkers ? "no jobFurniture" : "jobFurniture, and no workers");
        // Opening the workbench brings a worker, and workers look for the jobFurniture, so the two
        // must be the same piece. A row without a workbench, such as the hospital, passes with any
        // jobFurniture.
        if (kind.workbench != EFurnitureSpecificType::NONE && kind.workbench != kind.jobFurniture)
            fail("a workbench other than its jobFurniture");
        if (kind.recordName.empty()) fail("no recordName");
        // CheckBuildingDefaults calls this pointer untested, right after this check.
        if (!kind.checkDefaults) fail("no checkDefaults");
        // Only the campfire row has no site, so it alone must leave furnitureRows empty.
        if ((kind.furnitureRows != nullptr) != kind.hasSite)
            fail(kind.hasSite ? "no furnitureRows" : "furnitureRows, and no site");
        // Compares a row only with those above it and stops on reaching itself, so each pair is
        // looked at once: the third row is held against the first and second. The later row of a
        // clashing pair is the one reported.
        for (const BuildingKind& other : kinds) {
            if (&other == &kind) break;
            // FindKind returns the first match, so a second row of the same type could never be
            // found.
            if (other.type == kind.type) fail("a second row of its type");
            // FindKindOfFurniture has the same first-match rule, so a shared furnitureType would
            // lead the later building's furniture to the earlier row. The message names that
            // earlier row.
            if (other.furnitureType == kind.furnitureType)
                fail("the furnitureType of " + std::string(other.className));
        }
    }
}

}  // namespace TRUV
