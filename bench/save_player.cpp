// Saving the player record (ten villagers) through the data service, against the floor it stands
// on: the same bytes written to a temporary file and renamed over the target.
#include "engine/content/TypedJson.h"
#include "engine/platform/AppData.h"
#include "engine/platform/FileSystem.h"
#include "game/core/DataService.h"
#include "game/core/Player.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("snowhold-bench-save-" + std::to_string(::getpid()));
    return folder;
}

TRUV::Player& TenVillagers() {
    static TRUV::Player player = [] {
        TRUV::Player p;
        p.WoodCount = 1234.5f;
        p.Diamond = 87.0f;
        p.HumanCount = 10;
        for (int i = 0; i < 10; ++i) {
            auto human = std::make_shared<TRUV::HumanModel>();
            human->ID = i;
            human->IsSleep = i % 3 == 0;
            p.ActiveHumanModels.push_back(human);
        }
        return p;
    }();
    return player;
}

void SetUpFolder() {
    engine::AppData::SetDataFolder(Folder());
    TRUV::DataService::Init();
}

void BM_SavePlayerRecord(benchmark::State& state) {
    SetUpFolder();
    TRUV::Player& player = TenVillagers();
    for (auto _ : state) {
        player.WoodCount += 1.0f;
        TRUV::DataService::Save("player_data", player);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(engine::ToTypedJson(player).size()));
}
BENCHMARK(BM_SavePlayerRecord);

// Only the text, to show how the time splits between serialising and the file system.
void BM_SerialisePlayerRecord(benchmark::State& state) {
    TRUV::Player& player = TenVillagers();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToTypedJson(player));
}
BENCHMARK(BM_SerialisePlayerRecord);

// The same bytes through the engine's atomic write (temporary file, flush, rename).
void BM_AtomicWriteSameBytes(benchmark::State& state) {
    SetUpFolder();
    const std::string text = engine::ToTypedJson(TenVillagers());
    const std::filesystem::path target = Folder() / "player_data.json";
    for (auto _ : state) engine::FileSystem::WriteAllText(target, text);
}
BENCHMARK(BM_AtomicWriteSameBytes);

// The plainest temporary-file-and-rename, without the flush to disk.
void BM_TempFileAndRenameSameBytes(benchmark::State& state) {
    SetUpFolder();
    const std::string text = engine::ToTypedJson(TenVillagers());
    const std::filesystem::path target = Folder() / "player_data.json";
    const std::filesystem::path temp = Folder() / "player_data.json.tmp";
    for (auto _ : state) {
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        std::rename(temp.c_str(), target.c_str());
    }
}
BENCHMARK(BM_TempFileAndRenameSameBytes);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Folder());
    return 0;
}
