#pragma once
// A villager. It carries its own record (the very object in the player record's list, so its
// flags reach the player file with the player's next save) and saves it under its own key after
// every change. It wanders between the level's open walk points, idles at the one it reaches, and
// now and then falls sick, hungry, sleepy or thirsty: a need claims a place in a building that
// serves it, and the visit walks there, plays its timed sequence and releases the place.
//
// This class holds the editor's fields, the record, start-up, the per-frame update, the trigger
// dispatch and destruction; the rest is split into parts, each with its own state:
// HumanNeeds (the need routines, one per row of HumanNeedTable), HumanWalk (wandering and idling),
// and one part per visit, holding its search, its start and its timed sequence: BunkVisit,
// MealVisit, HospitalVisit, TapVisit. The parts are this class's code kept apart by concern,
// hence friends: they reach its record, its editor fields and the body helpers below.
//
// A set need flag means the villager is on that visit or on its way; while any is set no other
// need fires and it does not wander. Each need and the walk hold a cancellation slot that doubles
// as their running mark; it is cleared on every exit, so a failed round never stops that need.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "game/buildings/PlaceVisitor.h"
#include "game/core/Enums.h"
#include "game/villagers/BunkVisit.h"
#include "game/villagers/HospitalVisit.h"
#include "game/villagers/HumanNeeds.h"
#include "game/villagers/HumanWalk.h"
#include "game/villagers/MealVisit.h"
#include "game/villagers/TapVisit.h"

#include <memory>
#include <span>

namespace engine {
class Animator;
class NavAgent;
class GameObject;
class Transform;
}  // namespace engine

namespace TRUV {

class DiningHallTableSlot;
class DiningHallTakeCookSlot;
class HospitalBedSlot;
class HumanModel;
class HumanRandomWalkPointComponent;
class LevelComponent;
class RefugeBedComponet;
class WaterTakeSlot;
struct HumanNeedRow;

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
    bool IsWalkRunning() const { return walk.IsRunning(); }
    bool IsReceiveTargetWalkPoint() const { return walk.IsReceiveTargetWalkPoint(); }
    bool IsTakeSoup() const { return meal.IsTakeSoup(); }
    bool IsGoToHospitalBed() const { return hospital.IsGoToHospitalBed(); }
    HumanRandomWalkPointComponent* GetTargetWalkPoint() const { return walk.GetTargetWalkPoint(); }
    RefugeBedComponet* GetCurrentBed() const { return bunk.GetCurrentBed(); }
    DiningHallTableSlot* GetCurrentTableSlot() const { return meal.GetCurrentTableSlot(); }
    DiningHallTakeCookSlot* GetCurrentTakeCookSlot() const { return meal.GetCurrentTakeCookSlot(); }
    HospitalBedSlot* GetCurrentHospitalBedSlot() const { return hospital.GetCurrentHospitalBedSlot(); }
    WaterTakeSlot* GetCurrentWaterTakeSlot() const { return tap.GetCurrentWaterTakeSlot(); }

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
    friend class BunkVisit;
    friend class HospitalVisit;
    friend class HumanNeeds;
    friend class HumanWalk;
    friend class MealVisit;
    friend class TapVisit;
    friend std::span<const HumanNeedRow> HumanNeedRows();

    // The routines, searches and visit starts by their own names; the parts do the work.
    void GetSick() { needs.Run(HumanNeed::SICK); }
    void GetHungry() { needs.Run(HumanNeed::EAT); }
    void GetSleep() { needs.Run(HumanNeed::SLEEP); }
    void GetWater() { needs.Run(HumanNeed::WATER); }
    void FindEmptyHospital() { hospital.Find(); }
    void FindEmptyDiningHall() { meal.Find(); }
    void FindWaterTank() { tap.Find(); }
    void FindEmptyBed() { bunk.Find(); }
    void GoBedForSleep() { bunk.Go(); }
    void GoDiningHallForEat() { meal.Go(); }
    void GoHospital() { hospital.Go(); }
    void GoWaterTakeSlotForBuy() { tap.Go(); }
    void ChangeAnimationByWalkPointType(EWalkPointType type) { walk.ChangeAnimationByWalkPointType(type); }
    engine::Routine StopIdleAnimation(EWalkPointType type) { return walk.StopIdleAnimation(type); }

    // ---- the body, shared by the parts (HumanComponent.cpp)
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

    // The parts, each with its own run-time state.
    HumanNeeds needs{*this};
    HumanWalk walk{*this};
    BunkVisit bunk{*this};
    MealVisit meal{*this};
    HospitalVisit hospital{*this};
    TapVisit tap{*this};
};

}  // namespace TRUV
