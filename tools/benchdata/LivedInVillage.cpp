// Writes a lived-in village into an empty data folder, through the game's own code and saves: the
// campfire at level 3, every hut, the hospital and the water tank at 2, and six villagers. The
// frame-cost measurement (bench/frame_cost.sh) runs the game on copies of it.
//
//   lived_in_village FOLDER

#include "bench/GameSetup.h"

#include "engine/Engine.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/RefugeComponent.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int CAMP_FIRE_LEVEL = 3;
constexpr int OTHER_LEVEL = 2;
constexpr int VILLAGERS = 6;

int Make(const fs::path& folder) {
    const std::unique_ptr<engine::Engine> engine = benchsupport::ProgramEngine(folder, 11);
    benchsupport::StartMainScene(*engine);
    // A scene without a village throws, and main says so.
    const benchsupport::Village village = benchsupport::TheVillage();
    for (int i = 0; i < CAMP_FIRE_LEVEL; ++i) village.campFire.RaiseByDevelopmentKey();
    for (const auto& b : village.level.GetAllBuildComponents()) {
        TRUV::BuildComponent* building = b.Get();
        if (!building) continue;
        const TRUV::EBuildType type = building->GetBuildType();
        if (type != TRUV::EBuildType::HOSPITAL && type != TRUV::EBuildType::WATER_TANK) continue;
        for (int i = 0; i < OTHER_LEVEL; ++i) building->RaiseByDevelopmentKey();
    }
    for (const auto& h : village.level.GetAllRefugeComponents())
        if (TRUV::RefugeComponent* hut = h.Get())
            for (int i = 0; i < OTHER_LEVEL; ++i) hut->RaiseByDevelopmentKey();
    village.manager.CreateNewHuman(VILLAGERS);
    for (int i = 0; i < 60; ++i) engine->Step(FRAME);
    engine->Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lived_in_village FOLDER (a new or empty folder)\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    // Never over someone's saves.
    if (fs::exists(folder, error) && !fs::is_empty(folder, error)) {
        std::fprintf(stderr, "lived_in_village: \"%s\" is not empty\n", argv[1]);
        return 2;
    }
    try {
        return Make(folder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lived_in_village: %s\n", e.what());
        return 1;
    }
}
