#pragma once
// One row of worker management: a working building kind, its workers over 4, a filled icon per
// worker and an empty one per slot its capacity allows, and the plus and minus buttons. It works on
// the first building of its kind in the level registry.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/core/Enums.h"

#include <vector>

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace TRUV {

class BuildComponent;

// The first building of a working kind (the dining hall, hospital, iron mine, water tank,
// lumberjack or coal mine) in the level registry; nullptr for another kind or none.
BuildComponent* FirstWorkingBuilding(EFurnitureType type);

class UIManageItem final : public engine::Behaviour {
    ENGINE_COMPONENT(UIManageItem)
public:
    static constexpr int SHOWN_WORKER_SLOTS = 4;

    void VisitFields(engine::FieldVisitor& v) override;
    bool ReceiveMessage(std::string_view method) override;

    void Initialize();
    void UpdateWorkers();
    void WorkerDefaultImage();
    void UpdateWorkerImage(int count);
    // Plus: one worker, only on a sold building below its capacity.
    void IncreaseWorkerInAnyBuild();
    // Minus: one worker fewer, when there is one.
    void DecreaseWorkerInAnyBuild();

    bool IsOpen() const { return isOpen; }
    void UpdateIsOpen(bool value) { isOpen = value; }
    EFurnitureType GetFurnitureType() const { return m_furnitureType; }
    BuildComponent* GetBuilding() const { return building.Get(); }

private:
    // Binds the row's building; nullptr for a kind outside the six.
    BuildComponent* Bind();
    void Refresh(const BuildComponent& bound);

    EFurnitureType m_furnitureType = EFurnitureType::NONE;
    engine::Handle<engine::Label> m_workerCountText;
    std::vector<engine::Handle<engine::Image>> m_workerGreenImages;
    std::vector<engine::Handle<engine::Image>> m_workerDefaultImages;
    engine::Handle<BuildComponent> building;
    bool isOpen = false;
};

}  // namespace TRUV
