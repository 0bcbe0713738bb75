#include "game/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/buildings/BuildWallComponent.h"
#include "game/buildings/BuildingDevKeys.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/DiningHallTableSlot.h"
#include "game/buildings/DiningHallTakeCookSlot.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/HospitalBedSlot.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/MeshComponent.h"
#include "game/buildings/RefugeBedComponet.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/ResourcePieces.h"
#include "game/buildings/StackAreas.h"
#include "game/buildings/WaterTakeSlot.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/buildings/WorkSlot.h"
#include "game/core/CameraManager.h"
#include "game/core/DefaultsPreload.h"
#include "game/core/GameManager.h"
#include "game/core/LoadSceneScript.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/rocks/RockComponents.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/ui/InstallInterface.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/VillagerPose.h"
#include "game/villagers/WaterTapStream.h"
#include "game/villagers/WorkerComponent.h"
#include "game/world/HumanRandomWalkPointComponent.h"
#include "game/world/PlayerComponent.h"
#include "game/world/ShowResourcesItem.h"
#include "game/world/SnowPieceComponent.h"
#include "game/world/UpgradePanelCanvasComponent.h"

namespace TRUV {

// The registry belongs to the caller and is only filled here; no reference to it is kept. Each
// call passes nothing but a type, so no component object is made by this function itself.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
    // Game core
    registry.Register<GameManager>();
    registry.Register<CameraManager>();
    registry.Register<SoundManager>();
    registry.Register<VibrationManager>();
    registry.Register<SaveManager>();
    registry.Register<DefaultsPreload>();
    registry.Register<LoadSceneScript>();

    // Buildings
    registry.Register<CampFireComponent>();
    registry.Register<RefugeComponent>();
    registry.Register<DiningHallComponent>();
    registry.Register<HospitalComponent>();
    registry.Register<WaterTankComponent>();
    registry.Register<WoodFactoryComponent>();
    registry.Register<IronFactoryComponent>();
    registry.Register<CoalMineComponent>();
    // No included header bears the name of this type or of the iron, coal and water ones below.
    // They arrive through a header that declares several types, so check for them before removing
    // an include that looks unused.
    registry.Register<WoodComponent>();
    registry.Register<IronComponent>();
    registry.Register<CoalComponent>();
    registry.Register<WaterComponent>();
    registry.Register<MeshComponent>();
    registry.Register<FurnitureComponent>();
    registry.Register<BuildWallComponent>();
    // Registered without any build condition, like the rest, so the type is known in every build
    // that calls this function.
    registry.Register<BuildingDevKeys>();

    // Villagers
    registry.Register<HumanComponent>();
    registry.Register<WorkerComponent>();
    // The class and its header share this exact spelling, so a rename has to change the include
    // and this line together.
    registry.Register<RefugeBedComponet>();
    registry.Register<DiningHallTableSlot>();
    registry.Register<DiningHallTakeCookSlot>();
    registry.Register<HospitalBedSlot>();
    registry.Register<WaterTakeSlot>();
    registry.Register<VillagerPose>();
    registry.Register<WaterTapStream>();

    // Player and world
    registry.Register<LevelComponent>();
    registry.Register<PlayerComponent>();
    registry.Register<WorkSlot>();
    registry.Register<SnowPieceComponent>();
    // This area has a header of its own name, while the iron, coal and water areas that follow do
    // not. Removing the wood header's include therefore says nothing about the other three.
    registry.Register<WoodStackArea>();
    registry.Register<IronStackArea>();
    registry.Register<CoalStackArea>();
    registry.Register<WaterStackArea>();
    // Registered here and not left to the interface helper, since its header sits with the world
    // components.
    registry.Register<UpgradePanelCanvasComponent>();
    registry.Register<ShowResourcesItem>();
    registry.Register<HumanRandomWalkPointComponent>();

    // Tutorial
    RegisterTutorialComponents(registry);
    // Interface
    RegisterInterfaceComponents(registry);

    // Rock clusters (the demo scene)
    RegisterRockComponents(registry);
}

}  // namespace TRUV
