#pragma once
// One bunk of a hut. A sleepy villager claims it when it is sent and lies down on WalkPoint; it
// counts as free while its occupant is none or a destroyed villager.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace TRUV {

class FurnitureComponent;
class HumanComponent;
class RefugeComponent;

class RefugeBedComponet final : public engine::Behaviour {
    ENGINE_COMPONENT(RefugeBedComponet)
public:
    bool IsCanUsable = false;
    int UpComingLevel = 0;
    bool IsUp = false;
    engine::Handle<TRUV::HumanComponent> HumanComponent;
    engine::Handle<FurnitureComponent> MainFurnitureComponent;
    engine::Handle<TRUV::RefugeComponent> RefugeComponent;
    engine::Handle<engine::GameObject> WalkPoint;

    void VisitFields(engine::FieldVisitor& v) override;
    bool IsEmpty() const { return HumanComponent.IsNone(); }
    // Usable from the owning hut's UpComingLevel on.
    void UpdateUsable();
};

}  // namespace TRUV
