#include "game/buildings/WaterTankComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void WaterTankComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    v.Field("m_waters", m_waters);
}

void WaterTankComponent::Initialize() {
    m_waterTankModel =
        LoadBuildingRecord(CommonTypes::WATER_TANK_DATA_KEY, m_id, &SaveManager::GetWaterTankModelByID);
    const WaterTankModel& record = *m_waterTankModel;
    if (record.IsSold) ShowLevelSign(record.Level);
    level = record.Level;
}

void WaterTankComponent::SaveData() {
    if (m_waterTankModel) SaveBuildingRecord(CommonTypes::WATER_TANK_DATA_KEY, m_id, *m_waterTankModel);
}

void WaterTankComponent::RaiseOpenPanelEvent() {
    OpenWaterTankPanelEvent e(this);
    EventService::Dispatch(e);
}

bool WaterTankComponent::AllPiecesClosed() const {
    for (const auto& piece : m_waters)
        if (piece && piece->IsOpen) return false;
    return true;
}

engine::Routine WaterTankComponent::CollectWaterFromWatersStackArea() {
    co_return;
}

}  // namespace TRUV
