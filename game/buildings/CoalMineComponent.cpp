#include "game/buildings/CoalMineComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void CoalMineComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    v.Field("m_coals", m_coals);
}

void CoalMineComponent::Initialize() {
    m_coalMineModel =
        LoadBuildingRecord(CommonTypes::COAL_MINE_DATA_KEY, m_id, &SaveManager::GetCoalMineModelByID);
    const CoalMineModel& record = *m_coalMineModel;
    if (record.IsSold) ShowLevelSign(record.Level);
    level = record.Level;
}

void CoalMineComponent::SaveData() {
    if (m_coalMineModel) SaveBuildingRecord(CommonTypes::COAL_MINE_DATA_KEY, m_id, *m_coalMineModel);
}

void CoalMineComponent::RaiseOpenPanelEvent() {
    OpenCoalMinePanelEvent e(this);
    EventService::Dispatch(e);
}

bool CoalMineComponent::AllPiecesClosed() const {
    for (const auto& piece : m_coals)
        if (piece && piece->IsOpen) return false;
    return true;
}

engine::Routine CoalMineComponent::CollectCoalFromCoalsStackArea() {
    co_return;
}

}  // namespace TRUV
