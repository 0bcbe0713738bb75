/*
 * Turns the player's crossing of a trigger volume into roof and name-sign changes on one building.
 * Start copies m_buildComponent into the typed handle that matches m_buildType, Bound reads that
 * same handle back, and the roof and sale methods ask Bound for the building. The switches in
 * Start and Bound must therefore name the same handle for each kind. Before Start, or when its
 * cast failed, Bound gives null and the roof calls do nothing.
 */
#include "game/buildings/BuildWallComponent.h"

#include "engine/content/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CommonTypes.h"

namespace TRUV {

namespace {

// dynamic_cast gives null both for a missing building and for one of another class, so the field
// then stays empty rather than holding the wrong kind.
template <class T>
void BindIf(engine::Handle<T>& field, BuildComponent* building) {
    if (auto* typed = dynamic_cast<T*>(building)) field = engine::HandleOf(*typed);
}

}  // namespace

void BuildWallComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_buildType", m_buildType);
    v.Field("m_buildComponent", m_buildComponent);
}

// Walls of type NONE or CAMP_FIRE pass without a building; for the rest the two types must agree,
// so a HOSPITAL wall that names a REFUGE building is reported.
void BuildWallComponent::Validate(const engine::ContentReport& report) const {
    const BuildComponent* building = m_buildComponent.Get();
    report.Require(m_buildType == EBuildType::NONE || m_buildType == EBuildType::CAMP_FIRE ||
                       (building && building->GetBuildType() == m_buildType),
                   "field \"m_buildComponent\" must name a building of the wall's m_buildType");
}

void BuildWallComponent::Start() {
    BuildComponent* building = m_buildComponent.Get();
    switch (m_buildType) {
        case EBuildType::REFUGE:
            BindIf(refugeComponent, building);
            return;
        case EBuildType::HOSPITAL:
            BindIf(hospitalComponent, building);
            return;
        case EBuildType::DINING_HALL:
            BindIf(diningHallComponent, building);
            return;
        case EBuildType::WOOD_FACTORY:
            BindIf(woodFactoryComponent, building);
            return;
        case EBuildType::IRON_FACTORY:
            BindIf(ironFactoryComponent, building);
            return;
        case EBuildType::COAL_MINE_FACTORY:
            BindIf(coalMineComponent, building);
            return;
        case EBuildType::WATER_TANK:
            BindIf(waterTankComponent, building);
            return;
        case EBuildType::CAMP_FIRE:
        case EBuildType::NONE:
            return;
    }
}

BuildComponent* BuildWallComponent::Bound() const {
    switch (m_buildType) {
        case EBuildType::REFUGE:
            return refugeComponent.Get();
        case EBuildType::HOSPITAL:
            return hospitalComponent.Get();
        case EBuildType::DINING_HALL:
            return diningHallComponent.Get();
        case EBuildType::WOOD_FACTORY:
            return woodFactoryComponent.Get();
        case EBuildType::IRON_FACTORY:
            return ironFactoryComponent.Get();
        case EBuildType::COAL_MINE_FACTORY:
            return coalMineComponent.Get();
        case EBuildType::WATER_TANK:
            return waterTankComponent.Get();
        case EBuildType::CAMP_FIRE:
        case EBuildType::NONE:
            return nullptr;
    }
    // Reached only when m_buildType holds a value outside the cases above; such a wall acts as
    // unbound.
    return nullptr;
}

void BuildWallComponent::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().CompareTag(CommonTypes::PLAYER_TAG)) OpenRoof();
}

void BuildWallComponent::OnTriggerExit(engine::Collider& other) {
    if (other.GetGameObject().CompareTag(CommonTypes::PLAYER_TAG)) CloseRoof();
}

void BuildWallComponent::OpenRoof() {
    BuildComponent* building = Bound();
    if (!building) return;
    building->OpenRoof();
    // The fade is started on the wall, not on the building, so the wall owns the running routine.
    engine::StartRoutine(*this, building->UpdateBuildNameCanvasState(true));
}

void BuildWallComponent::CloseRoof() {
    BuildComponent* building = Bound();
    if (!building) return;
    building->CloseRoof();
    engine::StartRoutine(*this, building->UpdateBuildNameCanvasState(false));
}

// HasRecord comes before Sold because the record is empty until it is loaded; a wall asked too
// early answers false.
bool BuildWallComponent::IsChangeControl() const {
    const BuildComponent* building = Bound();
    if (!building || !building->HasRecord()) return false;
    const BuildingRecordView record = building->Record();
    return record.Sold();
}

}  // namespace TRUV
