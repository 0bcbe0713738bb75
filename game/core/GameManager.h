#pragma once
// The world's owner. When the main scene starts it points the data service at the data folder,
// loads the player record, picks the level, instantiates the level's template and lets the
// buildings, the HUD and the villagers start in a fixed order, with a cosmetic loading bar
// meanwhile. It then holds the settings, the player record, the level registry and the live
// villagers for as long as the main scene runs.

#include "engine/scene/Handle.h"
#include "engine/time/CancelSlot.h"
#include "engine/time/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Enums.h"
#include "game/core/GameAsset.h"
#include "game/core/GameSettings.h"
#include "game/core/Player.h"
#include "game/core/Singleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace TRUV {

class HumanComponent;
class LevelComponent;
class PlayerComponent;

class GameManager final : public Singleton<GameManager> {
    ENGINE_COMPONENT(GameManager)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // The character's object must carry a PlayerComponent (asked of the world, which has the class).
    void Validate(const engine::ContentReport& report) const override;
    // Registers, then checks that the settings can start the world before anything is written.
    void Awake() override;
    // The start-up sequence: data folder, frame rate, world, gameplay-started notice.
    void Start() override;
    // Development keys: W, I, M and D add 100000 wood, iron, coal or diamonds, unsaved.
    void Update() override;
    void OnDestroy() override;

    void InitializeWorld();
    // Starts the loading-bar routine and returns at once.
    void LoadingScreen();
    void ChangeGameState(EGameState state);
    void InstantiateAllHumans();
    void CreateNewHuman(int count);
    void IncreaseCurrency(float amount);
    void DecreaseCurrency(float amount);
    bool CheckCurrency(float targetAmount) const;
    void ChangeSkyBox(const std::string& material) { m_skyBox = material; }
    void ClearGameData();

    EGameState GetGameState() const { return gameState; }
    const GameSettings* GetGameSettings() const { return m_gameSettings.Get(); }
    Player* GetPlayer() const { return player.get(); }
    PlayerComponent* GetPlayerComponent() const { return playerComponent.Get(); }
    LevelComponent* GetLevelComponent() const { return levelComponent.Get(); }
    engine::GameObject* GetLevelObject() const { return m_levelObject.Get(); }
    std::vector<engine::Handle<HumanComponent>>& GetHumanComponents() { return humanComponents; }
    const std::string& GetSkyBox() const { return m_skyBox; }

    // Settings made in code (tests).
    void SetGameSettings(std::shared_ptr<const GameSettings> settings) {
        m_gameSettings = AssetOf<GameSettings>(std::move(settings));
    }

private:
    engine::Task<> LoadingRoutine(engine::CancelToken token);
    // Fills the loading bar to `to` over `duration` (linear), not awaited.
    void FillLoadingBar(float to, float duration, std::function<void()> onComplete = {});
    const engine::TemplateRef& PickHumanTemplate() const;

    AssetOf<GameSettings> m_gameSettings;
    // The character's object; its PlayerComponent, which only the world can look up, is found
    // through a hook when the manager wakes.
    engine::Handle<engine::GameObject> m_playerComponent;
    engine::Handle<engine::UiGroup> m_loadingScreen;
    engine::Handle<engine::Image> m_loadingImage;
    engine::Handle<PlayerComponent> playerComponent;
    EGameState gameState = EGameState::NONE;
    std::shared_ptr<Player> player;
    engine::Handle<LevelComponent> levelComponent;
    engine::Handle<engine::GameObject> m_levelObject;
    std::vector<engine::Handle<HumanComponent>> humanComponents;
    engine::CancelSlot loadingCancellation{*this};
    std::string m_skyBox;
};

// The running game's player record; none before the main scene has started or after it ends.
Player* ThePlayer();

}  // namespace TRUV
