#include "game/villagers/HumanComponent.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameManager.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/DiningHallTableSlot.h"
#include "game/villagers/DiningHallTakeCookSlot.h"
#include "game/villagers/HospitalBedSlot.h"
#include "game/villagers/RefugeBedComponet.h"
#include "game/villagers/WaterTakeSlot.h"
#include "game/world/HumanRandomWalkPointComponent.h"

#include <string>

namespace TRUV {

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

void HumanComponent::Initialize() {
    CreateHuman();
    Walk();
}

void HumanComponent::UpdateHumanModel(std::shared_ptr<HumanModel> humanModel) {
    if (!humanModel) return;
    m_humanModel = std::move(humanModel);
    m_humanModel->SaveData();
}

void HumanComponent::SaveData() {
    // Keyed by the record's ID, like UpdateHumanModel's save: the template's m_id is the same for
    // every villager made from it, so it would make them all write one file.
    m_humanModel->SaveData(CommonTypes::HUMAN_DATA_KEY + std::to_string(m_humanModel->ID));
}

bool HumanComponent::IsBusy() const {
    const HumanModel& m = *m_humanModel;
    return m.IsSick || m.IsEat || m.IsSleep || m.IsBuyWater;
}

bool HumanComponent::IsNeedRunning(HumanNeed need) const {
    return const_cast<HumanComponent*>(this)->NeedSlot(need).IsSet();
}

float HumanComponent::GetNeedChance(HumanNeed need) const {
    switch (need) {
        case HumanNeed::SICK:
            return m_sickPercentage;
        case HumanNeed::EAT:
            return m_eatPercentage;
        case HumanNeed::SLEEP:
            return m_sleepPercentage;
        case HumanNeed::WATER:
            return m_waterPercentage;
    }
    return 0.0f;
}

void HumanComponent::SetNeedChance(HumanNeed need, float percent) {
    switch (need) {
        case HumanNeed::SICK:
            m_sickPercentage = percent;
            return;
        case HumanNeed::EAT:
            m_eatPercentage = percent;
            return;
        case HumanNeed::SLEEP:
            m_sleepPercentage = percent;
            return;
        case HumanNeed::WATER:
            m_waterPercentage = percent;
            return;
    }
}

void HumanComponent::CreateHuman() {
    // Each test reads the record afresh: a failed search clears its flag.
    if (m_humanModel->IsSick) FindEmptyHospital();
    if (m_humanModel->IsEat) FindEmptyDiningHall();
    if (m_humanModel->IsBuyWater) FindWaterTank();
    // A villager saved asleep goes back to a bunk; with none free the search clears the flag.
    if (m_humanModel->IsSleep) FindEmptyBed();
    if (m_humanModel->IsEat || m_humanModel->IsSick) return;
    LevelComponent* level = Level();
    engine::Transform* point = level ? level->GetRandomHumanCreatePoint() : nullptr;
    if (point) GetTransform().SetPosition(point->GetPosition());
}

void HumanComponent::Update() {
    StartNeeds();
    UpdateWalkAnimation();
}

void HumanComponent::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    const HumanModel& m = *m_humanModel;
    if (object.CompareTag("SleepBedPoint")) {
        auto* bed = object.GetComponent<RefugeBedComponet>();
        // Only the villager's own bunk, and once per visit.
        if (m.IsSleep && !bunkSequenceStarted && bed && bed == currentRefugeBedComponet.Get()) {
            bunkSequenceStarted = true;
            engine::StartRoutine(*this, BunkSequence(currentRefugeBedComponet));
        }
        return;
    }
    if (object.CompareTag("TakeSoupPoint")) {
        auto* cook = object.GetComponent<DiningHallTakeCookSlot>();
        if (m.IsEat && !isTakeSoup && cook) {
            currentTakeCookSlot = engine::HandleOf(*cook);
            engine::StartRoutine(*this, SoupSequence(currentTakeCookSlot));
        }
        return;
    }
    if (object.CompareTag("DiningHallTableSitPoint")) {
        auto* seat = object.GetComponent<DiningHallTableSlot>();
        DiningHallTableSlot* mine = currentTableSlot.Get();
        // The seat sequence needs the soup in hand.
        if (m.IsEat && isTakeSoup && seat && mine && seat->ID == mine->ID)
            engine::StartRoutine(*this, SeatSequence(currentTableSlot));
        return;
    }
    if (object.CompareTag("HospitalBedSlotPoint")) {
        auto* bed = object.GetComponent<HospitalBedSlot>();
        HospitalBedSlot* mine = currentHospitalBedSlot.Get();
        if (m.IsSick && !isGoToHospitalBed && bed && mine && bed->ID == mine->ID)
            engine::StartRoutine(*this, HospitalSequence(currentHospitalBedSlot));
        return;
    }
    if (object.CompareTag("WaterBuySlot")) {
        auto* tap = object.GetComponent<WaterTakeSlot>();
        if (m.IsBuyWater && tap) {
            engine::StartRoutine(*this, TapSequence(engine::HandleOf(*tap)));
            tap->humanComponent.Reset();
        }
        return;
    }
    if (object.CompareTag("RandomWalkPoint")) {
        auto* point = object.GetComponent<HumanRandomWalkPointComponent>();
        HumanRandomWalkPointComponent* mine = humanRandomWalkPointComponent.Get();
        if (point && mine && !isReceiveTargetWalkPoint && point->GetID() == mine->GetID())
            OnWalkPointReached(*point);
    }
}

void HumanComponent::OnTriggerStay(engine::Collider& other) {
    // A trip to the point the villager already stands in has no entry to report; staying there
    // counts as arriving, so the villager idles and walks on instead of standing for good.
    if (!humanRandomWalkPointComponent || isReceiveTargetWalkPoint) return;
    engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag("RandomWalkPoint")) return;
    auto* point = object.GetComponent<HumanRandomWalkPointComponent>();
    if (point && point == humanRandomWalkPointComponent.Get()) OnWalkPointReached(*point);
}

void HumanComponent::OnEnable() {
    if (hiddenInBunk) OnShownByHut();
}

void HumanComponent::OnDestroy() {
    sickCancellation.Cancel();
    eatCancellation.Cancel();
    walkCancellation.Cancel();
    getSleepCancellation.Cancel();
    buyWaterCancellation.Cancel();
}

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

void HumanComponent::SetAgentEnabled(bool enabled) {
    if (engine::NavAgent* agent = m_navmeshAgent.Get()) agent->SetEnabled(enabled);
}

void HumanComponent::ReparentUnder(engine::Transform* parent) {
    GetTransform().SetParent(parent, true);
}

}  // namespace TRUV
