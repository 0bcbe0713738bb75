#include "game/buildings/DiningHallComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void DiningHallComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
}

void DiningHallComponent::Initialize() {
    m_diningHallModel =
        LoadBuildingRecord(CommonTypes::DINING_HALL_DATA_KEY, m_id, &SaveManager::GetDiningHallModelByID);
    const DiningHallModel& record = *m_diningHallModel;
    if (record.IsSold) ShowLevelSign(record.Level);
    level = record.Level;
}

void DiningHallComponent::SaveData() {
    if (m_diningHallModel) SaveBuildingRecord(CommonTypes::DINING_HALL_DATA_KEY, m_id, *m_diningHallModel);
}

void DiningHallComponent::RaiseOpenPanelEvent() {
    OpenDiningHallPanelEvent e(this);
    EventService::Dispatch(e);
}

}  // namespace TRUV
