#pragma once
// What the villagers do differently in each kind of building, in one table keyed by the building
// kind, with a row for every row of the buildings' kind table: the places of its current variant,
// the hut's villagers shown or hidden, the tutorial's walk to it, and which building field of a
// worker it fills. An empty column is a kind the step does not concern.

#include "game/core/Enums.h"

#include <span>

namespace TRUV {

class BuildComponent;
struct BuildingKind;
class WorkerComponent;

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
};

// The row of a kind; throws for a kind without one (NONE among them).
const VillagerBuildingKind& VillagerKindOf(EBuildType type);
std::span<const VillagerBuildingKind> AllVillagerBuildingKinds();

// Throws one line naming the first building kind that has no row, or two, or whose row disagrees
// with the building's own: places without the start-up's places step, the hut's villagers without
// the level-up showing them, a worker field on a kind without workers, or the reverse. Installing
// the villagers runs it on the shipped tables.
void CheckVillagerBuildingKinds(std::span<const BuildingKind> buildings,
                                std::span<const VillagerBuildingKind> villagers);

}  // namespace TRUV
