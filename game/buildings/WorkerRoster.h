#pragma once
// Who works in one working building: which of its work slots are taken, the workers placed on
// them, and how many its level lets in. Workers are never saved; the building's record keeps only
// their count, and the building (BuildingWorkers.cpp) makes and removes the worker objects, keeps
// that count and the player's total, and takes the villager a request costs. The slots are the
// building's editor list, read here and never changed.

#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

struct BuildingRecordView;
class WorkSlot;
class WorkerComponent;

class WorkerRoster {
public:
    explicit WorkerRoster(const std::vector<engine::Handle<WorkSlot>>& slots) : m_workSlots(slots) {}
    WorkerRoster(const WorkerRoster&) = delete;
    WorkerRoster& operator=(const WorkerRoster&) = delete;

    // The capacity of the record's level: its WorkerCountPerLevel entries summed up to that level.
    // Unchanged for a record without that table.
    void ComputeCapacity(const BuildingRecordView& record);
    int Capacity() const { return currentMaksWorkerCapacity; }

    WorkSlot* FirstFreeSlot() const;
    int FreeSlotCount() const;
    // The last occupied slot in the editor's order: removals empty the slots from the back.
    WorkSlot* LastTakenSlot() const;

    const std::vector<engine::Handle<WorkerComponent>>& Active() const { return activeWorkers; }
    void Add(const engine::Handle<WorkerComponent>& worker) { activeWorkers.push_back(worker); }
    // Drops `worker`, and with it the entries of workers already destroyed.
    void Forget(const WorkerComponent* worker);

private:
    const std::vector<engine::Handle<WorkSlot>>& m_workSlots;
    std::vector<engine::Handle<WorkerComponent>> activeWorkers;
    int currentMaksWorkerCapacity = 0;
};

}  // namespace TRUV
