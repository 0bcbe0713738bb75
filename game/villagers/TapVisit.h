#pragma once
// A thirsty villager's trip to a water tank: the search for a sold tank with its tap free, the
// walk there and the timed filling of the can. Its state is the chosen tank and its claimed tap.

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace TRUV {

class HumanComponent;
class WaterTakeSlot;
class WaterTankComponent;

class TapVisit {
public:
    explicit TapVisit(HumanComponent& owner) : human(owner) {}

    // FindWaterTank: the first sold tank whose tap is free; the villager is sent there, or the
    // need is given up.
    void Find();
    // GoWaterTakeSlotForBuy: claims the tap and walks to it.
    void Go();
    // The villager entered a tap's trigger: while thirsty it fills its can there, and the tap is
    // freed at once for the next villager.
    void OnTapEntered(WaterTakeSlot& tap);

    WaterTakeSlot* GetCurrentWaterTakeSlot() const { return currentWaterTakeSlot.Get(); }

private:
    engine::Routine TapSequence(engine::Handle<WaterTakeSlot> tap);

    HumanComponent& human;
    engine::Handle<WaterTankComponent> targetWaterTankComponent;
    engine::Handle<WaterTakeSlot> currentWaterTakeSlot;
};

}  // namespace TRUV
