/*
 * Pays out the tutorial's free wood piles and plays the flying logs that go with them. Each
 * collection checks the player's flag, hides the pile, starts the effect, and then sets the flag
 * and grants the wood in one call. The effect is purely visual: the amount does not depend on how
 * many logs fly or whether they arrive. Start and ShowDiningHallWoods read the same flags to
 * decide whether a pile is visible.
 */
#include "game/buildings/WoodStackArea.h"

#include "engine/content/Instantiate.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/world/PlayerComponent.h"
#include "game/world/WorldHooks.h"

namespace TRUV {

namespace {

// Does nothing when no VibrationManager is registered, so the effect can call it freely.
void LightHaptic() {
    if (VibrationManager* haptics = VibrationManager::Registered())
        haptics->PlayHaptic(EHapticType::LIGHT_IMPACT);
}

}  // namespace

void WoodStackArea::VisitFields(engine::FieldVisitor& v) {
    v.Field("WoodFactoryComponent", WoodFactoryComponent);
    v.Field("IsTutorialWoods", IsTutorialWoods);
    v.Field("IsDiningHallWoods", IsDiningHallWoods);
    v.Field("m_woods", m_woods);
    v.Field("m_woodsParent", m_woodsParent);
    v.Field("m_collect100WoodsParents", m_collect100WoodsParents);
    v.Field("m_spawnWoodPos", m_spawnWoodPos);
    v.Field("m_woodObject", m_woodObject);
}

void WoodStackArea::Start() {
    const Player* player = ThePlayer();
    if (IsDiningHallWoods) {
        // An unset hook counts as "not asked", so the pile stays hidden until ShowDiningHallWoods
        // is called.
        const bool asked = World().diningHallWoodsAsked && World().diningHallWoodsAsked();
        // Writes either state, so a parent left active in the scene is also switched off. The
        // branch for other piles below only switches on.
        if (engine::GameObject* parent = m_woodsParent.Get())
            parent->SetActive(asked && player && !player->DiningHallCollectWoods);
        return;
    }
    if (player && !player->CollectWood)
        if (engine::GameObject* parent = m_woodsParent.Get()) parent->SetActive(true);
}

// Start decides only once, so a step that begins later has to call this to make the pile appear. A
// collected pile stays hidden.
void WoodStackArea::ShowDiningHallWoods() {
    const Player* player = ThePlayer();
    if (!player || player->DiningHallCollectWoods) return;
    if (engine::GameObject* parent = m_woodsParent.Get()) parent->SetActive(true);
}

void WoodStackArea::HideLogs() {
    auto anyOpen = [this] {
        for (const auto& log : m_woods)
            if (log && log->IsOpen) return true;
        return false;
    };
    for (size_t i = 0; i < m_woods.size(); ++i) {
        // Stops as soon as no log is open. With logs 0 and 1 open out of ten, log 0 is closed, log
        // 1 is closed, and the check after it returns, leaving the other eight untouched.
        if (!anyOpen()) return;
        if (WoodComponent* log = m_woods[i].Get()) {
            log->GetGameObject().SetActive(false);
            // IsOpen is cleared together with the object's visibility. If it stayed true, anyOpen
            // would keep reporting a log that is already hidden.
            log->IsOpen = false;
        }
        if (!anyOpen()) return;
    }
}

void WoodStackArea::CollectWoodFromWoodsStackArea() {
    Player* player = ThePlayer();
    // The flag is the once-per-game guard: it is set in the grant below, so entering the zone
    // again ends here.
    if (!player || player->CollectWood) return;
    CallHook(World().deactivateLine);
    HideLogs();
    // The routine belongs to this pile and the grant does not wait for it. If the template or
    // spawn point is missing, the effect ends at once and the wood is still paid.
    engine::StartRoutine(*this, SpawnWoods());
    player->SetTutorialFlagAndGrantWood(&Player::CollectWood, TUTORIAL_WOOD);
    engine::Log::Info("grant: " + std::to_string(static_cast<int>(TUTORIAL_WOOD)) +
                      " wood from the first-wood pile");
    CallHook(World().collectTheWoodCompleteText);
    CallHook(World().buildCampFireText);
}

void WoodStackArea::CollectDiningHallWoodFromWoodsStackArea() {
    Player* player = ThePlayer();
    if (!player || player->DiningHallCollectWoods) return;
    // Hidden, the pile is not there to take: its wood belongs to a later step of the tutorial.
    const engine::GameObject* parent = m_woodsParent.Get();
    // ActiveSelf reads the parent's own switch, the one Start and ShowDiningHallWoods set, not the
    // state of objects above it.
    if (!parent || !parent->ActiveSelf()) return;
    CallHook(World().deactivateLine);
    HideLogs();
    engine::StartRoutine(*this, SpawnWoods());
    player->SetTutorialFlagAndGrantWood(&Player::DiningHallCollectWoods, DINING_HALL_WOOD);
    engine::Log::Info("grant: " + std::to_string(static_cast<int>(DINING_HALL_WOOD)) +
                      " wood from the dining hall's pile");
    CallHook(World().collectTheWoodCompleteText);
    CallHook(World().collectDiningHallWoodsCompleteText);
}

engine::Routine WoodStackArea::SpawnWoods() {
    engine::GameObject* spawn = m_spawnWoodPos.Get();
    if (m_woodObject.IsNone() || !spawn) co_return;
    const engine::Vec3 p = spawn->GetTransform().GetPosition();
    // The number of flying logs is random and has no link to the payment: 600 wood may be shown by
    // fewer than thirty logs.
    const int count = engine::Random::Range(15, 25);
    std::vector<engine::Handle<engine::GameObject>> logs;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* log = engine::Instantiate(m_woodObject, p, engine::QuatIdentity());
        // Scatters the logs around the spawn point, reaching higher above it than below. For p =
        // (10, 0, 5), x lies in 8.5 to 11.5, y in -1 to 2 and z in 3.5 to 6.5.
        log->GetTransform().SetPosition({engine::Random::Range(p.x - 1.5f, p.x + 1.5f),
                                         engine::Random::Range(p.y - 1.0f, p.y + 2.0f),
                                         engine::Random::Range(p.z - 1.5f, p.z + 1.5f)});
        log->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        logs.push_back(engine::HandleOf(*log));
    }
    // No null check is needed in this loop because the routine has not been suspended since the
    // logs were made. The loops after a wait check each handle, as a log may have been destroyed
    // meanwhile.
    for (const auto& log : logs) {
        engine::Transform& t = log->GetTransform();
        engine::JumpTween(t, t.GetPosition() + engine::Vec3(0.0f, 3.5f, 0.0f), 1.0f, 1, 0.35f)
            .SetEase(engine::Ease::IN_OUT_SINE)
            .Play();
    }
    LightHaptic();
    const GameManager* manager = GameManager::Registered();
    const GameSettings* settings = manager ? manager->GetGameSettings() : nullptr;
    // Without settings the wait is zero seconds.
    co_await engine::WaitSeconds(settings ? settings->ResourceEarnSpeed : 0.0f);
    const PlayerComponent* character = manager ? manager->GetPlayerComponent() : nullptr;
    // The character's position is read after the wait, so the logs head for where it stands now,
    // not where it was when the pile was taken. They share this one point and do not follow later
    // movement. Without a character they fall back to the spawn point.
    const engine::Vec3 target = character ? character->GetTransform().GetPosition() : p;
    for (const auto& log : logs)
        if (engine::GameObject* l = log.Get())
            engine::MoveTween(l->GetTransform(), target, 0.25f).SetEase(engine::Ease::IN_OUT_SINE).Play();
    LightHaptic();
    // Equals the duration of the move above and has to stay in step with it: a shorter wait would
    // remove the logs in mid-flight, a longer one would leave them hanging at the target.
    co_await engine::WaitSeconds(0.25f);
    LightHaptic();
    // These copies were created by this routine, so it also destroys them. Stopping it earlier
    // would leave them in the scene.
    for (const auto& log : logs)
        if (engine::GameObject* l = log.Get()) l->GetScene().Destroy(l);
}

}  // namespace TRUV
