/*
 * Runs the cycle of one soup pick-up point: soup taken, a timed wait, soup ready again. Cook turns
 * IsCookReady into the routine's refill argument, and cookCancellation is shared so that each new
 * run ends the one before it.
 */
#include "game/buildings/DiningHallTakeCookSlot.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/time/Wait.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/FurnitureComponent.h"
#include "game/buildings/PlaceFurniture.h"
#include "game/buildings/VillagerPlace.h"

namespace TRUV {

void DiningHallTakeCookSlot::VisitFields(engine::FieldVisitor& v) {
    v.Field("UpComingLevel", UpComingLevel);
    v.Field("DiningHallComponent", DiningHallComponent);
    v.Field("MainFurnitureComponent", MainFurnitureComponent);
    v.Field("IsCookReady", IsCookReady);
}

void DiningHallTakeCookSlot::OnDestroy() {
    cookCancellation.Cancel();
}

// Only ever sets the flag, so calling it again after each level-up does no harm.
void DiningHallTakeCookSlot::UpdateSlotOpen() {
    if (OwnerReachesLevel(DiningHallComponent, UpComingLevel)) IsCookSlotOpen = true;
}

void DiningHallTakeCookSlot::Initialize() {
    Cook();
}

void DiningHallTakeCookSlot::Cook() {
    CookRoutine(!IsCookReady);
}

// The flag has to fall before Cook reads it; in the other order refill would be false and no new
// soup would come.
void DiningHallTakeCookSlot::TakeSoup() {
    IsCookReady = false;
    Cook();
}

engine::Task<> DiningHallTakeCookSlot::CookRoutine(bool refill) {
    // A restart (a level-up, a later take) replaces the wait under way, so the soup comes back
    // on the newest timing and only once.
    engine::CancelToken token = cookCancellation.Restart();
    // With soup already waiting, the restart above has ended any older wait and nothing more is
    // due.
    if (!refill) co_return;
    const TRUV::DiningHallComponent* hall = DiningHallComponent.Get();
    // Without a hall or its record the wait is 0 seconds.
    const float seconds = hall && hall->HasRecord() ? PerLevelAt(hall->GetDiningHallModel().CookTime,
                                                                 hall->GetDiningHallModel().Level)
                                                    : 0.0f;
    co_await engine::WaitSeconds(seconds, token);
    IsCookReady = true;
}

}  // namespace TRUV
