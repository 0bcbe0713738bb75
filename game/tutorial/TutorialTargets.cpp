/*
 * Finds the buildings the tutorial acts on, reads their state and scene objects, and passes camera
 * tours and villager walks on to the camera manager and the tutorial's hook. A building lookup
 * goes from the registered game manager to its level and then to the campfire or the front of a
 * list, afresh on each call, so no pointer is kept here. The readers accept a null building, which
 * lets a lookup be nested straight inside them, as in LevelOf(FirstCoalMine()).
 */
#include "game/tutorial/TutorialTargets.h"

#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CameraManager.h"
#include "game/core/GameManager.h"
#include "game/tutorial/TutorialHooks.h"

namespace TRUV::tutorial {

namespace {

// Just the front entry is tried: when its handle gives null the result is null, even if the list
// holds more.
template <class T>
T* First(const std::vector<engine::Handle<T>>& list) {
    return list.empty() ? nullptr : list.front().Get();
}

}  // namespace

const LevelComponent* TheLevel() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetLevelComponent() : nullptr;
}

CampFireComponent* TheCampFire() {
    const LevelComponent* level = TheLevel();
    return level ? level->GetCampFireComponent() : nullptr;
}

WoodFactoryComponent* FirstLumberjack() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllWoodFactoryComponents()) : nullptr;
}

RefugeComponent* FirstHut() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllRefugeComponents()) : nullptr;
}

DiningHallComponent* FirstDiningHall() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllDiningComponents()) : nullptr;
}

HospitalComponent* FirstHospital() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllHospitalComponents()) : nullptr;
}

WaterTankComponent* FirstWaterTank() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllWaterTankComponents()) : nullptr;
}

CoalMineComponent* FirstCoalMine() {
    const LevelComponent* level = TheLevel();
    return level ? First(level->GetAllCoalMineComponents()) : nullptr;
}

engine::GameObject* BuildCanvasOf(const BuildComponent* building) {
    return building ? building->GetUpgradeBuildCanvas() : nullptr;
}

engine::GameObject* ArrowOf(const BuildComponent* building) {
    return building ? building->Get3DArrow() : nullptr;
}

// A record without a level reads as 0 too, so a test for at least 1 covers both cases.
int LevelOf(const BuildComponent* building) {
    const int* level = building ? building->Record().Level : nullptr;
    return level ? *level : 0;
}

// The empty record is ruled out before its fields are read. A building at level 0, unsold, with no
// active upgrade and IsBuyState false gives false, which leaves its step open.
bool IsUnderWay(const BuildComponent* building) {
    if (!building) return true;
    const BuildingRecordView record = building->Record();
    if (record.IsEmpty()) return true;
    return LevelOf(building) >= 1 || record.Sold() ||
           (record.IsUpgradeStateActive && *record.IsUpgradeStateActive) || building->IsBuyState;
}

// The list is taken by value, so erasing leaves the caller's own untouched. The order is kept, and
// a list left empty is still handed on.
void Tour(std::vector<engine::VirtualCamera*> cameras) {
    std::erase(cameras, nullptr);
    if (CameraManager* manager = CameraManager::Registered())
        manager->ChangeCameraAfterOpenNewBuilds(cameras);
}

void WalkTutorialHuman(BuildComponent* building) {
    if (building && Tutorial().tutorialHumanWalk) Tutorial().tutorialHumanWalk(*building);
}

}  // namespace TRUV::tutorial
