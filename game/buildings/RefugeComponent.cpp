/*
 * Ties a hut to its saved record, to the purchase event and to the steps the shared building code
 * asks of it. A purchase reaches OnRefugeBought, which hands it to OnBought and may then pop the
 * decorations in. A countdown comes back through HideForCountdown, which hides the sleepers and
 * can close the hut's walk points; the sold and level-up steps open those points again. The record
 * is null until LoadRecord sets it, so the purchase handler tests it first.
 */
#include "game/buildings/RefugeComponent.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/BuildingRecord.h"
#include "game/buildings/RefugeBedComponet.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

namespace TRUV {

void RefugeComponent::VisitFields(engine::FieldVisitor& v) {
    BuildComponent::VisitFields(v);
    VisitSiteFields(v);
    VisitTutorialTargets(v);
    v.Field("m_humanRandomWalkPoints", m_humanRandomWalkPoints);
    v.Field("m_allBeds", m_allBeds);
    v.Field("m_allGameObjects", m_allGameObjects);
    v.Field("BedSlotsParent", BedSlotsParent);
}

void RefugeComponent::LoadRecord() {
    m_refugeModel = LoadBuildingRecord(std::string(Kind().saveKey), m_id, &SaveManager::GetRefugeModelByID);
}

void RefugeComponent::AddListeners() {
    EventService::AddListener(
        EventCallback<BuyAndUpgradeRefugeEvent>::Of<&RefugeComponent::OnRefugeBought>(this));
}

void RefugeComponent::RemoveListeners() {
    EventService::RemoveListener(
        EventCallback<BuyAndUpgradeRefugeEvent>::Of<&RefugeComponent::OnRefugeBought>(this));
}

void RefugeComponent::OnRefugeBought(BuyAndUpgradeRefugeEvent& e) {
    // Tested before OnBought, so the answer rests on the level as it stood before this purchase.
    // An event with another hut's ID, or for a hut already at MaxLevel, pops nothing in;
    // OpenGameObjectsAfterFirstBuy adds its own test of IsSold.
    const bool started =
        m_refugeModel && e.ID == m_refugeModel->ID && m_refugeModel->Level < m_refugeModel->MaxLevel;
    OnBought(e.ID, e.IsDiamond);
    if (started) OpenGameObjectsAfterFirstBuy();
}

void RefugeComponent::RaiseOpenPanelEvent() {
    OpenRefugePanelEvent e(this);
    EventService::Dispatch(e);
}

void RefugeComponent::RunOwnSoldStep(SoldStep step) {
    switch (step) {
        case SoldStep::OPEN_WALK_POINTS:
            OpenWalkPoints(true);
            return;
        default:
            return;
    }
}

void RefugeComponent::RunOwnLevelUpStep(LevelUpStep step) {
    switch (step) {
        case LevelUpStep::OPEN_WALK_POINTS:
            OpenWalkPoints(true);
            return;
        default:
            return;
    }
}

void RefugeComponent::HideForCountdown(CountdownHides hides) {
    switch (hides) {
        case CountdownHides::VILLAGERS:
            CallHook(Buildings().updateActiveHumansState, *this, false);
            return;
        case CountdownHides::VILLAGERS_AND_WALK_POINTS:
            CallHook(Buildings().updateActiveHumansState, *this, false);
            // The points stay closed until a sold or level-up step calls OpenWalkPoints(true).
            OpenWalkPoints(false);
            return;
        default:
            return;
    }
}

void RefugeComponent::OpenWalkPoints(bool open) const {
    for (const auto& point : m_humanRandomWalkPoints)
        if (HumanRandomWalkPointComponent* p = point.Get()) p->IsOpen = open;
}

}  // namespace TRUV
