#pragma once
// What a working building asks of its workers and of the villager one of them replaces, filled by
// the villagers when they are installed. An empty hook does nothing, and a worker template's copy
// then has no worker, so the buildings run on their own without any.

#include "engine/scene/Handle.h"
#include "game/core/Enums.h"
#include "game/core/Hook.h"

namespace engine {
class GameObject;
}

namespace TRUV {

class BuildComponent;
class WorkerComponent;
class WorkSlot;

struct WorkerHooks : HookSet {
    WorkerHooks() : HookSet("WorkerHooks") {}

    // The newest live villager leaves the village for good: a worker is asked for in its place.
    TRUV_HOOK(takeNewestVillager, void());
    // The worker of a worker template's copy; none when the copy has none.
    TRUV_HOOK(workerOf, engine::Handle<WorkerComponent>(engine::GameObject& copy));
    // A placed worker learns its slot, its job and its building, in that order.
    TRUV_HOOK(employ, void(WorkerComponent&, WorkSlot&, EWorkerType, BuildComponent&));
    // Starts a worker standing in its place.
    TRUV_HOOK(initializeWorker, void(WorkerComponent&));
    // A worker's object is shown or hidden, or destroyed when it leaves its slot.
    TRUV_HOOK(showWorker, void(WorkerComponent&, bool shown));
    TRUV_HOOK(destroyWorker, void(WorkerComponent&));
};

// The one set of worker hooks of the process.
WorkerHooks& Workers();

}  // namespace TRUV
