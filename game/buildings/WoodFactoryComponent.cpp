#include "game/buildings/WoodFactoryComponent.h"

#include "engine/content/FieldVisitor.h"
#include "game/buildings/BuildingRecord.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"

namespace TRUV {

void WoodFactoryComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    v.Field("m_woods", m_woods);
}

void WoodFactoryComponent::Initialize() {
    m_woodFactoryModel =
        LoadBuildingRecord(CommonTypes::WOOD_FACTORY_DATA_KEY, m_id, &SaveManager::GetWoodFactoryModelByID);
    const WoodFactoryModel& record = *m_woodFactoryModel;
    if (record.IsSold) ShowLevelSign(record.Level);
    level = record.Level;
}

void WoodFactoryComponent::SaveData() {
    if (m_woodFactoryModel) SaveBuildingRecord(CommonTypes::WOOD_FACTORY_DATA_KEY, m_id, *m_woodFactoryModel);
}

void WoodFactoryComponent::RaiseOpenPanelEvent() {
    OpenWoodFactoryPanelEvent e(this);
    EventService::Dispatch(e);
}

bool WoodFactoryComponent::AllPiecesClosed() const {
    for (const auto& piece : m_woods)
        if (piece && piece->IsOpen) return false;
    return true;
}

engine::Routine WoodFactoryComponent::CollectWoodFromWoodsStackArea() {
    co_return;
}

}  // namespace TRUV
