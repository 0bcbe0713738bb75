#pragma once
// A villager's sleep visit: the search for a free bunk, the walk there, the timed sleep, and the
// hut hiding the villager for an upgrade halfway through. Its state is the claimed bunk and its
// hut, whether the sleep sequence has begun, and whether the hut hid the villager during the visit.

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace TRUV {

class HumanComponent;
class RefugeBedComponet;
class RefugeComponent;

class BunkVisit {
public:
    explicit BunkVisit(HumanComponent& owner) : human(owner) {}

    // FindEmptyBed: the first sold hut with a free bunk; the villager joins the hut's sleepers and
    // is sent there, or the need is given up.
    void Find();
    // GoBedForSleep: claims the bunk and walks to it.
    void Go();
    // The villager entered a bunk's trigger: its own bunk starts the sleep sequence, once a visit.
    void OnBunkEntered(RefugeBedComponet& bed);
    // The hut hides the villager for an upgrade; shown again, a visit the hiding cut short is
    // given up.
    void MarkHiddenByHut();
    void OnShownByHut();
    bool IsHiddenByHut() const { return hiddenInBunk; }

    RefugeBedComponet* GetCurrentBed() const { return currentRefugeBedComponet.Get(); }

private:
    engine::Routine BunkSequence(engine::Handle<RefugeBedComponet> bed);
    // Releases the bunk: the hut's sleepers, the occupant, the fields.
    void ReleaseBunk();

    HumanComponent& human;
    engine::Handle<RefugeBedComponet> currentRefugeBedComponet;
    engine::Handle<RefugeComponent> targetRefugeComponent;
    // A bunk sequence has begun for the current bunk visit (it starts once).
    bool bunkSequenceStarted = false;
    // A bunk visit was under way when the hut hid this villager.
    bool hiddenInBunk = false;
};

}  // namespace TRUV
