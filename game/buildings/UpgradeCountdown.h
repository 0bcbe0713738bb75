#pragma once
// The two countdowns every purchase ends in. The timed one runs over the record's remaining seconds:
// one off each second, the record saved after each tick and the kind's panel asked to lower its
// diamond price every fifth, until the time is out or a diamond purchase takes over. The short one
// shows the five seconds of a diamond purchase. Both show the time on the building's time canvas,
// hide for their set-up what the kind hides, and end in the construction (the building's
// InsaatWithoutDiamond and Insaat) or, without a site, in the level-up. Each is a task nobody
// awaits: its set-up and first tick run before the call that starts it returns.

#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"
#include "game/buildings/BuildingKinds.h"

namespace TRUV {

class BuildComponent;

class UpgradeCountdown {
public:
    // The short countdown is cancelled with `owner`, at once.
    explicit UpgradeCountdown(BuildComponent& owner);
    UpgradeCountdown(const UpgradeCountdown&) = delete;
    UpgradeCountdown& operator=(const UpgradeCountdown&) = delete;

    // The timed countdown under `token`: the one of the building's timed cancellation source,
    // restarted by the caller, so that a countdown already running ends at its pending wait.
    engine::Task<> Timed(engine::CancelToken token);
    // The short countdown; one already running ends at its pending wait.
    engine::Task<> Short();
    // Ends the short countdown at its pending wait.
    void Cancel() { constantTimeForUpgradeCancellation.Cancel(); }

private:
    void HideForSetUp(CountdownHides hides);

    BuildComponent& m_owner;
    engine::CancelSlot constantTimeForUpgradeCancellation;
};

}  // namespace TRUV
