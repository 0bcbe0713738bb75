#pragma once
// A harvest node (a tree or a rock of the level) or a work place inside a building. A node takes
// hits: each takes a piece off, a punch shakes it, and after the last hit it regrows on its own
// (a tree in 3.5 s with its snow clumps back in place, a rock in 1.75 s). Hits closer together
// than the punch (0.15 s), and hits while regrowing, are ignored. A work place only remembers the
// worker standing at it.
//
// Content checks: a tree (tag "Wood") needs as many pieces as its health and twice as many snow
// clumps, for the editor health and for the health it regrows to; a rock ("Iron", "Coal") at least
// one piece.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MathTypes.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenId.h"
#include "game/core/Enums.h"
#include "game/world/HarvestNode.h"

#include <vector>

namespace TRUV {

class CoalMineComponent;
class DiningHallComponent;
class HospitalComponent;
class IronFactoryComponent;
class SnowPieceComponent;
class WaterTankComponent;
class WoodFactoryComponent;
class WorkerComponent;

class WorkSlot final : public HarvestNode {
    ENGINE_COMPONENT(WorkSlot)
public:
    static constexpr int TREE_HEALTH = 4;
    static constexpr int ROCK_HEALTH = 3;
    static constexpr float PUNCH_SECONDS = 0.15f;
    static constexpr float TREE_REGROW_SECONDS = 0.75f + 1.25f + 1.5f;
    static constexpr float ROCK_REGROW_SECONDS = 1.75f;

    EJobType JobType = EJobType::NONE;
    float YPos = 0.0f;
    float CanvasYRotate = 0.0f;
    engine::Handle<WorkerComponent> workerComponent;
    bool isEmpty = false;
    bool isDone = false;
    int hitCount = 0;
    int snowHitCount = 0;

    void VisitFields(engine::FieldVisitor& v) override;
    void Validate(const engine::ContentReport& report) const override;
    // Remembers the authored scales the regrowth gives back.
    void Awake() override;

    // One hit on a tree: a piece goes, two snow clumps drop; the last hit starts the regrowth.
    void TakeDamage() override;
    // One hit on a rock: its first piece hides; the last hit starts the regrowth.
    void TakeDamageIronAndCoal() override;
    // Knocks the next two snow clumps to the ground around the first of them.
    void DropSnow();

    // No live worker occupies the slot.
    bool isSlotEmpty() const;
    // The owning building's level has reached m_upComingLevel.
    bool IsOpen() const;
    void UpdateWorkerComponent(engine::Handle<WorkerComponent> worker) {
        workerComponent = std::move(worker);
    }
    EWorkSlotType GetWorkSlotType() const { return m_workSlotType; }
    engine::Transform* GetWorkTransform() const;
    WorkerComponent* GetWorkerComponent() const { return workerComponent.Get(); }
    bool IsDone() const override { return isDone; }
    int GetHealth() const { return m_health; }
    const std::vector<engine::Handle<engine::GameObject>>& GetMeshPieces() const { return m_meshPieces; }
    const std::vector<engine::Handle<SnowPieceComponent>>& GetSnowPieces() const { return m_snowPieces; }

    // Kept from the slot's interface; they do nothing.
    void Wood() {}
    void Iron() {}
    void Snow() {}
    void Doctor() {}
    void DiningRoom() {}
    void TakeDamageCoal() {}
    void TakeDamageIron() {}

    // The punch's tween id: "WoodAnim" and the node's instance number.
    engine::TweenId HitId() const;

private:
    bool HitIgnored() const;
    void Punch() const;
    engine::Routine SetIsDone();
    engine::Routine SetIsDoneIronAndCoal();

    int m_health = 0;
    int m_upComingLevel = 0;
    EWorkSlotType m_workSlotType = EWorkSlotType::NONE;
    engine::Handle<engine::GameObject> m_workTransform;
    std::vector<engine::Handle<engine::GameObject>> m_meshPieces;
    std::vector<engine::Handle<SnowPieceComponent>> m_snowPieces;
    engine::Handle<DiningHallComponent> m_diningHallComponent;
    engine::Handle<HospitalComponent> m_hospitalComponent;
    engine::Handle<WoodFactoryComponent> m_woodFactoryComponent;
    engine::Handle<IronFactoryComponent> m_ironFactoryComponent;
    engine::Handle<CoalMineComponent> m_coalMineComponent;
    engine::Handle<WaterTankComponent> m_waterTankComponent;
    std::vector<engine::Vec3> m_pieceScales;
};

}  // namespace TRUV
