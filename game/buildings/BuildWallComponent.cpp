/*
 * Ties a trigger volume to one building through the kind table. Start lets the row's bind function
 * store the building in the typed field of its class, and the roof and sale functions read it back
 * through Bound. The trigger callbacks react only to the player's tag. With no row, no wall
 * function or no bound building, nothing happens.
 */
#include "game/buildings/BuildWallComponent.h"

#include "engine/content/ContentError.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/CommonTypes.h"

namespace TRUV {

void BuildWallComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_buildType", m_buildType);
    v.Field("m_buildComponent", m_buildComponent);
}

// NONE and CAMP_FIRE pass without a building; any other type needs a set handle whose building
// reports that same type.
void BuildWallComponent::Validate(const engine::ContentReport& report) const {
    const BuildComponent* building = m_buildComponent.Get();
    report.Require(m_buildType == EBuildType::NONE || m_buildType == EBuildType::CAMP_FIRE ||
                       (building && building->GetBuildType() == m_buildType),
                   "field \"m_buildComponent\" must name a building of the wall's m_buildType");
}

void BuildWallComponent::Start() {
    BuildComponent* building = m_buildComponent.Get();
    const BuildingKind* kind = FindKind(m_buildType);
    // bind casts to the row's class, so a building of another class leaves the typed field empty.
    if (kind && kind->wall.bind) kind->wall.bind(*this, building);
}

BuildComponent* BuildWallComponent::Bound() const {
    const BuildingKind* kind = FindKind(m_buildType);
    return kind && kind->wall.bound ? kind->wall.bound(*this) : nullptr;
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
    engine::StartRoutine(*this, building->UpdateBuildNameCanvasState(true));
}

void BuildWallComponent::CloseRoof() {
    BuildComponent* building = Bound();
    if (!building) return;
    building->CloseRoof();
    engine::StartRoutine(*this, building->UpdateBuildNameCanvasState(false));
}

bool BuildWallComponent::IsChangeControl() const {
    const BuildComponent* building = Bound();
    // A missing building or record answers false before Record is read.
    if (!building || !building->HasRecord()) return false;
    const BuildingRecordView record = building->Record();
    return record.Sold();
}

}  // namespace TRUV
