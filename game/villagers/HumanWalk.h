#pragma once
// A villager's wandering: one trip at a time to a random open walk point of the level, the idle
// activity at the point reached, and the walk parameter while it moves. Its state is the trip's
// point, whether the villager idles there, and the trip routine's running mark.

#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "game/core/Enums.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace TRUV {

class HumanComponent;
class HumanRandomWalkPointComponent;

class HumanWalk {
public:
    explicit HumanWalk(HumanComponent& owner);

    // Starts one trip, unless the trip routine is already running.
    void Walk();
    // A visit ended: the walk mark cleared and a new trip started.
    void WalkAgain();
    // Cancels the trip routine, if it runs.
    void Cancel() { walkCancellation.Cancel(); }

    // A walk point's trigger was entered: the trip's own point (by ID) is reached, once.
    void OnPointEntered(HumanRandomWalkPointComponent& point);
    // The villager stays in a trigger. A trip to the point it already stands in has no entry to
    // report; staying there counts as arriving, so it idles and walks on instead of standing for good.
    void OnTriggerStay(engine::GameObject& object);
    // Snaps onto the trip's point and starts the idle activity of `type`.
    void ChangeAnimationByWalkPointType(EWalkPointType type);
    // Ends the idle activity after its time, then starts the next trip.
    engine::Routine StopIdleAnimation(EWalkPointType type);
    // The walk parameter follows the agent while the villager is free.
    void UpdateWalkAnimation();

    bool IsRunning() const { return walkCancellation.IsSet(); }
    bool IsReceiveTargetWalkPoint() const { return isReceiveTargetWalkPoint; }
    HumanRandomWalkPointComponent* GetTargetWalkPoint() const { return humanRandomWalkPointComponent.Get(); }

private:
    engine::Task<> WalkRoutine();

    HumanComponent& human;
    bool isReceiveTargetWalkPoint = false;
    engine::Handle<HumanRandomWalkPointComponent> humanRandomWalkPointComponent;
    engine::CancelSlot walkCancellation;
};

}  // namespace TRUV
