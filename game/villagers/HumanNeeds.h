#pragma once
// A villager's four needs: the routine each runs (wait, roll, and on a hit set its flag and send
// the villager on its search) and the failure path a search takes. What differs between the needs
// is a row of HumanNeedTable; the routine here is written once. The four marks are this part's
// state: each doubles as its routine's running mark and is cleared on every exit.

#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"

#include <span>

namespace TRUV {

class HumanComponent;
struct HumanNeedRow;

// The four needs, in the order the per-frame update starts them.
enum class HumanNeed { SICK, EAT, SLEEP, WATER };

class HumanNeeds {
public:
    explicit HumanNeeds(HumanComponent& owner);

    // Starts the routine of each need whose mark is clear and whose guard passes, in the rows'
    // order. Tested here rather than inside the routines, so a frame with every routine waiting
    // makes no coroutine at all.
    void Start();
    // Starts the routine of `need`; it does nothing while its mark is set.
    void Run(HumanNeed need);
    bool IsRunning(HumanNeed need) const;
    // Cancels the routine of `need`, if one runs (it ends at its pending wait).
    void Cancel(HumanNeed need);
    // The failure path of a search: the flag cleared and saved, then a new trip.
    void GiveUp(HumanNeed need);

private:
    friend std::span<const HumanNeedRow> HumanNeedRows();

    engine::Task<> Routine(HumanNeed need);

    HumanComponent& human;
    engine::CancelSlot sickCancellation;
    engine::CancelSlot eatCancellation;
    engine::CancelSlot getSleepCancellation;
    engine::CancelSlot buyWaterCancellation;
};

}  // namespace TRUV
