/*
 * Keeps a free villager moving between random points in a cycle that feeds itself. WalkRoutine
 * picks a point and sends the agent, one of the two trigger callbacks notices the arrival, the
 * villager snaps into place and idles, and StopIdleAnimation then calls Walk for the next round.
 * The cancel slot admits one trip routine at a time, and isReceiveTargetWalkPoint marks the
 * idling, during which arrivals and new trips are ignored. A visit breaks into the cycle by making
 * the villager busy and restarts it through WalkAgain.
 */
#include "game/villagers/HumanWalk.h"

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

HumanWalk::HumanWalk(HumanComponent& owner) : human(owner), walkCancellation(owner) {}

// Sitting at the table lasts 8 seconds; every other type, NONE included, lasts 15.
float HumanComponent::IdleTime(EWalkPointType type) {
    return type == EWalkPointType::CALISMA_MASASINA_OTURMA ? 8.0f : 15.0f;
}

void HumanWalk::Walk() {
    if (walkCancellation.IsSet()) return;
    WalkRoutine();
}

void HumanWalk::WalkAgain() {
    walkCancellation.Cancel();
    // Walk returns at once while the slot is set, so the slot is cleared after the cancel and
    // before the new start.
    walkCancellation.Clear();
    Walk();
}

engine::Task<> HumanWalk::WalkRoutine() {
    engine::SlotRun run = walkCancellation.TryBegin();
    if (!run) co_return;
    if (human.IsBusy() || isReceiveTargetWalkPoint) co_return;
    HumanRandomWalkPointComponent* point = nullptr;
    // Asks again every second until the level offers a point; a missing level counts as having
    // none. The wait comes first, so even an immediate success sets out after one second.
    while (!point) {
        co_await engine::WaitSeconds(1.0f, run.Token());
        // A need that fired during the wait keeps its visit's destination.
        if (human.IsBusy() || isReceiveTargetWalkPoint) co_return;
        LevelComponent* level = human.Level();
        point = level ? level->GetRandomWalkPoint() : nullptr;
    }
    humanRandomWalkPointComponent = engine::HandleOf(*point);
    if (engine::NavAgent* agent = human.GetAgent())
        agent->SetDestination(point->GetTransform().GetPosition());
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM, true);
    // Holds the slot for five seconds after departure, so a call to Walk in that time starts no
    // second trip. The shortest idle, 8 + 2 = 10 seconds, outlasts it.
    co_await engine::WaitSeconds(5.0f, run.Token());
}

void HumanWalk::OnPointEntered(HumanRandomWalkPointComponent& point) {
    HumanRandomWalkPointComponent* mine = humanRandomWalkPointComponent.Get();
    // Walking through another point's trigger on the way must not end the trip, so the IDs have to
    // match.
    if (!mine || isReceiveTargetWalkPoint || point.GetID() != mine->GetID()) return;
    isReceiveTargetWalkPoint = true;
    ChangeAnimationByWalkPointType(point.GetWalkPointType());
}

void HumanWalk::OnTriggerStay(engine::GameObject& object) {
    if (!humanRandomWalkPointComponent || isReceiveTargetWalkPoint) return;
    if (!object.CompareTag("RandomWalkPoint")) return;
    auto* point = object.GetComponent<HumanRandomWalkPointComponent>();
    if (!point || point != humanRandomWalkPointComponent.Get()) return;
    isReceiveTargetWalkPoint = true;
    ChangeAnimationByWalkPointType(point->GetWalkPointType());
}

void HumanWalk::ChangeAnimationByWalkPointType(EWalkPointType type) {
    if (HumanRandomWalkPointComponent* point = humanRandomWalkPointComponent.Get()) {
        engine::Transform& from = point->GetTransform();
        // Becoming a sibling of the point first makes the copied local position and rotation land
        // exactly on it.
        human.ReparentUnder(from.GetParent());
        human.GetTransform().SetLocalPosition(from.GetLocalPosition());
        human.GetTransform().SetLocalRotation(from.GetLocalRotation());
    }
    // A type that is neither NONE nor known to IdleParameter changes no animation, but the idle
    // time still runs and the next trip follows.
    if (type == EWalkPointType::NONE) {
        human.SetBool(CommonTypes::HUMAN_RUN_ANIM, false);
    } else if (const char* parameter = IdleParameter(type)) {
        human.SetBool(parameter, true);
    }
    engine::StartRoutine(human, StopIdleAnimation(type));
}

engine::Routine HumanWalk::StopIdleAnimation(EWalkPointType type) {
    co_await engine::WaitSeconds(HumanComponent::IdleTime(type));
    if (const char* parameter = IdleParameter(type)) human.SetBool(parameter, false);
    humanRandomWalkPointComponent.Reset();
    // Cleared before Walk, because WalkRoutine ends at once while the mark is set. For NONE the
    // next destination comes at the earliest after 15 + 2 + 1 = 18 seconds, the last second being
    // WalkRoutine's own wait.
    isReceiveTargetWalkPoint = false;
    co_await engine::WaitSeconds(2.0f);
    Walk();
}

void HumanWalk::UpdateWalkAnimation() {
    engine::NavAgent* agent = human.GetAgent();
    // Visits and idling set the same animation parameter themselves, so it is left alone then, and
    // also while the agent is off.
    if (!agent || !agent->IsEnabled() || human.IsBusy() || isReceiveTargetWalkPoint) return;
    // Equal distances count as walking.
    human.SetBool(CommonTypes::HUMAN_RUN_ANIM,
                  !(agent->GetRemainingDistance() < agent->GetStoppingDistance()));
}

}  // namespace TRUV
