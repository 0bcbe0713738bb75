#pragma once
// The game's engine as the program sets it up, and its village once the main scene has started,
// for the benchmarks and for the tools that make the data they run on.

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/AppData.h"
#include "engine/platform/Random.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/InstallGame.h"
#include "game/buildings/CampFireComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/core/GameManager.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace benchsupport {

// The engine's systems, the engine's and the game's components and the shipped scenes.
inline void InstallAsTheProgram(engine::Engine& engine) {
    engine::InstallEngineSystems(engine);
    engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
    engine::UseContentScenes(engine);
    TRUV::InstallGame(engine);
}

// A new engine so set up on the data folder `folder`, as it stands, with the random numbers
// seeded by `seed`.
inline std::unique_ptr<engine::Engine> ProgramEngine(const std::filesystem::path& folder, uint64_t seed) {
    engine::AppData::SetDataFolder(folder);
    engine::Random::Seed(seed);
    auto engine = std::make_unique<engine::Engine>();
    InstallAsTheProgram(*engine);
    return engine;
}

// Loads the main scene: the frame that builds it and the frame that starts it.
inline void StartMainScene(engine::Engine& engine) {
    engine.LoadScene("MainScene");
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
}

struct Village {
    TRUV::GameManager& manager;
    TRUV::LevelComponent& level;
    TRUV::CampFireComponent& campFire;
};

// The started main scene's village; throws when it has none.
inline Village TheVillage() {
    TRUV::GameManager* manager = TRUV::GameManager::Registered();
    TRUV::LevelComponent* level = manager ? manager->GetLevelComponent() : nullptr;
    TRUV::CampFireComponent* campFire = level ? level->GetCampFireComponent() : nullptr;
    if (!campFire) throw std::runtime_error("the main scene has no village");
    return {*manager, *level, *campFire};
}

}  // namespace benchsupport
