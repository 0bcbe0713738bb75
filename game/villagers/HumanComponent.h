#pragma once
// A villager. It carries its own record (the very object in the player record's list, so its
// flags reach the player file with the player's next save) and saves it under its own key after
// every change. It wanders between the level's open walk points, idles at the one it reaches, and
// now and then falls sick, hungry, sleepy or thirsty: a need claims a place in a building that
// serves it, and the visit walks there, plays its timed sequence and releases the place.
//
// The behaviour is split by concern: HumanComponent.cpp (start-up, record, per-frame update,
// trigger dispatch, destruction), HumanNeeds.cpp (the need routines), HumanSearches.cpp (finding
// a building and a place), HumanWalk.cpp (wandering and idling), HumanVisits.cpp (the visits).
//
// A set need flag means the villager is on that visit or on its way; while any is set no other
// need fires and it does not wander. Each need and the walk hold a cancellation slot that doubles
// as their running mark; it is cleared on every exit, so a failed round never stops that need.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/core/Enums.h"

#include <memory>

namespace engine {
class Animator;
class NavAgent;
class GameObject;
class Transform;
}  // namespace engine

namespace TRUV {

class DiningHallComponent;
class DiningHallTableSlot;
class DiningHallTakeCookSlot;
class HospitalBedSlot;
class HospitalComponent;
class HumanModel;
class HumanRandomWalkPointComponent;
class LevelComponent;
class RefugeBedComponet;
class RefugeComponent;
class WaterTakeSlot;
class WaterTankComponent;

// The four needs, in the order the per-frame update starts them.
enum class HumanNeed { SICK, EAT, SLEEP, WATER };

class HumanComponent final : public PlaceVisitor {
    ENGINE_COMPONENT(HumanComponent)
public:
    HumanComponent();
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnEnable() override;
    void OnDestroy() override;

    // Starts the villager once its record is bound: CreateHuman, then Walk.
    void Initialize() override;
    // Makes `humanModel` this villager's record and saves it under the record's own key.
    void UpdateHumanModel(std::shared_ptr<HumanModel> humanModel);
    const std::shared_ptr<HumanModel>& GetHumanModel() const override { return m_humanModel; }
    // Saves the record under "human_data" followed by the record's ID.
    void SaveData();
    // Resumes the saved visits and places the villager at a create point.
    void CreateHuman() override;
    // Starts one wander trip, unless the walk is already running.
    void Walk() override;

    // Any of the four need flags.
    bool IsBusy() const;
    // Whether a need routine or the walk is running (its mark is set).
    bool IsNeedRunning(HumanNeed need) const;
    bool IsWalkRunning() const { return walkCancellation.IsSet(); }
    bool IsReceiveTargetWalkPoint() const { return isReceiveTargetWalkPoint; }
    bool IsTakeSoup() const { return isTakeSoup; }
    bool IsGoToHospitalBed() const { return isGoToHospitalBed; }
    HumanRandomWalkPointComponent* GetTargetWalkPoint() const { return humanRandomWalkPointComponent.Get(); }
    RefugeBedComponet* GetCurrentBed() const { return currentRefugeBedComponet.Get(); }
    DiningHallTableSlot* GetCurrentTableSlot() const { return currentTableSlot.Get(); }
    DiningHallTakeCookSlot* GetCurrentTakeCookSlot() const { return currentTakeCookSlot.Get(); }
    HospitalBedSlot* GetCurrentHospitalBedSlot() const { return currentHospitalBedSlot.Get(); }
    WaterTakeSlot* GetCurrentWaterTakeSlot() const { return currentWaterTakeSlot.Get(); }

    int GetID() const { return m_id; }
    float GetNeedChance(HumanNeed need) const;
    void SetNeedChance(HumanNeed need, float percent);
    engine::NavAgent* GetAgent() const { return m_navmeshAgent.Get(); }
    engine::Animator* GetAnimator() const { return m_animator.Get(); }
    engine::GameObject* GetWaterSlot() const { return m_waterSlot.Get(); }

    // Its hut hides it for an upgrade; shown again, a bunk visit the hiding cut short is given up.
    void MarkHiddenByHut() override;
    void OnShownByHut();

