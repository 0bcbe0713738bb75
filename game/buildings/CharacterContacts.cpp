/*
 * Turns the character's contact with a zone into calls on the building behind it, and reads the
 * level's buildings for the hand's earnings. Entering or leaving a building zone resolves its tag
 * to a building, then starts or resets that building's panel fill. Entering a pile follows the
 * area's link to its building and starts that building's collection. The earnings queries hold no
 * state: each goes from the registered game manager to the level and on to a building's record,
 * and gives 0 or null when a link is missing.
 */
#include "game/buildings/CharacterContacts.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingKinds.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/StackAreas.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/buildings/WoodStackArea.h"
#include "game/core/CameraManager.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameManager.h"
#include "game/world/PerLevel.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

namespace {

// The building whose zone `other` is: a building's zone carries its kind's tag.
BuildComponent* BuildingOfZone(const engine::GameObject& other) {
    // The first kind whose tag matches settles the answer. If that object has no building
    // component, or one of another type, the result is null and no later kind is tried.
    for (const BuildingKind& kind : AllBuildingKinds()) {
        if (!other.CompareTag(kind.className)) continue;
        BuildComponent* building = other.GetComponent<BuildComponent>();
        return building && building->GetBuildType() == kind.type ? building : nullptr;
    }
    return nullptr;
}

// Null until a game manager is registered, so callers test the result before using a building
// list.
const LevelComponent* TheLevel() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetLevelComponent() : nullptr;
}

// The first building of a kind, when it has its record.
template <class B>
const B* FirstOf(const std::vector<engine::Handle<B>>& list) {
    // Only the front entry counts: when it is gone or has no record the answer is null, even if a
    // later building of the kind has one.
    if (list.empty()) return nullptr;
    const B* building = list.front().Get();
    return building && building->HasRecord() ? building : nullptr;
}

// The first building of a kind pays the hand its player multiplier at the building's level.
template <class B, class RecordGetter>
float HandPerStrike(const std::vector<engine::Handle<B>>& buildings, RecordGetter record) {
    // FirstOf has already tested HasRecord, which matters because the record getters dereference
    // their pointer unchecked.
    const B* building = FirstOf(buildings);
    if (!building) return 0.0f;
    const auto& model = (building->*record)();
    return PerLevel(model.EarnWoodMultiplierForPlayer, model.Level);
}

}  // namespace

bool EnterBuildingZone(engine::GameObject& zone) {
    BuildComponent* building = BuildingOfZone(zone);
    if (!building) return false;
    building->OpenPanel();
    return true;
}

// Once a tag matches, the answer is true even when nothing is collected, because the area lacks
// its component or the pile is empty. The result tells the caller what the zone is, not whether
// anything was paid.
bool EnterPile(PlayerComponent& character, engine::GameObject& zone) {
    if (zone.CompareTag(CommonTypes::WOOD_STACK_AREA_TAG)) {
        WoodStackArea* area = zone.GetComponent<WoodStackArea>();
        if (!area) return true;
        // The tutorial flag is tested before the dining hall flag, and both before the factory
        // link, so an area with a flag set never reaches a factory's pile.
        if (area->IsTutorialWoods) {
            area->CollectWoodFromWoodsStackArea();
        } else if (area->IsDiningHallWoods) {
            area->CollectDiningHallWoodFromWoodsStackArea();
        } else if (WoodFactoryComponent* factory = area->WoodFactoryComponent.Get()) {
            // The stock test comes before the collection call, so stepping on an empty pile starts
            // no routine.
            if (!factory->AllPiecesClosed())
                engine::StartRoutine(character, factory->CollectWoodFromWoodsStackArea());
        }
        return true;
    }
    if (zone.CompareTag(CommonTypes::IRON_STACK_AREA_TAG)) {
        const IronStackArea* area = zone.GetComponent<IronStackArea>();
        IronFactoryComponent* mine = area ? area->IronFactoryComponent.Get() : nullptr;
        if (mine && !mine->AllPiecesClosed())
            engine::StartRoutine(character, mine->CollectIronFromIronsStackArea());
        return true;
    }
    if (zone.CompareTag(CommonTypes::COAL_STACK_AREA_TAG)) {
        const CoalStackArea* area = zone.GetComponent<CoalStackArea>();
        CoalMineComponent* mine = area ? area->CoalMineComponent.Get() : nullptr;
        // The coal collection pays and saves within the call itself; the routine handed to the
        // character is what remains to run afterwards.
        if (mine && !mine->AllPiecesClosed())
            engine::StartRoutine(character, mine->CollectCoalFromCoalsStackArea());
        return true;
    }
    if (zone.CompareTag(CommonTypes::WATER_STACK_AREA_TAG)) {
        const WaterStackArea* area = zone.GetComponent<WaterStackArea>();
        WaterTankComponent* tank = area ? area->WaterTankComponent.Get() : nullptr;
        if (tank && !tank->AllPiecesClosed())
            engine::StartRoutine(character, tank->CollectWaterFromWatersStackArea());
        return true;
    }
    return false;
}

void LeaveBuildingZone(engine::GameObject& zone) {
    BuildComponent* building = BuildingOfZone(zone);
    if (!building) return;
    building->ResetOpenPanel();
    if (CameraManager* cameras = CameraManager::Registered())
        cameras->ChangeCamera(cameras->GetVirtualCamera(), building->GetBuildCamera());
    // Only the refuge has furniture containers to switch, so other kinds skip the hook.
    if (building->GetBuildType() == EBuildType::REFUGE)
        CallHook(Buildings().changeRefugeFurnitureContainersState, false);
}

const CampFireModel* CampFireRecord() {
    const LevelComponent* level = TheLevel();
    const CampFireComponent* campFire = level ? level->GetCampFireComponent() : nullptr;
    // HasRecord has to come first because GetCampFireModel dereferences the record pointer. The
    // result is borrowed from the campfire, which keeps ownership.
    return campFire && campFire->HasRecord() ? &campFire->GetCampFireModel() : nullptr;
}

float WoodPerStrike() {
    const LevelComponent* level = TheLevel();
    return level
               ? HandPerStrike(level->m_allWoodFactoryComponents, &WoodFactoryComponent::GetWoodFactoryModel)
               : 0.0f;
}

float IronPerStrike() {
    const LevelComponent* level = TheLevel();
    return level
               ? HandPerStrike(level->m_allIronFactoryComponents, &IronFactoryComponent::GetIronFactoryModel)
               : 0.0f;
}

float CoalPerStrike() {
    const LevelComponent* level = TheLevel();
    return level ? HandPerStrike(level->m_allCoalMineComponents, &CoalMineComponent::GetCoalMineModel) : 0.0f;
}

int WaterPerGrant() {
    const LevelComponent* level = TheLevel();
    if (!level) return 0;
    for (const auto& tank : level->m_allWaterTankComponents) {
        const WaterTankComponent* t = tank.Get();
        // Unlike the strike earnings, this passes over tanks that can't pay. With an unsold tank,
        // then one sold at level 2 and one sold at level 5, the second tank's amount for level 2
        // is returned and the third is not added.
        if (!t || !t->HasRecord() || !t->GetWaterTankModel().IsSold) continue;
        const WaterTankModel& record = t->GetWaterTankModel();
        return PerLevel(record.EarnWaterCountPerLevel, record.Level);
    }
    return 0;
}

}  // namespace TRUV
