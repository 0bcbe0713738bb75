#pragma once
// What the eight kinds of building do differently, in one table: one row per kind, with its save
// key, tag, open-panel tween id, development key, the resource kinds its price may be paid in, how
// its countdowns set up, and its start-up, sold-block and level-up steps as ordered lists. The
// lifecycle that runs these steps is written once, in BuildComponent; a step only one kind has is
// run by that kind's own class. What the villagers and the interface do per kind is in their own
// tables (VillagerBuildingKinds, PanelKinds), keyed by the same EBuildType.

#include "engine/content/TemplateRef.h"
#include "game/core/Enums.h"

#include <span>
#include <string_view>
#include <vector>

namespace TRUV {

class BuildComponent;
class BuildWallComponent;
class FurnitureModel;
class GameSettings;
class LevelComponent;
struct SaveDefaults;

// The steps of a building's start-up.
enum class StartStep {
    LISTENERS,           // the bought handler (and a producer's piece-created handler)
    RECORD,              // the saved record, or the adopted editor default
    FURNITURE_OPENING,   // the producers' pass over the pieces open at the saved level
    SOLD_BLOCK,          // the kind's sold steps, when the record is sold (campfire: level above 0)
    OFFLINE_RESUME,      // an upgrade marked at pause or quit resumes or completes
    MESHES,              // the variant of the saved level is shown
    WORKERS,             // the saved workers are placed
    PLACES,              // the villagers' places of the current variant update their use
    FURNITURE_STARTUP,   // every piece of both variants loads its record, before anything reads it
    LEVEL_COPY,          // level = record Level
    CAPACITY,            // the worker capacity of the saved level
    CAMPFIRE_BLEND,      // the fire's blend weight of the level, at once
    CAMPFIRE_MODEL,      // the fire model of the level
    CAMPFIRE_UNLOCKS,    // the buildings of every level reached, shown and open, without grants
    CAMPFIRE_TASK_ROWS,  // the task list makes its rows
};

// The steps of the sold block at start-up.
enum class SoldStep {
    SHOW_OBJECT,
    SHOW_WORK_SLOT_PARENT,
    CLOSE_ROOF,
    SIGN,  // the level sign, "LV {level}"
    OPEN_FURNITURE,
    RESTORE_PILE,      // the producers' piles show their saved count
    OPEN_WALK_POINTS,  // the hut's walk points
};

// The steps of a level-up. A to K are the steps every kind shares in some order; the rest belong
// to one or a few kinds.
enum class LevelUpStep {
    A_FLAGS,     // not upgrading, not bought, no diamond purchase
    B_FEEDBACK,  // haptic and particle
    C_HIDE_TIME_CANVAS,
    D_HIDE_SITE,  // site hidden, building canvas shown
    E_RISE,       // Level + 1 and the analytics line "<BuildName> Level <n>"
    F_SOLD,
    G_SIGN,  // the sign and the level copy
    H_CLOSE_ROOF_SAVE,
    I_MESH_VARIANT,
    J_OPEN_FURNITURE,
    K_CAPACITY,
    SHOW_WORKERS,
    SHOW_VILLAGERS,  // the hut's villagers
    SITE_COMPLETE,   // "isComplete" on the site
    SHOW_WORK_SLOT_PARENT,
    FIRST_GRANT,  // a mine's first purchase pays its level-0 price amount in its own kind
    CAMP_FIRE_CAN_BE_UPGRADE,
    INCREASE_WORKER,     // the new level's worker count
    PLACES,              // the villagers' places of the current variant
    PANEL_REQUIREMENTS,  // the kind's panel refreshes its requirement lines
    PANEL_PROGRESS,      // the kind's panel refreshes its furniture progress
    TASK_STATUS,
    WORKER_HEADER,
    SAVE,
    SAVE_PLAYER,
    // One kind's own steps, run by its class.
    OPEN_WALK_POINTS,        // hut
    SHOW_WOOD_SLOTS_PARENT,  // lumberjack
    COLLECT_WOODS_HINT,      // lumberjack
    SHOW_SNOW_AREA,          // water tank
    SHOW_BUCKET,             // water tank
    SNOW_AREA_TUTORIAL,      // water tank
    DINING_HALL_TUTORIAL,    // dining hall
    DINING_HALL_OPEN,        // dining hall
    HOSPITAL_TUTORIAL,       // hospital
    HOSPITAL_OPEN,           // hospital
    COAL_CHOP_TUTORIAL,      // coal mine
    CAMPFIRE_SIGN,           // the campfire's sign without the level copy
    CAMPFIRE_PANEL_LEVEL,
    CAMPFIRE_BLEND,
    CAMPFIRE_LEVEL_COPY,
    CAMPFIRE_INDICES,
    CAMPFIRE_MODEL,
    CAMPFIRE_UNLOCKS,
    CAMPFIRE_TEMPERATURE,
    CAMPFIRE_CLEAR_ARROW,
    CAMPFIRE_TASK_ROWS,
    CAMPFIRE_LUMBERJACK_TUTORIAL,
    CAMPFIRE_DINING_WOODS_TUTORIAL,
};

// What a countdown hides while it runs (beyond the site and the time canvas).
enum class CountdownHides {
    NOTHING,
    WORKERS,
    VILLAGERS,
    VILLAGERS_AND_WALK_POINTS,
    BUCKET,
};

// How the short (diamond) countdown counts its five seconds down.
enum class ShortCountdown {
    SITE,      // shows 00:00:05 .. 00:00:02, then the site's completion
    HUT,       // shows 00:00:04 .. 00:00:01, then the site's completion
    CAMPFIRE,  // shows 00:00:05 .. 00:00:01, then the level-up
};

// Which pieces the opening pass marks as opened and saves, so that the next pass skips them.
enum class OpenedMarks {
    NONE,       // none: every pass shows them again
    WORKBENCH,  // only the workbench
    ALL,
};

// How a new worker stands at its slot, after it has been made a child of the slot's work place.
enum class WorkerPlacement {
    AT_WORK_PLACE,  // at the work place itself
    SLOT_YAW,       // there, turned to the slot's YPos about the vertical
    ON_SLOT,        // moved under the slot itself, unrotated
    LOWERED,        // 0.6 below the work place
};

// How a wall binds and reads back its typed building field of one kind (BuildWallComponent::FieldOf).
struct WallField {
    // Sets the field to the building when the building is of the kind's class.
    void (*bind)(BuildWallComponent& wall, BuildComponent* building) = nullptr;
    BuildComponent* (*bound)(const BuildWallComponent& wall) = nullptr;
};

struct BuildingKind {
    EBuildType type;
    std::string_view className;  // also its tag
    std::string_view saveKey;
    std::string_view openPanelTweenId;
    std::string_view devKey;  // empty: none
    // The kinds a price may be paid in; any other price is never payable.
    std::vector<EResourcesType> accepts;
    // The rest hold what most kinds do; a row names only where its kind differs.
    bool hasSite = true;            // a construction site, a model before purchase, two variants
    bool hasWorkers = true;         // the six working buildings
    bool diamondKeepsTime = false;  // a diamond purchase leaves the remaining time as it is
    bool createOnPurchase = false;  // "isCreate" on the site at every purchase
    EResourcesType firstGrant = EResourcesType::NONE;  // what a first purchase grants (the mines)
    CountdownHides timedHides = CountdownHides::WORKERS;
    CountdownHides shortHides = CountdownHides::WORKERS;
    ShortCountdown shortCountdown = ShortCountdown::SITE;
    // The producers' job furniture: its first opening brings one worker.
    EFurnitureSpecificType workbench = EFurnitureSpecificType::NONE;
    OpenedMarks openedMarks = OpenedMarks::NONE;
    // The six working buildings' workers, and the piece of the current variant they work at.
    EWorkerType workerType = EWorkerType::NONE;
    EFurnitureSpecificType jobFurniture = EFurnitureSpecificType::NONE;
    engine::TemplateRef GameSettings::*workerTemplate = nullptr;
    WorkerPlacement workerPlacement = WorkerPlacement::AT_WORK_PLACE;
    std::vector<StartStep> startUp;
    std::vector<SoldStep> soldBlock;
    std::vector<LevelUpStep> levelUp;
    // The kind as the furniture records and the interface's rows name it.
    EFurnitureType furnitureType = EFurnitureType::NONE;
    // The default records of the panel's furniture rows; none for the campfire, whose panel is
    // its own.
    std::vector<FurnitureModel> SaveDefaults::*furnitureRows = nullptr;
    // Dispatches the kind's buy-and-upgrade event.
    void (*dispatchBuy)(int id, bool withDiamond) = nullptr;
    // The first building of the kind in the level registry, or nullptr.
    BuildComponent* (*firstInLevel)(const LevelComponent& level) = nullptr;
    // The wall's typed field; none for the campfire, whose walls bind nothing.
    WallField wall{};
    // The working kinds: the sum of WorkerCountPerLevel of the default record with this id (0 for
    // none).
    int (*mostWorkers)(const SaveDefaults& defaults, int id) = nullptr;
    // The class of the kind's records, as the defaults check names them ("CoalMineModel"), and
    // that check on the kind's records in the save defaults (CheckBuildingDefaults).
    std::string_view recordName;
    void (*checkDefaults)(const SaveDefaults& defaults, const BuildingKind& kind) = nullptr;

    bool Accepts(EResourcesType kind) const;
};

// The row of a kind; every EBuildType but NONE has one.
const BuildingKind& KindOf(EBuildType type);
// The row of a kind, nullptr for NONE or a value outside the enum (an editor field may hold one).
const BuildingKind* FindKind(EBuildType type);
std::span<const BuildingKind> AllBuildingKinds();
// The row whose furnitureType is `type`, nullptr for NONE or a value outside the enum.
const BuildingKind* FindKindOfFurniture(EFurnitureType type);

// Throws one line naming the first row whose columns disagree: a column its kind needs left empty,
// one its kind must not have set, a workbench other than its job furniture, or a furniture kind
// shared by two rows. The defaults check runs it on the shipped table.
void CheckBuildingKinds(std::span<const BuildingKind> kinds);

}  // namespace TRUV
