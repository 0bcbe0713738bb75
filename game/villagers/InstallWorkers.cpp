/*
 * Supplies the functions through which buildings employ, show and remove workers, and through
 * which a villager is given up for a worker. A building reaches a worker only by these hooks, and
 * each acts on the object it is passed and keeps no state here. TakeNewestVillager alone touches
 * shared data, the manager's villager list and the player's records, and keeps the two in step.
 */
#include "game/villagers/InstallWorkers.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/WorkerHooks.h"
#include "game/core/GameManager.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/WorkerComponent.h"

#include <algorithm>
#include <memory>

namespace TRUV {

namespace {

// Its record goes from the player's list and its object is destroyed.
void TakeNewestVillager() {
    GameManager* manager = GameManager::Registered();
    if (!manager) return;
    auto& humans = manager->GetHumanComponents();
    // Entries of villagers already gone are dropped on the way.
    while (!humans.empty() && humans.back().IsNone()) humans.pop_back();
    if (humans.empty()) return;
    HumanComponent* human = humans.back().Get();
    humans.pop_back();
    if (!human) return;
    const HumanModel* leaving = human->GetHumanModel().get();
    if (Player* player = manager->GetPlayer()) {
        auto& records = player->ActiveHumanModels;
        const auto it =
            std::find_if(records.begin(), records.end(), [&](const std::shared_ptr<HumanModel>& r) {
                // Records are matched by ID, and null entries in the player's list are passed
                // over.
                return leaving && r.get() && r.get()->ID == leaving->ID;
            });
        if (it != records.end()) records.erase(it);
        // Saved even when no record matched; without a player, only the object goes.
        player->SaveData();
    }
    // Destroyed last, because `leaving` points at the model the villager holds and the search
    // above still reads it.
    engine::GameObject& object = human->GetGameObject();
    object.GetScene().Destroy(&object);
}

engine::Handle<WorkerComponent> WorkerOf(engine::GameObject& copy) {
    return engine::HandleOf(copy.GetComponent<WorkerComponent>());
}

// Only assigns the slot, the type and the building. Initialize is not called here; it has its own
// hook, initializeWorker.
void Employ(WorkerComponent& worker, WorkSlot& slot, EWorkerType type, BuildComponent& building) {
    worker.SetWorkSlot(slot);
    worker.SetWorkerType(type);
    worker.SetOwner(building);
}

void DestroyWorker(WorkerComponent& worker) {
    worker.GetGameObject().GetScene().Destroy(&worker.GetGameObject());
}

}  // namespace

void InstallWorkers() {
    WorkerHooks& workers = Workers();
    workers.takeNewestVillager = &TakeNewestVillager;
    workers.workerOf = &WorkerOf;
    workers.employ = &Employ;
    workers.initializeWorker = [](WorkerComponent& worker) { worker.Initialize(); };
    workers.showWorker = [](WorkerComponent& worker, bool shown) { worker.GetGameObject().SetActive(shown); };
    workers.destroyWorker = &DestroyWorker;
}

}  // namespace TRUV
