#pragma once
// A sick villager's hospital stay: the search for a free bed, the walk there and the timed healing
// lying down. Its state is the chosen hospital, the claimed bed, and whether the villager lies in it.

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace TRUV {

class HospitalBedSlot;
class HospitalComponent;
class HumanComponent;

class HospitalVisit {
public:
    explicit HospitalVisit(HumanComponent& owner) : human(owner) {}

    // FindEmptyHospital: the first sold hospital with a free bed; the villager is sent there, or
    // the need is given up.
    void Find();
    // GoHospital: claims the bed and walks to it.
    void Go();
    // The villager entered a bed's trigger: its own bed starts the stay, once.
    void OnBedEntered(HospitalBedSlot& bed);

    bool IsGoToHospitalBed() const { return isGoToHospitalBed; }
    HospitalBedSlot* GetCurrentHospitalBedSlot() const { return currentHospitalBedSlot.Get(); }

private:
    engine::Routine HospitalSequence(engine::Handle<HospitalBedSlot> bed);

    HumanComponent& human;
    engine::Handle<HospitalComponent> targetHospitalComponent;
    engine::Handle<HospitalBedSlot> currentHospitalBedSlot;
    bool isGoToHospitalBed = false;
};

}  // namespace TRUV
