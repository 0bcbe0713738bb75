// The worker tab of the building panels (PanelWorkerTab): opening it, and its icons and count for
// the current building.

#include "game/buildings/BuildComponent.h"
#include "game/ui/UIBuildingPanel.h"
#include "game/ui/UiHelpers.h"

namespace TRUV {

void UIBuildingPanel::OpenWorkerContainer() {
    ui::SetShown(m_workerContainer, true);
    if (m_kind.hut) {
        ui::SetShown(m_furnitureMainContainer, false);
        ChangeFurnitureContainersState(false);
    } else {
        ui::SetShown(m_upgradeFurnitureContainer, false);
    }
    ui::SetShown(m_upgradeBuildContainer, false);
    ShowTabButtons(true);
    if (!m_kind.hut) UpdateWorkerImages();
}

void UIBuildingPanel::UpdateWorkerImages() {
    const BuildComponent* building = current.Get();
    if (!building) return;
    m_workerTab.ShowSlots(building->GetCurrentMaksWorkerCapacity(), building->Record().WorkerCount());
    UpdateWorkerCountText();
}

void UIBuildingPanel::UpdateWorkerCountText() {
    const BuildComponent* building = current.Get();
    if (building) m_workerTab.ShowCount(building->Record().WorkerCount());
}

}  // namespace TRUV
