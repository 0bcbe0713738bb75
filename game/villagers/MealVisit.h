#pragma once
// A villager's meal: the search for a free seat, the walk to a cook point with soup, the wait in
// line for the soup, the walk to the seat and the timed meal there. Its state is the chosen hall,
// the claimed seat, the cook point, and whether the soup is being taken or carried.

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace TRUV {

class DiningHallComponent;
class DiningHallTableSlot;
class DiningHallTakeCookSlot;
class HumanComponent;

class MealVisit {
public:
    explicit MealVisit(HumanComponent& owner) : human(owner) {}

    // FindEmptyDiningHall: the first sold hall with a free seat; the villager is sent there, or
    // the need is given up.
    void Find();
    // GoDiningHallForEat: claims the seat and walks to the first cook point with soup ready.
    void Go();
    // The villager entered a cook point's trigger: it queues and takes the soup, once a visit.
    void OnCookPointEntered(DiningHallTakeCookSlot& cook);
    // The villager entered a seat's trigger: its own seat, with the soup in hand, starts the meal.
    void OnSeatEntered(DiningHallTableSlot& seat);

    bool IsTakeSoup() const { return isTakeSoup; }
    DiningHallTableSlot* GetCurrentTableSlot() const { return currentTableSlot.Get(); }
    DiningHallTakeCookSlot* GetCurrentTakeCookSlot() const { return currentTakeCookSlot.Get(); }

private:
    engine::Routine SoupSequence(engine::Handle<DiningHallTakeCookSlot> cook);
    engine::Routine SeatSequence(engine::Handle<DiningHallTableSlot> seat);
    // A meal that found no soup, or lost its seat: handled as a failed search.
    void AbandonMeal();

    HumanComponent& human;
    engine::Handle<DiningHallComponent> targetDiningHallComponent;
    engine::Handle<DiningHallTableSlot> currentTableSlot;
    engine::Handle<DiningHallTakeCookSlot> currentTakeCookSlot;
    bool isTakeSoup = false;
};

}  // namespace TRUV
