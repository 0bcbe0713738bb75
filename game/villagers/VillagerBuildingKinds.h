#pragma once
// What the villagers do differently in each kind of building, in one table keyed by the building
// kind, with a row for every row of the buildings' kind table: the places of its current variant,
// the hut's villagers shown or hidden, the tutorial's walk to it, which building field of a worker
// it fills and reads, and how its workers work. An empty column is a kind the step does not
// concern.

#include "game/core/Enums.h"

#include <span>

namespace TRUV {

class BuildComponent;
struct BuildingKind;
class WorkerComponent;

// How the kind's workers work at their job furniture (WorkerComponent::StartJob and Initialize).
struct WorkerJob {
    // The animator's bool the job turns on; none for the doctors.
    const char* animation = nullptr;
    // The animator's float that takes the job's speed, and that speed at the building's level.
    const char* speedParameter = nullptr;
    float (*speed)(const BuildComponent& building, int level) = nullptr;
    // The worker leaves its work place for the scene's root, where it stands (the lumberjack's).
    bool leavesWorkPlace = false;
    // Its canvas of earned-resource pop-ups turns to the slot's CanvasYRotate (the mines').
    bool canvasFacesSlot = false;
};

struct VillagerBuildingKind {
    EBuildType type;
    // The villagers' places of the current variant update their use (start-up and level-up).
    void (*updatePlaces)(BuildComponent& building, bool levelUp) = nullptr;
    // The hut shows or hides its villagers.
    void (*updateActiveHumansState)(BuildComponent& building, bool shown) = nullptr;
    // The tutorial's villager walks to the building.
    void (*tutorialHumanWalk)(BuildComponent& building) = nullptr;
    // The working kinds: the worker's building field of the kind is set to the building.
    void (*setOwner)(WorkerComponent& worker, BuildComponent& building) = nullptr;
    // The working kinds: the worker's building field of the kind, the one setOwner sets.
    BuildComponent* (*owner)(const WorkerComponent& worker) = nullptr;
    WorkerJob job{};
};

// The row of a kind; throws for a kind without one (NONE among them).
const VillagerBuildingKind& VillagerKindOf(EBuildType type);
std::span<const VillagerBuildingKind> AllVillagerBuildingKinds();
// The row of the building kind whose workers are of `type`; nullptr for NONE.
const VillagerBuildingKind* VillagerKindOfWorker(EWorkerType type);

// Throws one line naming the first building kind that has no row, or two, or whose row disagrees
// with the building's own: places without the start-up's places step, the hut's villagers without
// the level-up showing them, a worker field or a job on a kind without workers, or the reverse, or
// a job speed without its parameter. Installing the villagers runs it on the shipped tables.
void CheckVillagerBuildingKinds(std::span<const BuildingKind> buildings,
                                std::span<const VillagerBuildingKind> villagers);

}  // namespace TRUV
