#pragma once
// One of a building's two visual variants (0 for levels 1 to 3, 1 from level 4). The building
// shows and hides it; it holds the variant's furniture pieces, in opening order, and its roof.

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace TRUV {

class FurnitureComponent;

class MeshComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(MeshComponent)
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Starts every piece, in list order.
    void Initialize();
    // Shows the roof.
    void CloseRoof();
    // Hides the roof (the character is inside).
    void OpenRoof();

    const std::vector<engine::Handle<FurnitureComponent>>& GetAllFurnitureComponents() const {
        return m_allFurniture;
    }
    const std::vector<engine::Handle<engine::GameObject>>& GetRoofPieces() const { return m_roofObjects; }

private:
    void SetRoofShown(bool shown) const;

    std::vector<engine::Handle<FurnitureComponent>> m_allFurniture;
    std::vector<engine::Handle<engine::GameObject>> m_roofObjects;
};

}  // namespace TRUV
