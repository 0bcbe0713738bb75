#include "game/buildings/RefugeComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void RefugeComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
}

void RefugeComponent::Initialize() {
    m_refugeModel = LoadBuildingRecord(CommonTypes::REFUGE_DATA_KEY, m_id, &SaveManager::GetRefugeModelByID);
    const RefugeModel& record = *m_refugeModel;
    if (record.IsSold) ShowLevelSign(record.Level);
    level = record.Level;
}

void RefugeComponent::SaveData() {
    if (m_refugeModel) SaveBuildingRecord(CommonTypes::REFUGE_DATA_KEY, m_id, *m_refugeModel);
}

void RefugeComponent::RaiseOpenPanelEvent() {
    OpenRefugePanelEvent e(this);
    EventService::Dispatch(e);
}

}  // namespace TRUV
