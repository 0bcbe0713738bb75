#pragma once
// The real main scene in process, HUD and panels included, on a fresh data folder; helpers to
// reach the panels' widgets by their field names and to set the village up for a purchase.

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/InstallGame.h"
#include "game/buildings/BuildingHooks.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/WoodFactoryComponent.h"
#include "game/core/GameHooks.h"
#include "game/core/GameManager.h"
#include "game/ui/BuildingPanels.h"
#include "game/ui/InterfaceHooks.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/UICampFirePanel.h"
#include "game/world/LevelComponent.h"
#include "game/world/WorldHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

template <class T>
T& Must(T* object) {
    if (!object) throw std::runtime_error("the main scene lacks an object the test needs");
    return *object;
}

class UiFixture : public ::testing::Test {
public:
    void SetUp() override {
        // Table tests start the scene afresh for each case: the last engine goes first.
        game.reset();
        // The process id keeps runs of other checkouts on the same machine out of this folder.
        folder = std::filesystem::temp_directory_path() /
                 ("snowhold-ui-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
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
    // The main scene started again on the same data folder.
    void Restart() {
        game.reset();
        TRUV::ResetHooks();
        TRUV::ResetWorldHooks();
        TRUV::ResetBuildingHooks();
        TRUV::ResetInterfaceHooks();
        game = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*game);
        engine::UseContentScenes(*game);
        TRUV::InstallGame(*game);
        game->LoadScene("MainScene");
        Run(0.1);
    }
    void TearDown() override {
        game.reset();
        TRUV::ResetBuildingHooks();
        std::filesystem::remove_all(folder);
    }
    void Run(double seconds) {
        const double end = engine::Time::GetTime() + seconds - 1e-9;
        while (engine::Time::GetTime() < end) game->Step(1.0f / 60.0f);
    }

    TRUV::InterfaceManager& Manager() const { return Must(TRUV::InterfaceManager::Registered()); }
    TRUV::LevelComponent& Level() const {
        return Must(Must(TRUV::GameManager::Registered()).GetLevelComponent());
    }
    TRUV::Player& ThePlayer() const { return Must(Must(TRUV::GameManager::Registered()).GetPlayer()); }
    TRUV::CampFireComponent& CampFire() const { return Must(Level().GetCampFireComponent()); }
    // The lumberjack, shown and open as the campfire's first level leaves it.
    TRUV::WoodFactoryComponent& Lumberjack() const {
        TRUV::WoodFactoryComponent& lumberjack = Must(Level().GetAllWoodFactoryComponents().at(0).Get());
        lumberjack.GetGameObject().SetActive(true);
        lumberjack.IsOpen = true;
        return lumberjack;
    }
    TRUV::UIWoodFactoryPanel& LumberjackPanel() const { return Must(Manager().GetWoodFactoryPanel()); }
    TRUV::UICampFirePanel& CampFirePanel() const { return Must(Manager().GetCampFirePanel()); }

    // The object named `name` anywhere below the object named `root` (a class's root).
    engine::GameObject& Widget(const std::string& root, const std::string& name) const {
        engine::GameObject& manager = Manager().GetGameObject();
        engine::GameObject* top = root == manager.GetName() ? &manager : FindBelow(manager, root);
        engine::GameObject* found = top ? FindBelow(*top, name) : nullptr;
        if (!found) throw std::runtime_error("no widget " + root + "/" + name);
        return *found;
    }
    std::string Text(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Label>()).GetText();
    }
    bool Enabled(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Button>()).GetInteractableFlag();
    }
    float Fill(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Image>()).GetFillAmount();
    }
    std::string Sprite(const std::string& root, const std::string& name) const {
        return Must(Widget(root, name).GetComponent<engine::Image>()).GetSprite();
    }
    float Alpha(const std::string& root) const {
        return Must(Widget(root, "canvasGroup").GetComponent<engine::UiGroup>()).GetAlpha();
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> game;

private:
    static engine::GameObject* FindBelow(engine::GameObject& object, const std::string& name) {
        for (engine::Transform* child : object.GetTransform().Children()) {
            engine::GameObject& c = child->GetGameObject();
            if (c.GetName() == name) return &c;
            if (engine::GameObject* deeper = FindBelow(c, name)) return deeper;
        }
        return nullptr;
    }
};
