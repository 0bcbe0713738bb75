#include "game/buildings/CampFireComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void CampFireComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
}

void CampFireComponent::Initialize() {
    m_campFireModel =
        LoadBuildingRecord(CommonTypes::CAMP_FIRE_DATA_KEY, m_id, &SaveManager::GetCampFireModelByID);
    const CampFireModel& record = *m_campFireModel;
    if (record.Level > 0) ShowLevelSign(record.Level);
    level = record.Level;
}

void CampFireComponent::SaveData() {
    if (m_campFireModel) SaveBuildingRecord(CommonTypes::CAMP_FIRE_DATA_KEY, m_id, *m_campFireModel);
}

void CampFireComponent::RaiseOpenPanelEvent() {
    OpenCampFirePanelEvent e(this);
    EventService::Dispatch(e);
}

}  // namespace TRUV
