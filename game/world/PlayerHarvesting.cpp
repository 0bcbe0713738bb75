// The character's hand work: harvest contacts, strikes, pop-ups and snow melting.
#include "game/world/PlayerComponent.h"

#include "engine/anim/Animator.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/CoalMineComponent.h"
#include "game/buildings/IronFactoryComponent.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/CommonTypes.h"
#include "game/core/DataService.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/world/LevelComponent.h"
#include "game/world/PerLevel.h"
#include "game/world/ShowResourcesItem.h"
#include "game/world/WorkSlot.h"
#include "game/world/WorldHooks.h"

#include <charconv>

namespace TRUV {

namespace {

const LevelComponent* TheLevel() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetLevelComponent() : nullptr;
}

Player* ThePlayer() {
    GameManager* manager = GameManager::Registered();
    return manager ? manager->GetPlayer() : nullptr;
}

// The first building of a kind, when it has its record.
template <class B>
const B* FirstOf(const std::vector<engine::Handle<B>>& list) {
    if (list.empty()) return nullptr;
    const B* building = list.front().Get();
    return building && building->HasRecord() ? building : nullptr;
}

void LightHaptic() {
    if (VibrationManager* haptics = VibrationManager::Registered())
        haptics->PlayHaptic(EHapticType::LIGHT_IMPACT);
}

// The shortest decimal text that reads back as the same float ("3", "1.5").
std::string ShortestText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

float PlayerComponent::WoodPerStrike() const {
    const LevelComponent* level = TheLevel();
    const WoodFactoryComponent* factory = level ? FirstOf(level->m_allWoodFactoryComponents) : nullptr;
    if (!factory) return 0.0f;
    const WoodFactoryModel& record = factory->GetWoodFactoryModel();
    return PerLevel(record.EarnWoodMultiplierForPlayer, record.Level);
}

float PlayerComponent::IronPerStrike() const {
    const LevelComponent* level = TheLevel();
    const IronFactoryComponent* mine = level ? FirstOf(level->m_allIronFactoryComponents) : nullptr;
    if (!mine) return 0.0f;
    const IronFactoryModel& record = mine->GetIronFactoryModel();
    return PerLevel(record.EarnWoodMultiplierForPlayer, record.Level);
}

float PlayerComponent::CoalPerStrike() const {
    const LevelComponent* level = TheLevel();
    const CoalMineComponent* mine = level ? FirstOf(level->m_allCoalMineComponents) : nullptr;
    if (!mine) return 0.0f;
    const CoalMineModel& record = mine->GetCoalMineModel();
    return PerLevel(record.EarnWoodMultiplierForPlayer, record.Level);
}

int PlayerComponent::WaterPerGrant() const {
    const LevelComponent* level = TheLevel();
    if (!level) return 0;
    for (const auto& tank : level->m_allWaterTankComponents) {
        const WaterTankComponent* t = tank.Get();
        if (!t || !t->HasRecord() || !t->GetWaterTankModel().IsSold) continue;
        const WaterTankModel& record = t->GetWaterTankModel();
        return PerLevel(record.EarnWaterCountPerLevel, record.Level);
    }
    return 0;
}

void PlayerComponent::HarvestContact(WorkSlot& node, HarvestKind kind) {
    const char* animatorBool = kind == HarvestKind::WOOD   ? CommonTypes::PLAYER_WOOD_CUTTING_ANIM
                               : kind == HarvestKind::IRON ? CommonTypes::PLAYER_IRON_CUTTING_ANIM
                                                           : CommonTypes::PLAYER_COAL_CUTTING_ANIM;
    if (engine::GameObject* tool = kind == HarvestKind::WOOD ? m_baltaObject.Get() : m_kazmaObject.Get())
        tool->SetActive(true);
    if (node.isDone) {
        if (!isRunning) SetBool(animatorBool, false);
        return;
    }
    // The character only works while it stands still.
    if (isRunning) return;
    activeWorkSlot = engine::HandleOf(node);
    switch (kind) {
        case HarvestKind::WOOD:
            WoodCutting();
            break;
        case HarvestKind::IRON:
            IronDigging();
            break;
        case HarvestKind::COAL: {
            CoalMining();
            Player* player = ThePlayer();
            if (player && !player->ChoppingCoal) {
                player->ChoppingCoal = true;
                DataService::Save(player->GetDataKey(), *player);
                CallHook(World().coalChopText);
                CallHook(World().clickResourceStart);
            }
            break;
        }
    }
}

namespace {

void StartWork(engine::Animator* animator, const char* animatorBool, const CampFireModel* campFire) {
    if (!animator) return;
    animator->SetBool(animatorBool, true);
    // A pace of zero would stop the clips, and with them every strike: a short table keeps 1.
    const float pace = campFire ? PerLevel(campFire->ResourceSpeedPerUpgrade, campFire->Level, 1.0f) : 1.0f;
    animator->SetFloat(CommonTypes::PLAYER_WOOD_CUTTING_ATTACK_SPEED_ANIM, pace);
}

}  // namespace

void PlayerComponent::WoodCutting() {
    StartWork(m_animator.Get(), CommonTypes::PLAYER_WOOD_CUTTING_ANIM, CampFireRecord());
}

void PlayerComponent::IronDigging() {
    StartWork(m_animator.Get(), CommonTypes::PLAYER_IRON_CUTTING_ANIM, CampFireRecord());
}

void PlayerComponent::CoalMining() {
    StartWork(m_animator.Get(), CommonTypes::PLAYER_COAL_CUTTING_ANIM, CampFireRecord());
}

void PlayerComponent::EarnWood() {
    WorkSlot* node = activeWorkSlot.Get();
    if (!node || node->isDone) return;
    // Paid whether or not the node took the hit.
    node->TakeDamage();
    ShowEarnedResources();
    const float amount = WoodPerStrike();
    Player* player = ThePlayer();
    if (player) player->IncreaseWood(amount);
    LightHaptic();
    if (player && !player->Collect100Wood) CallHook(World().updateCollect100WoodsText, amount);
}

void PlayerComponent::EarnIron() {
    // A finished rock still pays.
    WorkSlot* node = activeWorkSlot.Get();
    if (!node) return;
    node->TakeDamageIronAndCoal();
    ShowEarnedResourcesIron();
    LightHaptic();
    if (Player* player = ThePlayer()) player->IncreaseIron(IronPerStrike());
}

void PlayerComponent::EarnMine() {
    WorkSlot* node = activeWorkSlot.Get();
    if (!node) return;
    node->TakeDamageIronAndCoal();
    ShowEarnedResourcesCoal();
    LightHaptic();
    if (Player* player = ThePlayer()) player->IncreaseCoalMine(CoalPerStrike());
}

void PlayerComponent::ShowEarnedResources() {
    ShowPopUp(m_odunPNG.Get(), WoodPerStrike());
}

void PlayerComponent::ShowEarnedResourcesIron() {
    ShowPopUp(m_ironPNG.Get(), IronPerStrike());
}

void PlayerComponent::ShowEarnedResourcesCoal() {
    ShowPopUp(m_coalPNG.Get(), CoalPerStrike());
}

void PlayerComponent::ShowPopUp(const engine::Image* icon, float amount) {
    engine::GameObject* canvas = m_canvas.Get();
    if (m_earnedResourceItem.IsNone() || !canvas) return;
    ShowResourcesItem* item = engine::Instantiate(m_earnedResourceItem, &canvas->GetTransform());
    if (!item) return;
    if (engine::Image* image = item->ResourceIcon.Get(); image && icon) image->SetSprite(icon->GetSprite());
    if (engine::Label* label = item->ResourceCount.Get()) label->SetText(ShortestText(amount));
    engine::Handle<engine::GameObject> popUp = engine::HandleOf(item->GetGameObject());
    engine::LocalMoveTween(item->GetTransform(), engine::Vec3(0.0f, 0.5f, 0.0f), 1.0f)
        .SetEase(engine::Ease::IN_OUT_SINE)
        .OnComplete([popUp] {
            if (engine::GameObject* p = popUp.Get()) p->GetScene().Destroy(p);
        })
        .Play();
}

engine::Task<> PlayerComponent::EarnSnow() {
    engine::SlotRun run = earnSnowCancellation.TryBegin();
    if (!run) co_return;
    co_await engine::WaitSeconds(1.0f, run.Token());
    // No sold tank: nothing is paid, and the next step in the snow starts over.
    const int water = WaterPerGrant();
    if (water == 0) co_return;
    if (Player* player = ThePlayer()) player->IncreaseWater(static_cast<float>(water));
}

}  // namespace TRUV
