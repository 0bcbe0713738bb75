/*
 * Works out a building's worker capacity and searches its slots in editor order, the first free
 * one from the front and the last taken one from the back. Slots whose handle is empty are passed
 * over.
 */
#include "game/buildings/WorkerRoster.h"

#include "game/buildings/BuildingRecordView.h"
#include "game/buildings/WorkSlot.h"

#include <algorithm>

namespace TRUV {

void WorkerRoster::ComputeCapacity(const BuildingRecordView& record) {
    if (!record.WorkerCountPerLevel) return;
    currentMaksWorkerCapacity = 0;
    const auto& counts = *record.WorkerCountPerLevel;
    // Entries are additions per level, not totals: level 2 with {1, 2, 2, 3} gives 1 + 2 + 2 = 5.
    // A level past the table adds nothing more.
    for (int i = 0; i <= *record.Level && static_cast<size_t>(i) < counts.size(); ++i)
        currentMaksWorkerCapacity += counts[static_cast<size_t>(i)];
}

WorkSlot* WorkerRoster::FirstFreeSlot() const {
    for (const auto& handle : m_workSlots)
        if (WorkSlot* slot = handle.Get(); slot && slot->isSlotEmpty()) return slot;
    return nullptr;
}

int WorkerRoster::FreeSlotCount() const {
    return static_cast<int>(std::count_if(m_workSlots.begin(), m_workSlots.end(), [](const auto& handle) {
        const WorkSlot* slot = handle.Get();
        return slot && slot->isSlotEmpty();
    }));
}

WorkSlot* WorkerRoster::LastTakenSlot() const {
    for (size_t k = m_workSlots.size(); k-- > 0;)
        if (WorkSlot* slot = m_workSlots[k].Get(); slot && !slot->isSlotEmpty()) return slot;
    return nullptr;
}

void WorkerRoster::Forget(const WorkerComponent* worker) {
    std::erase_if(activeWorkers, [&](const auto& w) { return w.Get() == worker || w.IsNone(); });
}

}  // namespace TRUV
