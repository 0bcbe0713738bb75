#include "game/buildings/HospitalComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void HospitalComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
}

void HospitalComponent::Initialize() {
    m_hospitalModel =
        LoadBuildingRecord(CommonTypes::HOSPITAL_DATA_KEY, m_id, &SaveManager::GetHospitalModelByID);
    const HospitalModel& record = *m_hospitalModel;
    if (record.IsSold) ShowLevelSign(record.Level);
    level = record.Level;
}

void HospitalComponent::SaveData() {
    if (m_hospitalModel) SaveBuildingRecord(CommonTypes::HOSPITAL_DATA_KEY, m_id, *m_hospitalModel);
}

void HospitalComponent::RaiseOpenPanelEvent() {
    OpenHospitalPanelEvent e(this);
    EventService::Dispatch(e);
}

}  // namespace TRUV
