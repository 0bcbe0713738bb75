// Saving the player record (ten villagers) through the data service, against the floors it
// stands on: the same bytes written durably by hand with one flush (write, fsync, rename), and
// written to a temporary file renamed over the target without any fsync. Both ratios are printed
// after the table, with what a second flush (of the folder, after the rename) would add.
#include "engine/content/TypedJson.h"
#include "engine/platform/AppData.h"
#include "engine/platform/FileSystem.h"
#include "game/core/DataService.h"
#include "game/core/Player.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <fcntl.h>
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

// The record's text, and the file it goes to and the temporary file beside it, in the folder.
struct SameBytes {
    std::string text;
    std::filesystem::path target;
    std::filesystem::path temp;
};

SameBytes SetUpSameBytes() {
    SetUpFolder();
    return {engine::ToTypedJson(TenVillagers()), Folder() / "player_data.json",
            Folder() / "player_data.json.tmp"};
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

// The same bytes through the engine's atomic write (temporary file, one flush, rename).
void BM_AtomicWriteSameBytes(benchmark::State& state) {
    const auto [text, target, temp] = SetUpSameBytes();
    for (auto _ : state) engine::FileSystem::WriteAllText(target, text);
}
BENCHMARK(BM_AtomicWriteSameBytes);

// What a durable replace takes with nothing around it: the bytes reach the disk before the rename
// names them. With `flushFolder`, the rename is flushed too (a second fsync, of the folder).
void DurableByHand(benchmark::State& state, bool flushFolder) {
    const auto [text, target, temp] = SetUpSameBytes();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) {
            state.SkipWithError("cannot open the temporary file");
            break;
        }
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::fsync(fd);
        ::close(fd);
        if (!written || std::rename(temp.c_str(), target.c_str()) != 0) {
            state.SkipWithError("cannot write or rename");
            break;
        }
        if (!flushFolder) continue;
        const int dir = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}

void BM_OneFlushByHandSameBytes(benchmark::State& state) {
    DurableByHand(state, false);
}
BENCHMARK(BM_OneFlushByHandSameBytes);

void BM_TwoFlushesByHandSameBytes(benchmark::State& state) {
    DurableByHand(state, true);
}
BENCHMARK(BM_TwoFlushesByHandSameBytes);

// The plainest temporary-file-and-rename, without the flush to disk.
void BM_TempFileAndRenameSameBytes(benchmark::State& state) {
    const auto [text, target, temp] = SetUpSameBytes();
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
    const int status = RunWithRatios(
        argc, argv,
        [](const RatioReporter& r) {
            r.PrintRatio("save / one flush by hand", "BM_SavePlayerRecord", "BM_OneFlushByHandSameBytes");
            r.PrintRatio("save / write and rename without fsync", "BM_SavePlayerRecord",
                         "BM_TempFileAndRenameSameBytes");
            r.PrintRatio("two flushes / one flush, by hand", "BM_TwoFlushesByHandSameBytes",
                         "BM_OneFlushByHandSameBytes");
        },
        /*wallTime=*/true);
    std::filesystem::remove_all(Folder());
    return status;
}
