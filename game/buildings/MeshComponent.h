#pragma once
// One of a building's two visual variants (0 for levels 1 to 3, 1 from level 4). The building
// shows and hides it; its roof and furniture pieces hang under it.

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Behaviour.h"

namespace TRUV {

class MeshComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(MeshComponent)
public:
    void VisitFields(engine::FieldVisitor&) override {}
};

}  // namespace TRUV
