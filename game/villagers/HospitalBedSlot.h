#pragma once
// One hospital bed. A sick villager claims it when it is sent, lies down on WalkPoint when it
// reaches its own bed (equal ID), and the bed piece's furniture level times the healing.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace TRUV {

class FurnitureComponent;
class HospitalComponent;
class HumanComponent;

class HospitalBedSlot final : public engine::Behaviour {
    ENGINE_COMPONENT(HospitalBedSlot)
public:
    int ID = 0;
    engine::Handle<TRUV::HospitalComponent> HospitalComponent;
    engine::Handle<FurnitureComponent> MainFurnitureComponent;
    engine::Handle<engine::GameObject> WalkPoint;
    int UpComingLevel = 0;
    engine::Handle<TRUV::HumanComponent> HumanComponent;
    bool IsCanUsable = false;

    void VisitFields(engine::FieldVisitor& v) override;
    bool IsEmpty() const { return HumanComponent.IsNone(); }
    void UpdateUsable();
};

}  // namespace TRUV
