#pragma once
// One seat at a dining-hall table. A hungry villager claims it when it is sent and sits only at
// its own seat (equal ID); the table piece's furniture level times the meal.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace TRUV {

class DiningHallComponent;
class FurnitureComponent;
class HumanComponent;

class DiningHallTableSlot final : public engine::Behaviour {
    ENGINE_COMPONENT(DiningHallTableSlot)
public:
    int ID = 0;
    engine::Handle<TRUV::DiningHallComponent> DiningHallComponent;
    engine::Handle<FurnitureComponent> MainFurnitureComponent;
    int UpComingLevel = 0;
    engine::Handle<TRUV::HumanComponent> HumanComponent;
    bool IsCanUsable = false;

    void VisitFields(engine::FieldVisitor& v) override;
    bool IsEmpty() const { return HumanComponent.IsNone(); }
    void UpdateUsable();
};

}  // namespace TRUV