    // Whether a need with `chance` percent fires on `roll` (a whole number 0 to 99).
    static bool NeedFires(float chance, int roll) { return chance > static_cast<float>(roll); }
    // Seconds a villager idles at a walk point of `type`.
    static float IdleTime(EWalkPointType type);

private:
    // ---- needs (HumanNeeds.cpp)
    void StartNeeds();
    // The guard tested before a need's routine starts (the mark aside).
    bool NeedGuard(HumanNeed need) const;
    // Some dining hall of the level has no open cook point with soup ready.
    bool AnyHallWithoutSoup() const;
    engine::CancelSlot& NeedSlot(HumanNeed need);
    engine::Task<> NeedRoutine(HumanNeed need);
    void GetSick() { NeedRoutine(HumanNeed::SICK); }
    void GetHungry() { NeedRoutine(HumanNeed::EAT); }
    void GetSleep() { NeedRoutine(HumanNeed::SLEEP); }
    void GetWater() { NeedRoutine(HumanNeed::WATER); }
    void SetNeedFlag(HumanNeed need, bool value);
    void RunSearch(HumanNeed need);

    // ---- searches (HumanSearches.cpp)
    void FindEmptyHospital();
    void FindEmptyDiningHall();
    void FindWaterTank();
    void FindEmptyBed();
    // The failure path of a search: the flag cleared and saved, then a new trip.
    void GiveUp(HumanNeed need);

    // ---- wandering (HumanWalk.cpp)
    engine::Task<> WalkRoutine();
    void OnWalkPointReached(HumanRandomWalkPointComponent& point);
    void ChangeAnimationByWalkPointType(EWalkPointType type);
    engine::Routine StopIdleAnimation(EWalkPointType type);
    void UpdateWalkAnimation();
    // A visit ended: the walk mark cleared and a new trip started.
    void WalkAgain();

    // ---- visits (HumanVisits.cpp)
    void GoBedForSleep();
    void GoDiningHallForEat();
    void GoHospital();
    void GoWaterTakeSlotForBuy();
    engine::Routine BunkSequence(engine::Handle<RefugeBedComponet> bed);
    engine::Routine SoupSequence(engine::Handle<DiningHallTakeCookSlot> cook);
    engine::Routine SeatSequence(engine::Handle<DiningHallTableSlot> seat);
    engine::Routine HospitalSequence(engine::Handle<HospitalBedSlot> bed);
    engine::Routine TapSequence(engine::Handle<WaterTakeSlot> tap);
    // Releases the bunk claimed by a bunk visit (its hut's list, occupant, fields).
    void ReleaseBunk();
    // A dining visit that found no soup: handled as a failed search.
    void AbandonMeal();
    void ReparentUnder(engine::Transform* parent);
    void SetAgentEnabled(bool enabled);
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);
    void SetFloat(const char* name, float value);
    LevelComponent* Level() const;

    int m_id = 0;
    engine::Handle<engine::NavAgent> m_navmeshAgent;
    engine::Handle<engine::Animator> m_animator;
    std::shared_ptr<HumanModel> m_humanModel;
    engine::Handle<engine::GameObject> m_waterSlot;
    float m_sleepPercentage = 0.0f;
    float m_eatPercentage = 0.0f;
    float m_sickPercentage = 0.0f;
    float m_waterPercentage = 0.0f;

    bool isReceiveTargetWalkPoint = false;
    engine::Handle<HumanRandomWalkPointComponent> humanRandomWalkPointComponent;
    engine::CancelSlot walkCancellation{*this};
    engine::Handle<RefugeBedComponet> currentRefugeBedComponet;
    engine::Handle<RefugeComponent> targetRefugeComponent;
    engine::CancelSlot getSleepCancellation{*this};
    engine::Handle<DiningHallComponent> targetDiningHallComponent;
    engine::Handle<DiningHallTableSlot> currentTableSlot;
    engine::Handle<DiningHallTakeCookSlot> currentTakeCookSlot;
    engine::CancelSlot eatCancellation{*this};
    bool isTakeSoup = false;
    engine::Handle<HospitalComponent> targetHospitalComponent;
    engine::Handle<HospitalBedSlot> currentHospitalBedSlot;
    engine::CancelSlot sickCancellation{*this};
    bool isGoToHospitalBed = false;
    engine::Handle<WaterTankComponent> targetWaterTankComponent;
    engine::Handle<WaterTakeSlot> currentWaterTakeSlot;
    engine::CancelSlot buyWaterCancellation{*this};
    // A bunk sequence has begun for the current bunk visit (it starts once).
    bool bunkSequenceStarted = false;
    // A bunk visit was under way when the hut hid this villager.
    bool hiddenInBunk = false;
};

}  // namespace TRUV
