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
#include "game/core/BuildingModels.h"
#include "game/core/CommonTypes.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/world/HarvestNode.h"
#include "game/world/PerLevel.h"
#include "game/world/ShowResourcesItem.h"
#include "game/world/WorldHooks.h"

#include <charconv>

namespace TRUV {

namespace {

// The manager is looked up at each call, and a null answer only means that the strike goes without
// a vibration.
void LightHaptic() {
    if (VibrationManager* haptics = VibrationManager::Registered())
        haptics->PlayHaptic(EHapticType::LIGHT_IMPACT);
}

// The shortest decimal text that reads back as the same float ("3", "1.5").
std::string ShortestText(float value) {
    // The shortest form of a float fits well within 32 characters, so the conversion has room for
    // every value and its error code is not read. to_chars writes no terminating zero, which is
    // why the string is built from the start and end pointers.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

// One row holds what differs between the kinds of hand work, so the methods below share one path.
// Tool, icon and pay are member pointers: the static table holds no object of its own, and each
// use applies them to the current component, player or hook set.
struct PlayerComponent::HarvestRow {
    const char* tag;
    const char* animatorBool;
    engine::Handle<engine::GameObject> PlayerComponent::*tool;
    engine::Handle<engine::Image> PlayerComponent::*icon;
    void (Player::*pay)(float amount);
    // The buildings answer the hand's earnings per strike.
    Hook<float()> WorldHooks::*perStrike;
};

// The kind's numeric value is the index, unchecked, so a new HarvestKind needs its row at the same
// position. Iron and coal share the tool object m_kazmaObject and differ in their animator bool;
// stopping either one hides that same tool.
const PlayerComponent::HarvestRow& PlayerComponent::RowOf(HarvestKind kind) {
    // In the order of HarvestKind.
    static const HarvestRow ROWS[] = {
        {CommonTypes::WOOD_TAG, CommonTypes::PLAYER_WOOD_CUTTING_ANIM, &PlayerComponent::m_baltaObject,
         &PlayerComponent::m_odunPNG, &Player::IncreaseWood, &WorldHooks::woodPerStrike},
        {CommonTypes::IRON_TAG, CommonTypes::PLAYER_IRON_CUTTING_ANIM, &PlayerComponent::m_kazmaObject,
         &PlayerComponent::m_ironPNG, &Player::IncreaseIron, &WorldHooks::ironPerStrike},
        {CommonTypes::COAL_TAG, CommonTypes::PLAYER_COAL_CUTTING_ANIM, &PlayerComponent::m_kazmaObject,
         &PlayerComponent::m_coalPNG, &Player::IncreaseCoalMine, &WorldHooks::coalPerStrike},
    };
    return ROWS[static_cast<size_t>(kind)];
}

// Compares the object's tag with each row in turn; nullopt tells the caller that the object is
// nothing to harvest.
std::optional<PlayerComponent::HarvestKind> PlayerComponent::HarvestKindOf(const engine::GameObject& object) {
    for (HarvestKind kind : {HarvestKind::WOOD, HarvestKind::IRON, HarvestKind::COAL})
        if (object.CompareTag(RowOf(kind).tag)) return kind;
    return std::nullopt;
}

// The hook is tested here because a number is needed even when no building subsystem has filled
// it. The pop-up and the payment both read this, so they draw on the same source.
float PlayerComponent::PerStrike(HarvestKind kind) const {
    const Hook<float()>& perStrike = World().*RowOf(kind).perStrike;
    return perStrike ? perStrike() : 0.0f;
}

// A missing hook and an unsold tank both give 0, and EarnSnow treats them alike.
int PlayerComponent::WaterPerGrant() const {
    return World().waterPerGrant ? World().waterPerGrant() : 0;
}

// The tool comes into view on every contact, even while the character runs or the node is done.
// After that a done node only stops the work clip, and only if the character stands still; a node
// with work left becomes the active one and starts the clip.
void PlayerComponent::HarvestContact(HarvestNode& node, HarvestKind kind) {
    const HarvestRow& row = RowOf(kind);
    if (engine::GameObject* tool = (this->*row.tool).Get()) tool->SetActive(true);
    if (node.IsDone()) {
        if (!isRunning) SetBool(row.animatorBool, false);
        return;
    }
    // The character only works while it stands still.
    if (isRunning) return;
    // Strike finds its target through this handle alone, so it is set before the clip that goes
    // with the strikes is started.
    activeWorkSlot = engine::HandleOf(node);
    StartHarvest(kind);
    if (kind != HarvestKind::COAL) return;
    Player* player = ThePlayer();
    // Only coal gets this far, and the two tutorial hooks run only when SetTutorialFlag answers
    // true.
    if (player && player->SetTutorialFlag(&Player::ChoppingCoal)) {
        CallHook(World().coalChopText);
        CallHook(World().clickResourceStart);
    }
}

// Sets the clip's bool and pace only. The tool and the active node are HarvestContact's part, so a
// direct call changes neither.
void PlayerComponent::StartHarvest(HarvestKind kind) {
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    animator->SetBool(RowOf(kind).animatorBool, true);
    // A pace of zero would stop the clips, and with them every strike: a short table keeps 1.
    const CampFireModel* campFire = CampFireRecord();
    // Without a campfire record the pace is also 1. All three kinds share this one speed
    // parameter, though its name speaks of wood.
    const float pace = campFire ? PerLevel(campFire->ResourceSpeedPerUpgrade, campFire->Level, 1.0f) : 1.0f;
    animator->SetFloat(CommonTypes::PLAYER_WOOD_CUTTING_ATTACK_SPEED_ANIM, pace);
}

// Undoes the clip and the tool but leaves activeWorkSlot as it was; the next contact with a
// workable node overwrites it.
void PlayerComponent::StopHarvest(HarvestKind kind) {
    const HarvestRow& row = RowOf(kind);
    SetBool(row.animatorBool, false);
    if (engine::GameObject* tool = (this->*row.tool).Get()) tool->SetActive(false);
}

// One hit in a fixed order: damage, pop-up, payment, vibration, then the wood hint. The kind comes
// from the caller and is not checked against the node.
void PlayerComponent::Strike(HarvestKind kind) {
    // The handle gives null when no node was set or the node is gone, and then the strike does
    // nothing at all.
    HarvestNode* node = activeWorkSlot.Get();
    if (!node) return;
    const bool tree = kind == HarvestKind::WOOD;
    // A felled tree pays nothing more; a finished rock still pays. Either pays whether or not the
    // node took the hit.
    if (tree && node->IsDone()) return;
    if (tree)
        node->TakeDamage();
    else
        node->TakeDamageIronAndCoal();
    ShowEarned(kind);
    const float amount = PerStrike(kind);
    Player* player = ThePlayer();
    if (player) (player->*RowOf(kind).pay)(amount);
    LightHaptic();
    // The hint gets the amount of this strike, not the player's total, and is skipped once
    // Collect100Wood is set.
    if (tree && player && !player->Collect100Wood) CallHook(World().updateCollect100WoodsText, amount);
}

void PlayerComponent::WoodCutting() {
    StartHarvest(HarvestKind::WOOD);
}

void PlayerComponent::IronDigging() {
    StartHarvest(HarvestKind::IRON);
}

void PlayerComponent::CoalMining() {
    StartHarvest(HarvestKind::COAL);
}

void PlayerComponent::EarnWood() {
    Strike(HarvestKind::WOOD);
}

void PlayerComponent::EarnIron() {
    Strike(HarvestKind::IRON);
}

void PlayerComponent::EarnMine() {
    Strike(HarvestKind::COAL);
}

// Shows the pop-up alone; unlike EarnWood it neither damages a node nor pays.
void PlayerComponent::ShowEarnedResources() {
    ShowEarned(HarvestKind::WOOD);
}

void PlayerComponent::ShowEarnedResourcesIron() {
    ShowEarned(HarvestKind::IRON);
}

void PlayerComponent::ShowEarnedResourcesCoal() {
    ShowEarned(HarvestKind::COAL);
}

// Without the item to copy or the canvas to hold it there is no pop-up, and Strike still pays. A
// missing icon is milder: the new item keeps the sprite it came with.
void PlayerComponent::ShowEarned(HarvestKind kind) {
    const engine::Image* icon = (this->*RowOf(kind).icon).Get();
    engine::GameObject* canvas = m_canvas.Get();
    if (m_earnedResourceItem.IsNone() || !canvas) return;
    ShowResourcesItem* item = engine::Instantiate(m_earnedResourceItem, &canvas->GetTransform());
    if (!item) return;
    if (engine::Image* image = item->ResourceIcon.Get(); image && icon) image->SetSprite(icon->GetSprite());
    if (engine::Label* label = item->ResourceCount.Get()) label->SetText(ShortestText(PerStrike(kind)));
    // The callback runs a second later, when the item may already be gone with its scene. It
    // therefore captures a handle and looks the object up again instead of keeping a raw pointer.
    engine::Handle<engine::GameObject> popUp = engine::HandleOf(item->GetGameObject());
    engine::LocalMoveTween(item->GetTransform(), engine::Vec3(0.0f, 0.5f, 0.0f), 1.0f)
        .SetEase(engine::Ease::IN_OUT_SINE)
        .OnComplete([popUp] {
            if (engine::GameObject* p = popUp.Get()) p->GetScene().Destroy(p);
        })
        .Play();
}

// The slot admits one run at a time: a call made while another is waiting ends at once, so several
// calls within that second bring one grant. The amount is read after the wait, so a tank sold
// during it already counts.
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
