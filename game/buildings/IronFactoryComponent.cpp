#include "game/buildings/IronFactoryComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void IronFactoryComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    v.Field("m_irons", m_irons);
}

void IronFactoryComponent::Initialize() {
    m_ironFactoryModel =
        LoadBuildingRecord(CommonTypes::IRON_FACTORY_DATA_KEY, m_id, &SaveManager::GetIronFactoryModelByID);
    const IronFactoryModel& record = *m_ironFactoryModel;
    if (record.IsSold) ShowLevelSign(record.Level);
    level = record.Level;
}

void IronFactoryComponent::SaveData() {
    if (m_ironFactoryModel) SaveBuildingRecord(CommonTypes::IRON_FACTORY_DATA_KEY, m_id, *m_ironFactoryModel);
}

void IronFactoryComponent::RaiseOpenPanelEvent() {
    OpenIronFactoryPanelEvent e(this);
    EventService::Dispatch(e);
}

bool IronFactoryComponent::AllPiecesClosed() const {
    for (const auto& piece : m_irons)
        if (piece && piece->IsOpen) return false;
    return true;
}

engine::Routine IronFactoryComponent::CollectIronFromIronsStackArea() {
    co_return;
}

}  // namespace TRUV
