#pragma once
// The main scene with a village to live in: every building raised to level 1 (the campfire to its
// last level, so that every building is unlocked), saved, and villagers made through the game
// manager as the hut bunks make them. Restart() drops the engine as a kill would and starts it
// again on the same folder, so the saved village and villagers come back.

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/DiningHallComponent.h"
#include "game/buildings/DiningHallTableSlot.h"
#include "game/buildings/DiningHallTakeCookSlot.h"
#include "game/buildings/HospitalBedSlot.h"
#include "game/buildings/HospitalComponent.h"
#include "game/buildings/RefugeBedComponet.h"
#include "game/buildings/RefugeComponent.h"
#include "game/buildings/WaterTakeSlot.h"
#include "game/buildings/WaterTankComponent.h"
#include "game/core/Player.h"
#include "game/core/VillagerModels.h"
#include "game/villagers/HumanComponent.h"
#include "tests/buildings/MainSceneFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class VillagerFixture : public MainSceneFixture {
protected:
    // Raises every building and saves the village; no villager yet. The tutorial's villagers
    // stay hidden: their steps count as done.
    void BuildVillage() {
        TRUV::LevelComponent& level = Level();
        ThePlayer().DiningHallTutorial = ThePlayer().HospitalTutorial = ThePlayer().WaterTankTutorial = true;
        for (int i = 0; i < 6; ++i) CampFire().RaiseByDevelopmentKey();
        for (const auto& b : level.GetAllBuildComponents())
            if (b.Get() && b.Get() != static_cast<TRUV::BuildComponent*>(&CampFire()))
                b->RaiseByDevelopmentKey();
        for (const auto& hut : level.GetAllRefugeComponents()) hut->RaiseByDevelopmentKey();
        Run(0.1);
    }
    // `count` new villagers, as bunks bring them; the player record is saved with them.
    std::vector<TRUV::HumanComponent*> AddVillagers(int count) {
        TRUV::GameManager& manager = Must(TRUV::GameManager::Registered());
        const size_t before = manager.GetHumanComponents().size();
        manager.CreateNewHuman(count);
        ThePlayer().SaveData();
        std::vector<TRUV::HumanComponent*> made;
        for (size_t i = before; i < manager.GetHumanComponents().size(); ++i)
            made.push_back(manager.GetHumanComponents()[i].Get());
        return made;
    }
    std::vector<TRUV::HumanComponent*> Villagers() const {
        std::vector<TRUV::HumanComponent*> out;
        for (const auto& h : Must(TRUV::GameManager::Registered()).GetHumanComponents())
            if (h.Get()) out.push_back(h.Get());
        return out;
    }
    void Restart() {
        Stop();
        Start();
    }
    // Steps until `done` holds or `seconds` pass; the time it took, or -1.
    double RunUntil(const std::function<bool()>& done, double seconds) {
        const double start = engine::Time::GetTime();
        while (engine::Time::GetTime() - start < seconds) {
            if (done()) return engine::Time::GetTime() - start;
            game->Step(1.0f / 60.0f);
        }
        return done() ? engine::Time::GetTime() - start : -1.0;
    }
    // Every need quiet: no villager falls into a need by chance during a test of another.
    static void Quiet(TRUV::HumanComponent& human) {
        for (TRUV::HumanNeed need :
             {TRUV::HumanNeed::SICK, TRUV::HumanNeed::EAT, TRUV::HumanNeed::SLEEP, TRUV::HumanNeed::WATER})
            human.SetNeedChance(need, 0.0f);
    }
    TRUV::DiningHallComponent& Hall() const { return Must(Level().GetAllDiningComponents().at(0).Get()); }
    TRUV::HospitalComponent& Hospital() const { return Must(Level().GetAllHospitalComponents().at(0).Get()); }
    TRUV::WaterTankComponent& Tank() const { return Must(Level().GetAllWaterTankComponents().at(0).Get()); }
    TRUV::RefugeComponent& Hut(size_t i = 0) const {
        return Must(Level().GetAllRefugeComponents().at(i).Get());
    }
    static std::string State(const TRUV::HumanComponent& human) {
        return human.GetAnimator() ? human.GetAnimator()->CurrentStateName() : std::string();
    }
    nlohmann::json HumanFile(const TRUV::HumanComponent& human) const {
        return File("human_data" + std::to_string(human.GetHumanModel()->ID));
    }
};

}  // namespace testsupport
