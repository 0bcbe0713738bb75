#pragma once
// One seat at a dining-hall table. A hungry villager claims it when it is sent and sits only at
// its own seat (equal ID); the table piece's furniture level times the meal.

#include "engine/scene/Handle.h"
#include "game/buildings/VillagerPlace.h"

namespace TRUV {

class DiningHallComponent;

class DiningHallTableSlot final : public LevelGatedPlace {
    ENGINE_COMPONENT(DiningHallTableSlot)
public:
    int ID = 0;
    engine::Handle<TRUV::DiningHallComponent> DiningHallComponent;

    void VisitFields(engine::FieldVisitor& v) override;
    void UpdateUsable();
};

}  // namespace TRUV
