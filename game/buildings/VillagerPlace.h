#pragma once
// What the places a villager takes share: who holds one, and from which level of its building it
// may be used. Each place's class keeps only what is its own (its owner, ID, walk point).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "game/buildings/BuildingRecordView.h"

#include <utility>

namespace TRUV {

class FurnitureComponent;
class HumanComponent;

// The villager holding a place. The place is free while nobody holds it or its holder was
// destroyed (a villager turned worker frees its places without a release).
class PlaceOccupant {
public:
    bool IsNone() const { return m_human.IsNone(); }
    HumanComponent* Get() const { return m_human.Get(); }
    // Taken when the villager is sent there.
    void Claim(engine::Handle<HumanComponent> human) { m_human = std::move(human); }
    // Frees the place only if `human` still holds it: a villager that claimed it since keeps it.
    void Release(const HumanComponent& human) {
        if (m_human.Get() == &human) m_human.Reset();
    }
    void Reset() { m_human.Reset(); }

private:
    engine::Handle<HumanComponent> m_human;
};

// The owner's record level has reached `level`; never while the owner or its record is missing.
template <class Building>
bool OwnerReachesLevel(const engine::Handle<Building>& owner, int level) {
    const Building* building = owner.Get();
    const BuildingRecordView record = building ? building->Record() : BuildingRecordView{};
    return record.Level && *record.Level >= level;
}

// A hut bunk, a dining-hall seat or a hospital bed: held by one villager at a time, and usable
// from its owning building's UpComingLevel on. Each class's UpdateUsable names its owner.
class LevelGatedPlace : public engine::Behaviour {
public:
    int UpComingLevel = 0;
    // The piece whose furniture level times the visit.
    engine::Handle<FurnitureComponent> MainFurnitureComponent;
    PlaceOccupant HumanComponent;
    bool IsCanUsable = false;

    bool IsEmpty() const { return HumanComponent.IsNone(); }

protected:
    template <class Building>
    void UpdateUsableFor(const engine::Handle<Building>& owner) {
        IsCanUsable = OwnerReachesLevel(owner, UpComingLevel);
    }
};

}  // namespace TRUV
