#pragma once
// The real main scene, in process, on a fresh data folder of its own: the game as the program
// starts it, stepped at 1/60 s, with every hook empty so a test can spy on the ones it needs.
// Stop() drops the engine without its quit callbacks, as a kill would; Start() starts it again
// on the same folder, and a table test may call SetUp() again for a fresh scene and folder.

#include "engine/Engine.h"
#include "engine/setup/EngineSetup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/setup/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/Time.h"
#include "game/InstallGame.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/ui/InterfaceHooks.h"
#include "game/world/LevelComponent.h"
#include "game/world/WorldHooks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

template <class T>
T& Must(T* object) {
    if (!object) throw std::runtime_error("the main scene lacks an object the test needs");
    return *object;
}

// Public, so that a table test's cases can set the scene up through the fixture.
class MainSceneFixture : public ::testing::Test {
public:
    void SetUp() override {
        // The last engine goes first: the folder and the hooks are the new one's.
        Stop();
        // The process id keeps runs of other checkouts on the same machine out of this folder.
        folder = fs::temp_directory_path() /
                 ("snowhold-scene-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        Start();
    }
    void TearDown() override {
        Stop();
        fs::remove_all(folder);
    }
    void Start() {
        engine::AppData::SetDataFolder(folder);
        engine::Preferences::Reload();
        engine::Log::SetQuiet(true);
        TRUV::ResetHooks();
        TRUV::ResetWorldHooks();
        TRUV::ResetBuildingHooks();
        TRUV::ResetInterfaceHooks();
        game = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*game);
        engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
        engine::UseContentScenes(*game);
        TRUV::InstallGame(*game);
        game->LoadScene("MainScene");
        Run(0.1);
    }
    // Drops the engine without its quit callbacks, as a kill would.
    void Stop() {
        game.reset();
        TRUV::ResetBuildingHooks();
    }
    void Run(double seconds) {
        const double end = engine::Time::GetTime() + seconds - 1e-9;
        while (engine::Time::GetTime() < end) game->Step(1.0f / 60.0f);
    }
    TRUV::LevelComponent& Level() const {
        return Must(Must(TRUV::GameManager::Registered()).GetLevelComponent());
    }
    TRUV::Player& ThePlayer() const { return Must(Must(TRUV::GameManager::Registered()).GetPlayer()); }
    // The lumberjack, shown and open as the campfire's first level leaves it.
    TRUV::WoodFactoryComponent& Lumberjack() const {
        TRUV::WoodFactoryComponent& lumberjack = Must(Level().GetAllWoodFactoryComponents().at(0).Get());
        lumberjack.GetGameObject().SetActive(true);
        lumberjack.IsOpen = true;
        return lumberjack;
    }
    TRUV::CampFireComponent& CampFire() const { return Must(Level().GetCampFireComponent()); }
    nlohmann::json File(const std::string& name) const {
        std::ifstream in(folder / (name + ".json"));
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    // The lumberjack's label once per frame, each new text once.
    std::vector<std::string> WatchLabel(TRUV::BuildComponent& building, double seconds) {
        std::vector<std::string> seen;
        const double end = engine::Time::GetTime() + seconds;
        while (engine::Time::GetTime() < end) {
            const std::string text = building.LeftTimeText();
            if (seen.empty() || seen.back() != text) seen.push_back(text);
            game->Step(1.0f / 60.0f);
        }
        return seen;
    }
    void SetRemaining(TRUV::BuildComponent& building, float seconds) const {
        const TRUV::BuildingRecordView record = building.Record();
        Must(record.RemainingTime(Must(record.Level))) = seconds;
    }
    fs::path folder;
    std::unique_ptr<engine::Engine> game;
};

}  // namespace testsupport
