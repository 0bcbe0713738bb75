// Wandering between the level's open walk points and idling at the one reached.

#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/CommonTypes.h"
#include "game/villagers/HumanComponent.h"
#include "game/world/HumanRandomWalkPointComponent.h"

namespace TRUV {
namespace {

// What the idle parameter of a walk point's type is; none for NONE and unknown types.
const char* IdleParameter(EWalkPointType type) {
    switch (type) {
        case EWalkPointType::RAFTAN_KITAP_SECME:
            return CommonTypes::LOOKING_BOOK;
        case EWalkPointType::CALISMA_MASASINA_OTURMA:
            return CommonTypes::SITTING_TABLE;
        case EWalkPointType::EL_YIKAMA:
            return CommonTypes::HAND_WASHING;
        default:
            return nullptr;
    }
}

}  // namespace

float HumanComponent::IdleTime(EWalkPointType type) {
    return type == EWalkPointType::CALISMA_MASASINA_OTURMA ? 8.0f : 15.0f;
}

void HumanComponent::Walk() {
    if (walkCancellation.IsSet()) return;
    WalkRoutine();
}

void HumanComponent::WalkAgain() {
    walkCancellation.Cancel();
    walkCancellation.Clear();
    Walk();
}

engine::Task<> HumanComponent::WalkRoutine() {
    engine::SlotRun run = walkCancellation.TryBegin();
    if (!run) co_return;
    if (IsBusy() || isReceiveTargetWalkPoint) co_return;
    HumanRandomWalkPointComponent* point = nullptr;
    while (!point) {
        co_await engine::WaitSeconds(1.0f, run.Token());
        // A need that fired during the wait keeps its visit's destination.
        if (IsBusy() || isReceiveTargetWalkPoint) co_return;
        LevelComponent* level = Level();
        point = level ? level->GetRandomWalkPoint() : nullptr;
    }
    humanRandomWalkPointComponent = engine::HandleOf(*point);
    if (engine::NavAgent* agent = m_navmeshAgent.Get())
        agent->SetDestination(point->GetTransform().GetPosition());
    SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    co_await engine::WaitSeconds(5.0f, run.Token());
}

void HumanComponent::OnWalkPointReached(HumanRandomWalkPointComponent& point) {
    isReceiveTargetWalkPoint = true;
    ChangeAnimationByWalkPointType(point.GetWalkPointType());
}

void HumanComponent::ChangeAnimationByWalkPointType(EWalkPointType type) {
    HumanRandomWalkPointComponent* point = humanRandomWalkPointComponent.Get();
    if (point) {
        engine::Transform& from = point->GetTransform();
        ReparentUnder(from.GetParent());
        GetTransform().SetLocalPosition(from.GetLocalPosition());
        GetTransform().SetLocalRotation(from.GetLocalRotation());
    }
    if (type == EWalkPointType::NONE) {
        SetBool(CommonTypes::HUMAN_RUN_ANIM, false);
    } else if (const char* parameter = IdleParameter(type)) {
        SetBool(parameter, true);
    }
    engine::StartRoutine(*this, StopIdleAnimation(type));
}

engine::Routine HumanComponent::StopIdleAnimation(EWalkPointType type) {
    co_await engine::WaitSeconds(IdleTime(type));
    if (const char* parameter = IdleParameter(type)) SetBool(parameter, false);
    humanRandomWalkPointComponent.Reset();
    isReceiveTargetWalkPoint = false;
    co_await engine::WaitSeconds(2.0f);
    Walk();
}

void HumanComponent::UpdateWalkAnimation() {
    engine::NavAgent* agent = m_navmeshAgent.Get();
    if (!agent || !agent->IsEnabled() || IsBusy() || isReceiveTargetWalkPoint) return;
    // Equal distances count as walking.
    SetBool(CommonTypes::HUMAN_RUN_ANIM, !(agent->GetRemainingDistance() < agent->GetStoppingDistance()));
}

}  // namespace TRUV
