#pragma once
// An engine with its systems and the game's components registered, for building small pieces of
// the world in code and stepping time frame by frame.

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "game/GameComponents.h"

#include <gtest/gtest.h>

#include <string>

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() {
        engine::InstallEngineSystems(game);
        engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
        TRUV::RegisterGameComponents(engine::ComponentRegistry::Instance());
        engine::Log::SetQuiet(true);
    }
    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // Steps whole frames of 1/60 s until `seconds` more of game time have passed.
    void Run(double seconds) {
        const double end = engine::Time::GetTime() + seconds - 1e-9;
        while (engine::Time::GetTime() < end) game.Step(1.0f / 60.0f);
    }
    engine::Scene& scene() { return game.GetScene(); }
    engine::Engine game;
};
