/*
 * Two fixtures that the core tests derive from. The base one gives a test its own folder under the
 * system's temporary directory and resets preferences, log and hooks, which would otherwise carry
 * over from the test before. The derived one adds an engine with its systems and components. A
 * subclass calls its parent's SetUp first and its parent's TearDown last.
 */
#pragma once
// A fresh data folder per test, with the data service pointed at it; and an engine on it.

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/core/DataService.h"
#include "game/core/GameHooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class CoreFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs running side by side out of each other's folders.
        folder =
            std::filesystem::temp_directory_path() / ("snowhold-core-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
        // A run that was killed never reached TearDown, and process ids are reused, so leftovers
        // go first.
        std::filesystem::remove_all(folder);
        engine::AppData::SetDataFolder(folder);
        engine::Preferences::Reload();
        engine::Log::Clear();
        engine::Log::SetQuiet(true);
        TRUV::DataService::Init();
        TRUV::ResetHooks();
    }
    void TearDown() override {
        // A test's hooks may capture its locals or the fixture by reference, so they must not
        // outlive it.
        TRUV::ResetHooks();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

// An engine with its systems, its components registered, on the fresh folder; dropped before it.
class CoreEngineTest : public CoreFolderTest {
protected:
    void SetUp() override {
        CoreFolderTest::SetUp();
        game = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*game);
        engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
    }
    void TearDown() override {
        game.reset();
        CoreFolderTest::TearDown();
    }
    std::unique_ptr<engine::Engine> game;
};
