/*
 * Plays what follows the payment of a pile: a badge with the total over the character, and a burst
 * of copies that flies from the building to them. FinishCollection joins the two, starting the
 * copies on the building and handing the badge routine back to its caller. Both are coroutines
 * with waits inside, so they keep objects by handle and resolve them again after a wait. Manager,
 * character and haptics are looked up at each use and may be absent.
 */
#include "game/buildings/ProductionPile.h"

#include "engine/content/Instantiate.h"
#include "engine/platform/LargeNumber.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/BuildComponent.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/world/PlayerComponent.h"

namespace TRUV {

namespace {

constexpr int FEWEST_COPIES = 15;
constexpr int MOST_COPIES = 24;
constexpr float BADGE_SECONDS = 1.0f;
constexpr float JUMP_SECONDS = 0.35f;
constexpr float FLIGHT_SECONDS = 0.25f;

PlayerComponent* Character() {
    GameManager* manager = GameManager::Registered();
    return manager ? manager->GetPlayerComponent() : nullptr;
}

void LightHaptic() {
    if (const VibrationManager* haptics = VibrationManager::Registered())
        haptics->PlayHaptic(EHapticType::LIGHT_IMPACT);
}

// Zero without a manager or settings. A value below JUMP_SECONDS sends the copies off while their
// jump tween is still running.
float HangSeconds() {
    const GameManager* manager = GameManager::Registered();
    const GameSettings* settings = manager ? manager->GetGameSettings() : nullptr;
    return settings ? settings->ResourceEarnSpeed : 0.0f;
}

}  // namespace

std::string CharacterIcon(engine::Image* (PlayerComponent::*icon)() const) {
    const PlayerComponent* character = Character();
    const engine::Image* image = character ? (character->*icon)() : nullptr;
    return image ? image->GetSprite() : std::string();
}

std::string CharacterWaterIcon() {
    const PlayerComponent* character = Character();
    return character ? character->GetWaterSprite() : std::string();
}

// The sprite is taken by value so that the routine's own frame holds it, whatever happens to the
// caller's string.
engine::Routine ShowCollectedBadge(std::string sprite, float total) {
    PlayerComponent* character = Character();
    if (!character || !character->GetEarnResources()) co_return;
    engine::Handle<engine::GameObject> badge = engine::HandleOf(*character->GetEarnResources());
    if (engine::GameObject* b = badge.Get()) b->SetActive(true);
    if (engine::Image* icon = character->GetEarnResourcesType()) icon->SetSprite(sprite);
    if (engine::Label* count = character->GetEarnResourcesCount())
        count->SetText(engine::FormatLargeNumber(total));
    co_await engine::WaitSeconds(BADGE_SECONDS);
    // The badge may have been destroyed during the wait, so the handle is asked again.
    if (engine::GameObject* b = badge.Get()) b->SetActive(false);
}

engine::Routine SpawnFlyingCopies(engine::TemplateRef copy, engine::Handle<engine::GameObject> spawn) {
    const engine::GameObject* from = spawn.Get();
    if (copy.IsNone() || !from) co_return;
    const engine::Vec3 origin = from->GetTransform().GetPosition();
    // The integer range leaves out its upper end, so Range(15, 25) gives 15 to 24.
    const int n = engine::Random::Range(FEWEST_COPIES, MOST_COPIES + 1);
    std::vector<engine::Handle<engine::GameObject>> copies;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* c = engine::Instantiate(copy, origin, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Each copy lands up to 1.5 away on x and z, and from 1 below to 2 above the spawn point
        // on y. The jump then ends 3.5 higher: with a spawn at y 1, copies start between 0 and 3
        // and hang between 3.5 and 6.5.
        const engine::Vec3 scatter(engine::Random::Range(-1.5f, 1.5f), engine::Random::Range(-1.0f, 2.0f),
                                   engine::Random::Range(-1.5f, 1.5f));
        c->GetTransform().SetPosition(origin + scatter);
        c->GetTransform().SetEulerAngles(engine::Vec3(90.0f, 0.0f, 0.0f));
        copies.push_back(engine::HandleOf(*c));
    }
    for (const auto& handle : copies)
        if (engine::GameObject* c = handle.Get()) {
            engine::Transform& t = c->GetTransform();
            engine::JumpTween(t, t.GetPosition() + engine::Vec3(0.0f, 3.5f, 0.0f), 1.0f, 1, JUMP_SECONDS)
                .SetEase(engine::Ease::IN_OUT_SINE)
                .Play();
        }
    LightHaptic();
    co_await engine::WaitSeconds(HangSeconds());
    LightHaptic();
    if (const PlayerComponent* character = Character()) {
        // Read once, after the hang: the copies fly to where the character stands now and don't
        // follow later steps. Without a character they stay in the air until they are destroyed
        // below.
        const engine::Vec3 target = character->GetTransform().GetPosition();
        for (const auto& handle : copies)
            if (engine::GameObject* c = handle.Get())
                engine::MoveTween(c->GetTransform(), target, FLIGHT_SECONDS)
                    .SetEase(engine::Ease::IN_OUT_SINE)
                    .Play();
    }
    co_await engine::WaitSeconds(FLIGHT_SECONDS);
    LightHaptic();
    for (const auto& handle : copies)
        if (engine::GameObject* c = handle.Get()) c->GetScene().Destroy(c);
}

engine::Routine FinishCollection(BuildComponent& building, const engine::TemplateRef& copy,
                                 const engine::Handle<engine::GameObject>& spawn, std::string sprite,
                                 float total) {
    // SpawnFlyingCopies takes its arguments by value, so the references passed in here need not
    // outlive this call.
    engine::StartRoutine(building, SpawnFlyingCopies(copy, spawn));
    return ShowCollectedBadge(std::move(sprite), total);
}

}  // namespace TRUV
