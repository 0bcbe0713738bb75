#pragma once
// The real main scene, in process, on a fresh data folder of its own: the game as the program
// starts it, stepped at 1/60 s, with every hook empty so a test can spy on the ones it needs.
// Stop() drops the engine without its quit callbacks, as a kill would; Start() starts it again
// on the same folder, and a table test may call SetUp() again for a fresh scene and folder.

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/AppData.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/InstallGame.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/ui/InterfaceHooks.h"
#include "game/world/WorldHooks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The first of the level's buildings of one kind.
template <class B>
B& FirstOf(const std::vector<engine::Handle<B>>& list) {
    return Must(list.at(0).Get());
}

// `building` shown and open, as the campfire's rise leaves a building it unlocks.
template <class B>
B& ShownAndOpen(B& building) {
    building.GetGameObject().SetActive(true);
    building.IsOpen = true;
    return building;
}

// Public, so that a table test's cases can set the scene up through the fixture.
class MainSceneFixture : public ::testing::Test {
public:
    void SetUp() override {
        // The last engine goes first: the folder and the hooks are the new one's.
        Stop();
        // The process id keeps runs of other checkouts on the same machine out of this folder.
        folder =
            fs::temp_directory_path() / ("snowhold-scene-" + std::to_string(::getpid()) + "-" + TestName());
        fs::remove_all(folder);
        madeFolder = folder;
        Start();
    }
    // The running test's name as one folder name: a parameterised test's holds a "/".
    static std::string TestName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }
    void TearDown() override {
        Stop();
        engine::FileSystem::SetAfterWrite({});
        fs::remove_all(folder);
        fs::remove_all(madeFolder);
        for (const fs::path& state : cutStates) fs::remove_all(state);
        cutStates.clear();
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
        AfterInstall();
        game->LoadScene("MainScene");
        Run(0.1);
    }
    // Between the game's install, which fills the hooks, and the scene's load: a test's own hooks.
    virtual void AfterInstall() {}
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
        return ShownAndOpen(FirstOf(Level().GetAllWoodFactoryComponents()));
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
    // Runs `action` and keeps the data folder as it stands after each of its writes, copied beside
    // it: every state a kill during the action could leave. A test starts on one by pointing
    // `folder` at it; TearDown removes them.
    std::vector<fs::path> StatesAfterEachWrite(const std::function<void()>& action) {
        const size_t first = cutStates.size();
        const fs::path from = folder;
        engine::FileSystem::SetAfterWrite([this, from](const fs::path&) {
            const fs::path copy = from.string() + "-cut" + std::to_string(cutStates.size());
            fs::remove_all(copy);
            fs::copy(from, copy, fs::copy_options::recursive);
            cutStates.push_back(copy);
        });
        action();
        engine::FileSystem::SetAfterWrite({});
        return {cutStates.begin() + static_cast<long>(first), cutStates.end()};
    }
    fs::path folder;
    fs::path madeFolder;  // the folder SetUp made, where `folder` points unless a test moves it
    std::unique_ptr<engine::Engine> game;
    std::vector<fs::path> cutStates;
};

}  // namespace testsupport
