// One frame of the built village headless with 10, 100 and 1000 villagers living in it (walking,
// idling, rolling their needs and visiting), against the same village without villagers. The
// ratios printed after the table hold the figures: each villager's share of a frame (the frame
// less the empty village's, per villager) should stay flat from 10 to 1000, the cost linear.
// Beside them, for each village: the share of the timed frames' processor time that navigation
// took (the agents' steps and the plans of new destinations), and how many paths were planned
// per 1,000 agent steps: an agent that follows its corridor plans only for a new destination.

#include "GameSetup.h"
#include "RatioReporter.h"

#include "engine/Engine.h"
#include "engine/nav/NavSystem.h"
#include "engine/platform/Log.h"
#include "game/buildings/BuildComponent.h"
#include "game/buildings/LevelComponent.h"
#include "game/buildings/RefugeComponent.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr float FRAME = 1.0f / 60.0f;

struct NavFigures {
    double share = 0.0;
    double plansPer1000Steps = 0.0;
};
// By villager count, from the last run of each (the one the table reports).
std::map<int, NavFigures>& Figures() {
    static std::map<int, NavFigures> figures;
    return figures;
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

fs::path Folder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("snowhold-bench-villagers-" + std::to_string(::getpid()));
    return folder;
}

// The village on a fresh data folder with every building raised, and `count` villagers in it,
// 50 s into their lives so that needs and visits are under way. Villagers made together roll
// their needs together, each delay after the last (40, 45, 60, 90 s): those frames save a file
// for every villager whose need fires, a burst that grows with the village like the rest but
// is the disk's time; the timed frames fall between them.
std::unique_ptr<engine::Engine> LivedInVillage(int count) {
    fs::remove_all(Folder());
    std::unique_ptr<engine::Engine> engine = benchsupport::ProgramEngine(Folder(), 11);
    benchsupport::StartMainScene(*engine);
    const benchsupport::Village village = benchsupport::TheVillage();
    for (int i = 0; i < 6; ++i) village.campFire.RaiseByDevelopmentKey();
    for (const auto& b : village.level.GetAllBuildComponents())
        if (TRUV::BuildComponent* building = b.Get(); building && building != &village.campFire)
            building->RaiseByDevelopmentKey();
    for (const auto& h : village.level.GetAllRefugeComponents())
        if (TRUV::RefugeComponent* hut = h.Get()) hut->RaiseByDevelopmentKey();
    if (count > 0) village.manager.CreateNewHuman(count);
    for (int i = 0; i < 50 * 60; ++i) engine->Step(FRAME);
    return engine;
}

void BM_VillageFrameWithVillagers(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<engine::Engine> engine = LivedInVillage(count);
    engine::NavSystem* found = engine->GetSystem<engine::NavSystem>();
    if (!found) throw std::runtime_error("the engine has no navigation");
    engine::NavSystem& nav = *found;
    nav.ResetStats();
    nav.SetTimed(true);
    const double start = ProcessorSeconds();
    for (auto _ : state) engine->Step(FRAME);
    const double frames = ProcessorSeconds() - start;
    const engine::NavSystem::Stats& stats = nav.GetStats();
    NavFigures& figures = Figures()[count];
    figures.share = frames > 0.0 ? stats.seconds / frames : 0.0;
    figures.plansPer1000Steps = stats.agentSteps > 0 ? 1000.0 * static_cast<double>(stats.plans) /
                                                           static_cast<double>(stats.agentSteps)
                                                     : 0.0;
    state.counters["villagers"] = count;
    state.counters["nav_share"] = figures.share;
    state.counters["plans_per_1k_steps"] = figures.plansPer1000Steps;
    engine->Quit();
}
BENCHMARK(BM_VillageFrameWithVillagers)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = RunWithRatios(argc, argv, [](const RatioReporter& r) {
        r.PrintPerOne("BM_VillageFrameWithVillagers", "villager");
        for (const auto& [count, figures] : Figures()) {
            if (count == 0) continue;
            std::printf(
                "%4d villagers: navigation %5.1f %% of the frame, %6.1f plans per 1,000 agent steps\n", count,
                figures.share * 100.0, figures.plansPer1000Steps);
        }
    });
    fs::remove_all(Folder());
    return status;
}
