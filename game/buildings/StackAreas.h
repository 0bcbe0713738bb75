#pragma once
// The trigger zones of the iron, coal and water piles, each naming the building whose pile it is.
// The character collects the pile when it walks in (the lumberjack's pile is a WoodStackArea).

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Handle.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WaterTankComponent.h"

namespace TRUV {

#define TRUV_STACK_AREA(Name, Building)                                                      \
    class Name final : public engine::Behaviour {                                            \
        ENGINE_COMPONENT(Name)                                                               \
    public:                                                                                  \
        engine::Handle<TRUV::Building> Building;                                             \
        void VisitFields(engine::FieldVisitor& v) override { v.Field(#Building, Building); } \
    };

TRUV_STACK_AREA(IronStackArea, IronFactoryComponent)
TRUV_STACK_AREA(CoalStackArea, CoalMineComponent)
TRUV_STACK_AREA(WaterStackArea, WaterTankComponent)

#undef TRUV_STACK_AREA

}  // namespace TRUV
