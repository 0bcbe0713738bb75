/*
 * Switches a building panel to its worker tab and draws the building's seats there. The icons and
 * the count are read from the current building and its record on each refresh, and without a
 * building they stay as they are.
 */
#include "engine/ui/Image.h"
#include "game/buildings/BuildComponent.h"
#include "game/ui/UIBuildingPanel.h"
#include "game/ui/UiHelpers.h"

#include <string>

namespace TRUV {

namespace {
// The most workers a building shows on its tab.
constexpr int SHOWN_WORKER_SLOTS = 4;
}  // namespace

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

// With capacity 2, one worker and four icons, the closed icons show at 2 and 3 and the open one at
// 0. The closed icons are set first, so a worker seated beyond the capacity still clears his own.
void UIBuildingPanel::UpdateWorkerImages() {
    const BuildComponent* building = current.Get();
    if (!building) return;
    const int capacity = building->GetCurrentMaksWorkerCapacity();
    const int count = building->Record().WorkerCount();
    for (size_t i = 0; i < m_workerCloseImages.size(); ++i)
        ui::SetObjectShown(m_workerCloseImages[i], static_cast<int>(i) >= capacity);
    for (const auto& icon : m_workerOpenImages) ui::SetObjectShown(icon, false);
    // A level-up may seat more workers than there are icons: the icons run out first.
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        if (index < m_workerCloseImages.size()) ui::SetObjectShown(m_workerCloseImages[index], false);
        if (index < m_workerOpenImages.size()) ui::SetObjectShown(m_workerOpenImages[index], true);
    }
    UpdateWorkerCountText();
}

// The second number is fixed: two workers read "2/4" whatever the capacity.
void UIBuildingPanel::UpdateWorkerCountText() {
    const BuildComponent* building = current.Get();
    if (!building) return;
    ui::SetText(m_workerCount,
                std::to_string(building->Record().WorkerCount()) + "/" + std::to_string(SHOWN_WORKER_SLOTS));
}

}  // namespace TRUV
