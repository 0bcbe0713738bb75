#pragma once
// A soup pick-up point of a dining hall. Nobody reserves it: a hungry villager takes the soup of
// whichever open point it reaches first. Once taken, the soup is ready again after the hall's
// CookTime of its level; a later take, a restart of the cook or the point's destruction cancels
// that wait.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"

namespace TRUV {

class DiningHallComponent;
class FurnitureComponent;

class DiningHallTakeCookSlot final : public engine::Behaviour {
    ENGINE_COMPONENT(DiningHallTakeCookSlot)
public:
    int UpComingLevel = 0;
    bool IsCookSlotOpen = false;
    engine::Handle<TRUV::DiningHallComponent> DiningHallComponent;
    engine::Handle<FurnitureComponent> MainFurnitureComponent;
    bool IsCookReady = false;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;
    // Opens the point once its hall has reached UpComingLevel; an open point stays open.
    void UpdateSlotOpen();
    // Starts the cook afresh.
    void Initialize();
    // Restarts the cook routine: a wait under way for the soup to come back ends.
    void Cook();
    // The soup was taken: it comes back CookTime[hall level] seconds later.
    void TakeSoup();

private:
    engine::Task<> CookRoutine(bool refill);
    engine::CancelSlot cookCancellation{*this};
};

}  // namespace TRUV
