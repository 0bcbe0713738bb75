#pragma once
// One hospital bed. A sick villager claims it when it is sent, lies down on WalkPoint when it
// reaches its own bed (equal ID), and the bed piece's furniture level times the healing.

#include "engine/scene/Handle.h"
#include "game/buildings/VillagerPlace.h"

namespace engine {
class GameObject;
}

namespace TRUV {

class HospitalComponent;

class HospitalBedSlot final : public LevelGatedPlace {
    ENGINE_COMPONENT(HospitalBedSlot)
public:
    int ID = 0;
    engine::Handle<TRUV::HospitalComponent> HospitalComponent;
    engine::Handle<engine::GameObject> WalkPoint;

    void VisitFields(engine::FieldVisitor& v) override;
    void UpdateUsable();
};

}  // namespace TRUV
