/*
 * Draws the worker slots and their count from two numbers, leaving the choice of both to the
 * caller.
 */
#include "game/ui/PanelWorkerTab.h"

#include "engine/ui/Image.h"
#include "game/ui/UiHelpers.h"

#include <string>

namespace TRUV {

void PanelWorkerTab::ShowSlots(int capacity, int workers) const {
    for (size_t i = 0; i < m_workerCloseImages.size(); ++i)
        ui::SetObjectShown(m_workerCloseImages[i], static_cast<int>(i) >= capacity);
    for (const auto& icon : m_workerOpenImages) ui::SetObjectShown(icon, false);
    // Runs after the locks are set, so a worker beyond capacity still opens its slot: with
    // capacity 2, 3 workers and 4 icons, slot 2 loses its lock and only slot 3 stays locked.
    for (int i = 0; i < workers; ++i) {
        const auto index = static_cast<size_t>(i);
        if (index < m_workerCloseImages.size()) ui::SetObjectShown(m_workerCloseImages[index], false);
        if (index < m_workerOpenImages.size()) ui::SetObjectShown(m_workerOpenImages[index], true);
    }
}

void PanelWorkerTab::ShowCount(int workers) const {
    ui::SetText(m_workerCount, std::to_string(workers) + "/" + std::to_string(SHOWN_WORKER_SLOTS));
}

}  // namespace TRUV
