/*
 * Binds a villager's record, its parts and the engine's callbacks together. Initialize resumes the
 * visits saved in the record and then starts a walk; from then on Update starts needs each frame
 * and the trigger callbacks pass arrivals to the part concerned. The parts act on the body through
 * the small helpers at the end, which do nothing when the animator or agent is missing. The record
 * has to be bound before Initialize, because CreateHuman reads its flags.
 */
#include "game/villagers/HumanComponent.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/DiningHallTableSlot.h"
#include "game/buildings/DiningHallTakeCookSlot.h"
#include "game/buildings/HospitalBedSlot.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeBedComponet.h"
#include "game/buildings/WaterTakeSlot.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameManager.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanNeedTable.h"
#include "game/world/HumanRandomWalkPointComponent.h"

#include <string>

namespace TRUV {

// Starts with a default record so that m_humanModel is never null: VisitFields, SaveData and
// IsBusy dereference it without a test, and UpdateHumanModel refuses a null one.
HumanComponent::HumanComponent() : m_humanModel(std::make_shared<HumanModel>()) {}

void HumanComponent::VisitFields(engine::FieldVisitor& v) {
    v.Field("m_id", m_id);
    v.Field("m_navmeshAgent", m_navmeshAgent);
    v.Field("m_animator", m_animator);
    // The scene's own villagers (the tutorial ones) carry their record; the others get theirs
    // from the player record.
    v.Field("m_humanModel", *m_humanModel);
    v.Field("m_waterSlot", m_waterSlot);
    v.Field("m_sleepPercentage", m_sleepPercentage);
    v.Field("m_eatPercentage", m_eatPercentage);
    v.Field("m_sickPercentage", m_sickPercentage);
    v.Field("m_waterPercentage", m_waterPercentage);
}

// CreateHuman goes first, so flags cleared by a failed search are already settled when Walk is
// called.
void HumanComponent::Initialize() {
    CreateHuman();
    Walk();
}

void HumanComponent::UpdateHumanModel(std::shared_ptr<HumanModel> humanModel) {
    if (!humanModel) return;
    // The pointer is shared, not the contents copied, so later flag changes are seen by every
    // holder of this record.
    m_humanModel = std::move(humanModel);
    m_humanModel->SaveData();
}

// A record with ID 7 is saved under "human_data7".
void HumanComponent::SaveData() {
    // Keyed by the record's ID, like UpdateHumanModel's save: the template's m_id is the same for
    // every villager made from it, so it would make them all write one file.
    m_humanModel->SaveData(CommonTypes::HUMAN_DATA_KEY + std::to_string(m_humanModel->ID));
}

// A need's flag is set before its search begins, so a villager still walking to its place already
// counts as busy.
bool HumanComponent::IsBusy() const {
    const HumanModel& m = *m_humanModel;
    return m.IsSick || m.IsEat || m.IsSleep || m.IsBuyWater;
}

bool HumanComponent::IsNeedRunning(HumanNeed need) const {
    return needs.IsRunning(need);
}

float HumanComponent::GetNeedChance(HumanNeed need) const {
    // The row holds a pointer to a member, applied here to this villager: SICK reads
    // m_sickPercentage, EAT reads m_eatPercentage.
    return this->*HumanNeedRowOf(need).chance;
}

void HumanComponent::SetNeedChance(HumanNeed need, float percent) {
    this->*HumanNeedRowOf(need).chance = percent;
}

void HumanComponent::CreateHuman() {
    // Each test reads the record afresh: a failed search clears its flag.
    if (m_humanModel->IsSick) FindEmptyHospital();
    if (m_humanModel->IsEat) FindEmptyDiningHall();
    if (m_humanModel->IsBuyWater) FindWaterTank();
    // A villager saved asleep goes back to a bunk; with none free the search clears the flag.
    if (m_humanModel->IsSleep) FindEmptyBed();
    // A meal or hospital visit that found its place skips the placement below. If the search
    // failed, its flag is clear by now and the villager is placed like an idle one. A villager
    // with only sleep or water set is also placed.
    if (m_humanModel->IsEat || m_humanModel->IsSick) return;
    LevelComponent* level = Level();
    engine::Transform* point = level ? level->GetRandomHumanCreatePoint() : nullptr;
    if (point) GetTransform().SetPosition(point->GetPosition());
}

void HumanComponent::Walk() {
    walk.Walk();
}

void HumanComponent::Update() {
    // Runs every frame, but a need whose routine is already waiting is passed over by its mark.
    needs.Start();
    walk.UpdateWalkAnimation();
}

void HumanComponent::OnTriggerEnter(engine::Collider& other) {
    // Each part decides whether the place entered is the one its visit is bound for.
    engine::GameObject& object = other.GetGameObject();
    // The tag selects the kind of place and the component lookup confirms it; a tagged object
    // without that component is ignored.
    if (object.CompareTag("SleepBedPoint")) {
        if (auto* bed = object.GetComponent<RefugeBedComponet>()) bunk.OnBunkEntered(*bed);
    } else if (object.CompareTag("TakeSoupPoint")) {
        if (auto* cook = object.GetComponent<DiningHallTakeCookSlot>()) meal.OnCookPointEntered(*cook);
    } else if (object.CompareTag("DiningHallTableSitPoint")) {
        if (auto* seat = object.GetComponent<DiningHallTableSlot>()) meal.OnSeatEntered(*seat);
    } else if (object.CompareTag("HospitalBedSlotPoint")) {
        if (auto* bed = object.GetComponent<HospitalBedSlot>()) hospital.OnBedEntered(*bed);
    } else if (object.CompareTag("WaterBuySlot")) {
        if (auto* waterTap = object.GetComponent<WaterTakeSlot>()) tap.OnTapEntered(*waterTap);
    } else if (object.CompareTag("RandomWalkPoint")) {
        if (auto* point = object.GetComponent<HumanRandomWalkPointComponent>()) walk.OnPointEntered(*point);
    }
}

void HumanComponent::OnTriggerStay(engine::Collider& other) {
    walk.OnTriggerStay(other.GetGameObject());
}

void HumanComponent::OnEnable() {
    // OnEnable also runs when no hut was involved, such as the first time the villager is enabled;
    // the mark limits the bunk clean-up to a return from hiding.
    if (bunk.IsHiddenByHut()) OnShownByHut();
}

void HumanComponent::MarkHiddenByHut() {
    bunk.MarkHiddenByHut();
}

void HumanComponent::OnShownByHut() {
    bunk.OnShownByHut();
}

// The need routines and the walk can be suspended in a wait while holding references into this
// object. Cancelling them here keeps them from resuming on a destroyed villager.
void HumanComponent::OnDestroy() {
    needs.Cancel(HumanNeed::SICK);
    needs.Cancel(HumanNeed::EAT);
    walk.Cancel();
    needs.Cancel(HumanNeed::SLEEP);
    needs.Cancel(HumanNeed::WATER);
}

// Null while no game manager is registered, so callers test the result before use.
LevelComponent* HumanComponent::Level() const {
    GameManager* manager = GameManager::Registered();
    return manager ? manager->GetLevelComponent() : nullptr;
}

void HumanComponent::SetBool(const char* name, bool value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(name, value);
}

void HumanComponent::SetTrigger(const char* name) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(name);
}

void HumanComponent::SetFloat(const char* name, float value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetFloat(name, value);
}

// Visits switch the agent off while they set the body's position themselves, and must switch it on
// again before the next walk.
void HumanComponent::SetAgentEnabled(bool enabled) {
    if (engine::NavAgent* agent = m_navmeshAgent.Get()) agent->SetEnabled(enabled);
}

void HumanComponent::ReparentUnder(engine::Transform* parent) {
    GetTransform().SetParent(parent, true);
}

}  // namespace TRUV
