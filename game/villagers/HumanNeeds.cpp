#include "game/villagers/HumanNeeds.h"

#include "engine/platform/Random.h"
#include "engine/time/Wait.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "game/villagers/HumanNeedTable.h"

namespace TRUV {

HumanNeeds::HumanNeeds(HumanComponent& owner)
    : human(owner),
      sickCancellation(owner),
      eatCancellation(owner),
      getSleepCancellation(owner),
      buyWaterCancellation(owner) {}

void HumanNeeds::Start() {
    GameManager* manager = GameManager::Registered();
    const Player* player = manager ? manager->GetPlayer() : nullptr;
    const LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    for (const HumanNeedRow& row : HumanNeedRows())
        if (!(this->*row.mark).IsSet() && row.guard(player, level)) Routine(row.need);
}

void HumanNeeds::Run(HumanNeed need) {
    Routine(need);
}

bool HumanNeeds::IsRunning(HumanNeed need) const {
    return (this->*HumanNeedRowOf(need).mark).IsSet();
}

void HumanNeeds::Cancel(HumanNeed need) {
    (this->*HumanNeedRowOf(need).mark).Cancel();
}

engine::Task<> HumanNeeds::Routine(HumanNeed need) {
    const HumanNeedRow& row = HumanNeedRowOf(need);
    engine::SlotRun run = (this->*row.mark).TryBegin();
    if (!run) co_return;
    GameManager* manager = GameManager::Registered();
    const GameSettings* settings = manager ? manager->GetGameSettings() : nullptr;
    if (!settings) co_return;
    const float delay = settings->*row.delay;
    for (;;) {
        if (human.IsBusy()) co_return;
        if (row.holdsOff && row.holdsOff(human.Level())) co_return;
        co_await engine::WaitSeconds(delay, run.Token());
        // A visit that began during the wait keeps this need for the next round: one visit at a
        // time.
        if (human.IsBusy()) co_return;
        if (HumanComponent::NeedFires(human.*row.chance, engine::Random::Range(0, 100))) break;
    }
    HumanModel& record = *human.GetHumanModel();
    record.*row.flag = true;
    human.SaveData();
    (human.*row.search)();
}

void HumanNeeds::GiveUp(HumanNeed need) {
    HumanModel& record = *human.GetHumanModel();
    record.*HumanNeedRowOf(need).flag = false;
    human.SaveData();
    human.walk.WalkAgain();
}

}  // namespace TRUV
