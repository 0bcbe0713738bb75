#pragma once
// One bunk of a hut. A sleepy villager claims it when it is sent and lies down on WalkPoint.

#include "engine/scene/Handle.h"
#include "game/buildings/VillagerPlace.h"

namespace engine {
class GameObject;
}

namespace TRUV {

class RefugeComponent;

class RefugeBedComponet final : public LevelGatedPlace {
    ENGINE_COMPONENT(RefugeBedComponet)
public:
    bool IsUp = false;
    engine::Handle<TRUV::RefugeComponent> RefugeComponent;
    engine::Handle<engine::GameObject> WalkPoint;

    void VisitFields(engine::FieldVisitor& v) override;
    void UpdateUsable();
};

}  // namespace TRUV
