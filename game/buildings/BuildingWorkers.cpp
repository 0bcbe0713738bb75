// The workers of the six working buildings: placing them on the work slots, requests that cost a
// villager, removals, and hiding them while an upgrade counts down.

#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/WorkSlot.h"
#include "game/buildings/WorkerHooks.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"

#include <algorithm>
#include <string>

namespace TRUV {

namespace {

// Requests are refused once a building has more than this many workers.
constexpr int REQUEST_LIMIT = 3;

// The worker of a worker template's copy; none while the villagers are not installed.
engine::Handle<WorkerComponent> WorkerOf(engine::GameObject& copy) {
    return Workers().workerOf ? Workers().workerOf(copy) : engine::Handle<WorkerComponent>();
}

// The most workers the default record's table lets the building have: the capacity of its last
// level.
int MostWorkers(EBuildType type, int id) {
    const SaveManager* registry = SaveManager::Registered();
    const BuildingKind& kind = KindOf(type);
    // Zero makes the slot count check in ValidateWorkSlots pass, so a kind without a worker table,
    // or a run without the registry, is not reported for too few slots.
    if (!registry || !kind.mostWorkers) return 0;
    return kind.mostWorkers(registry->DefaultsAsLoaded(), id);
}

}  // namespace

void BuildComponent::ValidateWorkSlots(const engine::ContentReport& report) const {
    const std::string field = "field \"" + std::string(Kind().className) + ".m_workSlots\"";
    for (const auto& slot : m_workSlots) report.Require(!slot.IsNone(), field + " has an empty entry");
    if (Kind().workerType == EWorkerType::SNOW)
        report.Require(!m_workSlots.empty(),
                       field + " names no snow slot: the snow workers have nowhere to walk");
    // The slots are measured against the default table and not the player's record: a table that
    // lets 4 workers in fails with 3 slots and passes with 4 or more.
    const int most = MostWorkers(m_buildType, m_id);
    report.Require(most <= static_cast<int>(m_workSlots.size()),
                   field + " has " + std::to_string(m_workSlots.size()) +
                       " slots, the WorkerCountPerLevel table of record " + std::to_string(m_id) + " lets " +
                       std::to_string(most) + " workers in");
}

// Puts one new worker on the given slot and returns whether it stands there. The saved count and
// the player's total are left to the caller, because InitializeWorkers places workers that are
// already counted while AddWorker places new ones.
bool BuildComponent::PlaceWorker(WorkSlot& slot) {
    const GameManager* manager = GameManager::Registered();
    const GameSettings* settings = manager ? manager->GetGameSettings() : nullptr;
    if (!settings || !Kind().workerTemplate) return false;
    const engine::TemplateRef& tmpl = settings->*Kind().workerTemplate;
    if (tmpl.IsNone()) return false;
    engine::Transform* place = slot.GetWorkTransform();
    // A slot without a separate work place serves as the place itself.
    if (!place) place = &slot.GetTransform();
    engine::GameObject* object = engine::Instantiate(tmpl, place);
    const engine::Handle<WorkerComponent> handle = WorkerOf(*object);
    WorkerComponent* worker = handle.Get();
    if (!worker) {
        engine::Log::Error("the worker template " + tmpl.Path() + " has no WorkerComponent");
        // The copy is already in the scene at this point, so it is removed again; the slot and the
        // roster have not been touched yet.
        object->GetScene().Destroy(object);
        return false;
    }
    slot.UpdateWorkerComponent(handle);
    CallHook(Workers().employ, *worker, slot, Kind().workerType, *this);
    engine::Transform& t = object->GetTransform();
    switch (Kind().workerPlacement) {
        case WorkerPlacement::AT_WORK_PLACE:
            t.SetLocalPosition(engine::Vec3(0.0f));
            break;
        // YPos is used as an angle here: it replaces the turn about the y axis, and the template's
        // other two angles stay.
        case WorkerPlacement::SLOT_YAW: {
            const engine::Vec3 euler = t.GetEulerAngles();
            t.SetEulerAngles(engine::Vec3(euler.x, slot.YPos, euler.z));
            t.SetLocalPosition(engine::Vec3(0.0f));
            break;
        }
        // The copy was created under the work place; here it moves under the slot itself, so the
        // zero position is the slot's origin.
        case WorkerPlacement::ON_SLOT:
            t.SetParent(&slot.GetTransform(), false);
            t.SetLocalPosition(engine::Vec3(0.0f));
            t.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
            break;
        case WorkerPlacement::LOWERED:
            t.SetLocalPosition(engine::Vec3(0.0f, -0.6f, 0.0f));
            break;
    }
    // From here both the slot and the roster hold the worker. RemoveWorker has to undo both.
    m_roster.Add(handle);
    CallHook(Workers().initializeWorker, *worker);
    return true;
}

void BuildComponent::ComputeCapacity() {
    if (Kind().hasWorkers) m_roster.ComputeCapacity(View());
}

// Brings the saved workers back at start without charging for them. For example, 5 saved with a
// capacity of 4 and only 3 free slots places 3, lowers the player's total by 2 and saves 3.
void BuildComponent::InitializeWorkers() {
    const BuildingRecordView record = View();
    if (!Kind().hasWorkers || record.IsEmpty() || !record.CurrentWorkerCount) return;
    ComputeCapacity();
    // A reference into the record, so the assignment near the end changes the saved count itself.
    int& saved = *record.CurrentWorkerCount;
    const int wanted = std::min(saved, m_roster.Capacity());
    int placed = 0;
    while (placed < wanted) {
        WorkSlot* slot = m_roster.FirstFreeSlot();
        // The first failure ends the loop, whether no slot is free or the worker could not be
        // made, and the rest come off the count below.
        if (!slot || !PlaceWorker(*slot)) break;
        ++placed;
    }
    // An upgrade resumed at this start counts down with its workers out of sight.
    if (*record.IsUpgradeStateActive && Kind().timedHides == CountdownHides::WORKERS)
        UpdateActiveWorkersState(false);
    if (placed >= saved) return;
    // More workers saved than the building can hold: the count comes down to the ones placed.
    engine::Log::Info(std::string(Kind().className) + " " + std::to_string(m_id) + ": " +
                      std::to_string(saved) + " saved workers, " + std::to_string(placed) + " placed");
    // The total held by the player is lowered by the difference only, since the placed workers are
    // still part of it, and it does not go below zero.
    if (Player* player = ThePlayer()) {
        player->TotalWorkerCount = std::max(0, player->TotalWorkerCount - (saved - placed));
        player->SaveData();
    }
    saved = placed;
    SaveData();
}

void BuildComponent::IncreaseWorker(int count) {
    const BuildingRecordView record = View();
    if (!Kind().hasWorkers || record.IsEmpty() || !record.CurrentWorkerCount) return;
    // The test is "more than", so a building with exactly 3 workers can still ask for another when
    // its capacity allows.
    if (*record.CurrentWorkerCount > REQUEST_LIMIT) return;
    ComputeCapacity();
    // Room is what the level still allows, which can differ from the number of free slots. With
    // capacity 4, 3 workers and a request for 2, room is 1 and one worker is added.
    const int room = m_roster.Capacity() - *record.CurrentWorkerCount;
    // No villager leaves for a worker that could not be placed.
    if (std::min({count, room, m_roster.FreeSlotCount()}) <= 0) return;
    CallHook(Workers().takeNewestVillager);
    AddWorker(std::min(count, room));
}

// Expects a record with a worker count, which IncreaseWorker has checked, and does not compare the
// count with the capacity. The record and the player's total rise together for each worker really
// placed, so stopping early leaves them in step; both are saved once, after the loop.
void BuildComponent::AddWorker(int count) {
    const BuildingRecordView record = View();
    if (!m_roster.FirstFreeSlot()) return;
    Player* player = ThePlayer();
    for (int i = 0; i < count; ++i) {
        WorkSlot* slot = m_roster.FirstFreeSlot();
        if (!slot || !PlaceWorker(*slot)) break;
        *record.CurrentWorkerCount += 1;
        if (player) player->TotalWorkerCount += 1;
        CallHook(Buildings().showCalisanCount);
    }
    if (player) player->SaveData();
    SaveData();
    ComputeCapacity();
}

void BuildComponent::DecreaseWorker(int count) {
    const BuildingRecordView record = View();
    if (!Kind().hasWorkers || record.IsEmpty() || !record.CurrentWorkerCount ||
        *record.CurrentWorkerCount == 0)
        return;
    RemoveWorker(count);
}

// Takes workers from the last taken slot backwards, while AddWorker fills from the first free one.
// Asking for more than there are ends the loop when no taken slot is left.
void BuildComponent::RemoveWorker(int count) {
    const BuildingRecordView record = View();
    Player* player = ThePlayer();
    for (int i = 0; i < count; ++i) {
        WorkSlot* taken = m_roster.LastTakenSlot();
        if (!taken) break;
        WorkSlot& slot = *taken;
        // The pointer is read before the slot is cleared, because it is still needed for the
        // roster and the destroy hook. It can be null, and then the slot is freed and the counts
        // still fall.
        WorkerComponent* worker = slot.GetWorkerComponent();
        *record.CurrentWorkerCount = std::max(0, *record.CurrentWorkerCount - 1);
        if (player) player->TotalWorkerCount = std::max(0, player->TotalWorkerCount - 1);
        slot.UpdateWorkerComponent({});
        // The roster lets go of the worker before it is destroyed, so later passes over the active
        // workers do not meet it.
        m_roster.Forget(worker);
        if (worker) CallHook(Workers().destroyWorker, *worker);
        CallHook(Buildings().showCalisanCount);
    }
    if (player) player->SaveData();
    SaveData();
    ComputeCapacity();
}

// Only visibility is passed on: the slots, the roster and the counts stay as they are, so hidden
// workers still count.
void BuildComponent::UpdateActiveWorkersState(bool value) {
    for (const auto& handle : m_roster.Active())
        if (WorkerComponent* worker = handle.Get()) CallHook(Workers().showWorker, *worker, value);
}

}  // namespace TRUV
