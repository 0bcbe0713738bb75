/*
 * Maps a building kind to what villagers and workers do there, through one constant table of
 * function pointers. Callers hold a plain BuildComponent or WorkerComponent, and small templates
 * supply the functions that cast it to the right class or reach the right field. VillagerKindOf
 * finds a row by build type, and VillagerKindOfWorker gets there from a worker type by way of the
 * buildings' own table. CheckVillagerBuildingKinds compares the two tables, so that an empty
 * column can be read as "does not apply" by the code that uses it.
 */
#include "game/villagers/VillagerBuildingKinds.h"

#include "game/buildings/BuildingKinds.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CommonTypes.h"
#include "game/villagers/WorkerComponent.h"
#include "game/world/PerLevel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace TRUV {

namespace {

// The building's type names its class.
template <class T, void (WorkerComponent::*Set)(T&)>
void SetOwnerAs(WorkerComponent& worker, BuildComponent& building) {
    (worker.*Set)(static_cast<T&>(building));
}

// The field is a template argument, so each instance is an ordinary function whose address fits
// the owner column.
template <auto Field>
BuildComponent* OwnerAt(const WorkerComponent& worker) {
    return (worker.*Field).Get();
}

// A job's speed is its record's per-level table at the building's level.
template <class T, auto Model, auto Table>
float SpeedOf(const BuildComponent& building, int level) {
    // Model is the getter of the building's record and Table a member of that record: for the coal
    // mine this reads GetCoalMineModel().ChoppingMineSpeed at the given level.
    return PerLevel((static_cast<const T&>(building).*Model)().*Table, level);
}

// The static_cast checks nothing at run time. It holds because the row was chosen by the
// building's own type, so a row must name the class that goes with its type.
template <class T>
void TutorialHumanWalkOf(BuildComponent& building) {
    static_cast<T&>(building).TutorialHumanWalk();
}

// Columns not named in a row stay null or false. The camp fire has a row with nothing but its
// type, because the check demands one row for each building kind. The order of rows does not
// matter, since lookups compare types. The dining hall passes levelUp on, while the hospital and
// the hut ignore it.
const VillagerBuildingKind KINDS[] = {
    {.type = EBuildType::CAMP_FIRE},
    {.type = EBuildType::COAL_MINE_FACTORY,
     .setOwner = &SetOwnerAs<CoalMineComponent, &WorkerComponent::SetCoalMineComponent>,
     .owner = &OwnerAt<&WorkerComponent::coalMineComponent>,
     .job = {.animation = CommonTypes::WORKER_COAL_MINE_ANIM,
             .speedParameter = CommonTypes::COAL_WORKER_SPEED,
             .speed = &SpeedOf<CoalMineComponent, &CoalMineComponent::GetCoalMineModel,
                               &CoalMineModel::ChoppingMineSpeed>,
             .canvasFacesSlot = true}},
    {.type = EBuildType::DINING_HALL,
     .updatePlaces = [](BuildComponent& building,
                        bool levelUp) { static_cast<DiningHallComponent&>(building).UpdatePlaces(levelUp); },
     .tutorialHumanWalk = &TutorialHumanWalkOf<DiningHallComponent>,
     .setOwner = &SetOwnerAs<DiningHallComponent, &WorkerComponent::SetDiningHallComponent>,
     .owner = &OwnerAt<&WorkerComponent::diningHallComponent>,
     .job = {.animation = CommonTypes::WORKER_DINING_HALL_ASCI_ANIM}},
    {.type = EBuildType::HOSPITAL,
     .updatePlaces = [](BuildComponent& building,
                        bool) { static_cast<HospitalComponent&>(building).UpdatePlaces(); },
     .tutorialHumanWalk = &TutorialHumanWalkOf<HospitalComponent>,
     .setOwner = &SetOwnerAs<HospitalComponent, &WorkerComponent::SetHospitalComponent>,
     .owner = &OwnerAt<&WorkerComponent::hospitalComponent>},
    {.type = EBuildType::IRON_FACTORY,
     .setOwner = &SetOwnerAs<IronFactoryComponent, &WorkerComponent::SetIronFactoryComponent>,
     .owner = &OwnerAt<&WorkerComponent::ironFactoryComponent>,
     .job = {.animation = CommonTypes::WORKER_IRON_CUTTING_ANIM,
             .speedParameter = CommonTypes::IRON_WORKER_SPEED,
             .speed = &SpeedOf<IronFactoryComponent, &IronFactoryComponent::GetIronFactoryModel,
                               &IronFactoryModel::IronDiggSpeed>,
             .canvasFacesSlot = true}},
    {.type = EBuildType::REFUGE,
     .updatePlaces = [](BuildComponent& building,
                        bool) { static_cast<RefugeComponent&>(building).UpdatePlaces(); },
     .updateActiveHumansState =
         [](BuildComponent& building, bool shown) {
             static_cast<RefugeComponent&>(building).UpdateActiveHumansState(shown);
         }},
    {.type = EBuildType::WATER_TANK,
     .tutorialHumanWalk = &TutorialHumanWalkOf<WaterTankComponent>,
     .setOwner = &SetOwnerAs<WaterTankComponent, &WorkerComponent::SetWaterTankComponent>,
     .owner = &OwnerAt<&WorkerComponent::waterTankComponent>,
     // The snow worker's job is its patrol; it sets out walking.
     .job = {.animation = "isWalk"}},
    {.type = EBuildType::WOOD_FACTORY,
     .setOwner = &SetOwnerAs<WoodFactoryComponent, &WorkerComponent::SetWoodFactoryComponent>,
     .owner = &OwnerAt<&WorkerComponent::woodFactoryComponent>,
     .job = {.animation = CommonTypes::WORKER_WOOD_CUTTING_ANIM,
             .speedParameter = CommonTypes::WOOD_WORKER_SPEED,
             .speed = &SpeedOf<WoodFactoryComponent, &WoodFactoryComponent::GetWoodFactoryModel,
                               &WoodFactoryModel::ChoppingWoodSpeed>,
             .leavesWorkPlace = true}},
};

// A template because the start-up steps and the level-up steps are lists of different enums.
template <class List, class Step>
bool Has(const List& steps, Step step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

}  // namespace

const VillagerBuildingKind& VillagerKindOf(EBuildType type) {
    for (const VillagerBuildingKind& kind : KINDS)
        if (kind.type == type) return kind;
    // A missing row is a mistake in the table and not a state of play, so it throws instead of
    // returning null.
    throw std::logic_error("no villagers' row for this build type");
}

std::span<const VillagerBuildingKind> AllVillagerBuildingKinds() {
    return KINDS;
}

const VillagerBuildingKind* VillagerKindOfWorker(EWorkerType type) {
    // Answered before the search, so that a building row whose workerType is NONE cannot match.
    if (type == EWorkerType::NONE) return nullptr;
    for (const BuildingKind& building : AllBuildingKinds())
        if (building.workerType == type) return &VillagerKindOf(building.type);
    // A worker type that no building lists gives null, whereas a building listed without a
    // villagers' row throws inside VillagerKindOf.
    return nullptr;
}

void CheckVillagerBuildingKinds(std::span<const BuildingKind> buildings,
                                std::span<const VillagerBuildingKind> villagers) {
    // Together with the one-row test below, equal sizes rule out a villagers' row for an unknown
    // kind, provided the building types are distinct: nine rows for eight kinds stop here, even if
    // all eight are covered.
    if (villagers.size() != buildings.size())
        throw std::logic_error("the villagers' kind table has " + std::to_string(villagers.size()) +
                               " rows for " + std::to_string(buildings.size()) + " building kinds");
    for (const BuildingKind& building : buildings) {
        // Puts the building's class name before the problem and throws, so the code after a call
        // to it can rely on the tested condition.
        const auto fail = [&](const std::string& problem) {
            throw std::logic_error("villagers' row of " + std::string(building.className) + ": " + problem);
        };
        const auto rows =
            std::count_if(villagers.begin(), villagers.end(),
                          [&](const VillagerBuildingKind& row) { return row.type == building.type; });
        if (rows != 1) fail(rows == 0 ? "missing" : "more than one");
        // Exactly one row matches at this point, so the search result can be dereferenced.
        const VillagerBuildingKind& row =
            *std::find_if(villagers.begin(), villagers.end(),
                          [&](const VillagerBuildingKind& r) { return r.type == building.type; });
        // Comparing two truths with != catches both mistakes, a filled column without its step and
        // a step without its column. The inner choice then picks the message that fits. The pairs
        // below work the same way.
        if ((row.updatePlaces != nullptr) != Has(building.startUp, StartStep::PLACES))
            fail(row.updatePlaces ? "updatePlaces, and no places step"
                                  : "no updatePlaces for its places step");
        if ((row.updateActiveHumansState != nullptr) != Has(building.levelUp, LevelUpStep::SHOW_VILLAGERS))
            fail(row.updateActiveHumansState ? "updateActiveHumansState, and no villagers to show"
                                             : "no updateActiveHumansState for its villagers");
        if ((row.setOwner != nullptr) != building.hasWorkers)
            fail(row.setOwner ? "setOwner, and no workers" : "no setOwner for its workers");
        // Tested apart from setOwner, so that a working kind has both: a building stored through
        // one column could not be read back without the other.
        if ((row.owner != nullptr) != building.hasWorkers)
            fail(row.owner ? "owner, and no workers" : "no owner for its workers");
        const WorkerJob& job = row.job;
        // Tested in one direction, since a kind with workers may leave the job empty, as the
        // hospital does.
        if (!building.hasWorkers &&
            (job.animation || job.speedParameter || job.speed || job.leavesWorkPlace || job.canvasFacesSlot))
            fail("a job, and no workers");
        // WorkerComponent::StartJob calls the speed function after testing the parameter name
        // alone, so this rule is what keeps it from calling a null pointer.
        if ((job.speedParameter != nullptr) != (job.speed != nullptr))
            fail(job.speed ? "a job speed without its parameter" : "a job speed parameter without its speed");
    }
}

}  // namespace TRUV
