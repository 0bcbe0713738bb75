/*
 * Starts the main scene in two stages: Awake checks that the settings lead to a level with a
 * template, then Start opens the data and builds the world. InitializeWorld builds it in one call,
 * while the loading bar advances separately as a coroutine. The player record loaded there is the
 * state that the villager, currency and development-key methods change. Subsystems above the core
 * are reached through hooks that are tested before each call.
 */
#include "game/core/GameManager.h"

#include "engine/Time.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PublisherNotices.h"
#include "engine/platform/Random.h"
#include "engine/time/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/CameraManager.h"
#include "game/core/CommonTypes.h"
#include "game/core/Counter.h"
#include "game/core/DataService.h"
#include "game/core/DevKeys.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameHooks.h"
#include "game/core/LevelService.h"

#include <cstdio>

namespace TRUV {

void GameManager::VisitFields(engine::FieldVisitor& v) {
    Singleton::VisitFields(v);
    v.Field("m_gameSettings", m_gameSettings);
    v.Field("m_playerComponent", m_playerComponent);
    v.Field("m_loadingScreen", m_loadingScreen);
    v.Field("m_loadingImage", m_loadingImage);
}

// Reports nothing when the field is empty or the lookup hook is not installed, as the check needs
// both.
void GameManager::Validate(const engine::ContentReport& report) const {
    engine::GameObject* character = m_playerComponent.Get();
    if (!character || !Hooks().findPlayerComponent) return;
    report.Require(!Hooks().findPlayerComponent(*character).IsNone(),
                   "field \"GameManager.m_playerComponent\": object \"" + character->GetName() +
                       "\" has no PlayerComponent");
}

void GameManager::Awake() {
    Singleton::Awake();
    if (engine::GameObject* character = m_playerComponent.Get(); character && Hooks().findPlayerComponent)
        playerComponent = Hooks().findPlayerComponent(*character);
    // Only the registered manager goes on to check the settings.
    if (Registered() != this) return;
    // Content that cannot start the world stops the program here, before the other managers
    // wake and before anything reaches the data folder.
    const GameSettings* settings = GetGameSettings();
    const std::string file = engine::ContentLabel(m_gameSettings.Path());
    if (!settings)
        throw engine::ContentError("scene", GetGameObject().GetName(),
                                   "field \"m_gameSettings\" names no settings");
    if (settings->Levels.empty()) throw engine::ContentError(file, "", "field \"Levels\" lists no level");
    const Level* level = nullptr;
    try {
        level = LevelService::GetCurrentLevel(*settings);
    } catch (const LevelDataError& e) {
        throw engine::ContentError(file, "", std::string("field \"Levels\": ") + e.what());
    }
    // The counter is taken modulo the number of levels before Ids are compared: with Ids 1, 2 and
    // 3, a counter of 4 finds Id 1, but 3 becomes 0 and ends here. The message shows the counter
    // before the modulo.
    if (!level)
        throw engine::ContentError(
            file, "",
            "no level has the id of the level counter " + std::to_string(LevelService::GetCachedLevel(0)));
    if (level->LevelTemplate.IsNone())
        throw engine::ContentError(file, "", "level " + std::to_string(level->Id) + " has no LevelTemplate");
    level->LevelTemplate.Get();
}

// Init must precede InitializeWorld, whose first step loads the player record through DataService.
void GameManager::Start() {
    DataService::Init();
    engine::Time::SetTargetFrameRate(CommonTypes::DEFAULT_FPS);
    InitializeWorld();
    engine::PublisherNotices::GameplayStarted();
}

// The order matters: the player record comes first because the villagers and the tutorial test
// dereference it, and the level is initialised before STARTED is announced, the interface is set
// up and the villagers spawn.
void GameManager::InitializeWorld() {
    player = DataService::LoadObjectWithKey<Player>(CommonTypes::PLAYER_DATA_KEY);
    engine::Log::Info("player record loaded");
    LoadingScreen();
    const GameSettings* settings = GetGameSettings();
    const Level* level = settings ? LevelService::GetCurrentLevel(*settings) : nullptr;
    CameraManager::Instance()->Initialize();
    if (!level) throw engine::ContentError("settings", "", "no level for the level counter");
    engine::GameObject* root = engine::Instantiate(level->LevelTemplate);
    m_levelObject = engine::HandleOf(root);
    if (Hooks().findLevel) levelComponent = Hooks().findLevel(*root);
    if (levelComponent && Hooks().initializeLevel) Hooks().initializeLevel(*levelComponent);
    engine::Log::Info("level " + std::to_string(level->Id) + " instantiated");
    ChangeGameState(EGameState::STARTED);
    CallHook(Hooks().initializeInterface);
    InstantiateAllHumans();
    if (!player->BuildCampFire && !player->CollectWood) {
        CallHook(Hooks().collectTheWoodText);
        engine::Log::Info("tutorial step 1 shown");
    }
    char ready[96];
    std::snprintf(ready, sizeof(ready), "village ready %.1f ms after the program started",
                  engine::Clock::MillisecondsSinceStart());
    engine::Log::Info(ready);
}

void GameManager::LoadingScreen() {
    LoadingRoutine(loadingCancellation.Restart());
}

// The bar follows a timetable, not real progress. The waits add up to between 1.8 and 2.5 seconds
// and the last fill takes 0.25 to 0.5, so the screen hides roughly 2.05 to 3 seconds after the
// routine starts.
engine::Task<> GameManager::LoadingRoutine(engine::CancelToken token) {
    co_await engine::WaitSeconds(1.0f, token);
    FillLoadingBar(0.35f, engine::Random::Range(0.25f, 0.5f));
    co_await engine::WaitSeconds(engine::Random::Range(0.4f, 0.75f), token);
    FillLoadingBar(0.7f, engine::Random::Range(0.25f, 0.5f));
    co_await engine::WaitSeconds(engine::Random::Range(0.4f, 0.75f), token);
    // The lambda copies the handle and resolves it only when the fill ends. Without the hook, ray
    // blocking is switched off along with the alpha, as an invisible group could still catch the
    // pointer.
    FillLoadingBar(1.0f, engine::Random::Range(0.25f, 0.5f), [screen = m_loadingScreen] {
        if (Hooks().changePanelState) {
            Hooks().changePanelState(screen.Get(), false);
        } else if (engine::UiGroup* group = screen.Get()) {
            group->SetAlpha(0.0f);
            group->SetBlocksRays(false);
        }
    });
}

void GameManager::FillLoadingBar(float to, float duration, std::function<void()> onComplete) {
    engine::Image* image = m_loadingImage.Get();
    if (!image) {
        // No bar in this scene: the routine still keeps its timing and its ending.
        engine::ValueTween<float>(0.0f, 1.0f, duration, {})
            .SetTarget(*this)
            .OnComplete(std::move(onComplete))
            .Play();
        return;
    }
    engine::PropertyTween<float>([image] { return image->GetFillAmount(); },
                                 [image](float fill) { image->SetFillAmount(fill); }, to, duration)
        .SetEase(engine::Ease::LINEAR)
        .SetTarget(*image)
        .OnComplete(std::move(onComplete))
        .Play();
}

// The state is stored before the dispatch, so a listener that calls GetGameState reads the new
// value. Setting the current state again dispatches again.
void GameManager::ChangeGameState(EGameState state) {
    gameState = state;
    GameStateChangeEvent e(state);
    EventService::Dispatch(e);
}

const engine::TemplateRef& GameManager::PickHumanTemplate() const {
    const auto& templates = GetGameSettings()->AllHumanComponents;
    if (templates.empty())
        throw engine::ContentError(engine::ContentLabel(m_gameSettings.Path()), "",
                                   "field \"AllHumanComponents\" lists no villager template");
    // The index relies on Range leaving out its upper bound: three templates need 0 to 2.
    return templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
}

// The template is drawn afresh for each record, so a saved villager may get a different one on the
// next start.
void GameManager::InstantiateAllHumans() {
    if (!Hooks().spawnHuman) return;
    for (size_t i = 0; i < player->ActiveHumanModels.size(); ++i) {
        const engine::TemplateRef& tmpl = PickHumanTemplate();
        humanComponents.push_back(Hooks().spawnHuman(tmpl, player->ActiveHumanModels[i]));
    }
}

// New IDs continue from the old count: with 4 villagers and a count of 2, the IDs are 4 and 5 and
// HumanCount becomes 6. The save comes last so that it includes both the count and the added
// records.
void GameManager::CreateNewHuman(int count) {
    const int old = player->HumanCount;
    player->HumanCount = old + count;
    for (int i = 0; Hooks().createHuman && i < count; ++i) {
        const engine::TemplateRef& tmpl = PickHumanTemplate();
        auto [human, record] = Hooks().createHuman(tmpl, old + i);
        humanComponents.push_back(human);
        if (record) player->ActiveHumanModels.push_back(std::move(record));
    }
    CallHook(Hooks().showTotalHumanCount);
    DataService::Save(player->GetDataKey(), *player);
}

void GameManager::IncreaseCurrency(float amount) {
    player->Currency = AddToCounter(player->Currency, amount);
    DataService::Save(player->GetDataKey(), *player);
}

// Does not compare the amount with the balance; CheckCurrency is the separate test for that.
void GameManager::DecreaseCurrency(float amount) {
    player->Currency = AddToCounter(player->Currency, -amount);
    DataService::Save(player->GetDataKey(), *player);
}

// An exact match is enough: a balance of 50 covers a price of 50.
bool GameManager::CheckCurrency(float targetAmount) const {
    return targetAmount <= player->Currency;
}

void GameManager::ClearGameData() {
    DataService::Clear();
}

void GameManager::Update() {
    // The player is null until Start has loaded the record.
    if (!player || !DevKeysEnabled()) return;
    // They neither save nor refresh the HUD.
    constexpr float GRANT = 100000.0f;
    if (DevKeyDown("W")) player->WoodCount += GRANT;
    if (DevKeyDown("I")) player->IronCount += GRANT;
    if (DevKeyDown("M")) player->MineCount += GRANT;
    if (DevKeyDown("D")) player->Diamond += GRANT;
}

// The loading routine uses this manager after each wait, so it is cancelled before the manager
// goes away.
void GameManager::OnDestroy() {
    if (loadingCancellation) loadingCancellation.Cancel();
}

// Also null while a manager is registered but has not yet loaded the record.
Player* ThePlayer() {
    const GameManager* manager = GameManager::Registered();
    return manager ? manager->GetPlayer() : nullptr;
}

}  // namespace TRUV
