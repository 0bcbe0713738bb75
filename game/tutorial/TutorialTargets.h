#pragma once
// The scene the tutorial works on: the first building of each kind in the level registry, the
// objects of theirs it points at and switches, and the tours and villager walks it asks for. Every
// lookup is none while the level or the building is missing.

#include <vector>

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace TRUV {

class BuildComponent;
class CampFireComponent;
class CoalMineComponent;
class DiningHallComponent;
class HospitalComponent;
class LevelComponent;
class RefugeComponent;
class WaterTankComponent;
class WoodFactoryComponent;

namespace tutorial {

const LevelComponent* TheLevel();
CampFireComponent* TheCampFire();
WoodFactoryComponent* FirstLumberjack();
RefugeComponent* FirstHut();
DiningHallComponent* FirstDiningHall();
HospitalComponent* FirstHospital();
WaterTankComponent* FirstWaterTank();
CoalMineComponent* FirstCoalMine();

engine::GameObject* BuildCanvasOf(const BuildComponent* building);
engine::GameObject* ArrowOf(const BuildComponent* building);
// 0 for no building.
int LevelOf(const BuildComponent* building);
// Bought, under construction or risen: past the step that asks for its purchase. A missing
// building counts as under way, so that no step points at nothing.
bool IsUnderWay(const BuildComponent* building);

// The cameras in turn, through the camera manager; missing ones are left out.
void Tour(std::vector<engine::VirtualCamera*> cameras);
// The building's tutorial villager walks (through the tutorial's hook).
void WalkTutorialHuman(BuildComponent* building);

}  // namespace tutorial
}  // namespace TRUV
