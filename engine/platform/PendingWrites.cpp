#include "engine/platform/PendingWrites.h"

#include "engine/platform/AppData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine::PendingWrites {

namespace fs = std::filesystem;

namespace {

struct Kept {
    fs::path path;
    std::string text;
    bool append = false;
};

struct State {
    std::vector<Kept> kept;  // in the order of their newest writes
    std::string reason;      // why the last try failed
    Clock::TimePoint since;  // when writes started failing
    double untilRetry = RETRY_SECONDS;
};

State& GetState() {
    static State state;
    return state;
}

bool TryWrite(const Kept& write, State& s) {
    try {
        if (write.append)
            FileSystem::AppendText(write.path, write.text);
        else
            FileSystem::WriteAllText(write.path, write.text);
        return true;
    } catch (const FileError& e) {
        s.reason = e.what();
        return false;
    }
}

std::vector<Kept>::iterator Find(State& s, const fs::path& path) {
    return std::find_if(s.kept.begin(), s.kept.end(), [&](const Kept& k) { return k.path == path; });
}

// A file written again moves to the back: the kept files land in the order the game last wrote
// them, so a record the game wrote before another is not on the disk after it.
void Keep(State& s, Kept write) {
    if (auto it = Find(s, write.path); it != s.kept.end()) {
        if (write.append) write.text = it->text + write.text;
        s.kept.erase(it);
    }
    s.kept.push_back(std::move(write));
}

// `stopAtFailure`: while the disk refuses, a save costs one try, not one per kept file.
void Drain(State& s, bool stopAtFailure) {
    for (auto it = s.kept.begin(); it != s.kept.end();) {
        if (TryWrite(*it, s))
            it = s.kept.erase(it);
        else if (stopAtFailure)
            break;
        else
            ++it;
    }
    if (s.kept.empty()) Log::Info("saves are written again: every file is up to date");
}

bool Write(Kept write) {
    State& s = GetState();
    if (s.kept.empty()) {
        if (TryWrite(write, s)) return true;
        s.since = Clock::Now();
        s.untilRetry = RETRY_SECONDS;
        s.kept.push_back(std::move(write));
        char retry[32];
        std::snprintf(retry, sizeof retry, "%g s", RETRY_SECONDS);
        Log::Error("saves cannot be written (" + s.reason +
                   "); the game goes on with what it holds and tries again every " + retry);
        return false;
    }
    const fs::path path = write.path;
    Keep(s, std::move(write));
    Drain(s, /*stopAtFailure=*/true);
    return Find(s, path) == s.kept.end();
}

std::string NameOf(const fs::path& path) {
    const fs::path inside = path.lexically_relative(AppData::DataFolder());
    return inside.empty() || *inside.begin() == ".." ? path.string() : inside.string();
}

}  // namespace

bool Replace(const fs::path& path, std::string text) {
    return Write(Kept{path, std::move(text), false});
}

bool Append(const fs::path& path, std::string text) {
    return Write(Kept{path, std::move(text), true});
}

void Tick(double seconds) {
    State& s = GetState();
    if (s.kept.empty()) return;
    s.untilRetry -= seconds;
    // Frames of 1/60 s do not add up to 2 s exactly.
    if (s.untilRetry > 1e-6) return;
    s.untilRetry = RETRY_SECONDS;
    // Past failures: one file that cannot be written must not hold the others back.
    Drain(s, /*stopAtFailure=*/false);
}

bool Any() {
    return !GetState().kept.empty();
}

bool IsKept(const fs::path& path) {
    State& s = GetState();
    return Find(s, path) != s.kept.end();
}

const std::string* KeptText(const fs::path& path) {
    State& s = GetState();
    const auto it = Find(s, path);
    return it == s.kept.end() || it->append ? nullptr : &it->text;
}

std::string UnsavedAtQuit() {
    State& s = GetState();
    if (s.kept.empty()) return {};
    Drain(s, /*stopAtFailure=*/false);
    if (s.kept.empty()) return {};
    constexpr size_t NAMED = 3;
    std::string names;
    for (size_t i = 0; i < s.kept.size() && i < NAMED; ++i)
        names += (i == 0 ? "" : ", ") + NameOf(s.kept[i].path);
    if (s.kept.size() > NAMED) names += " and " + std::to_string(s.kept.size() - NAMED) + " more";
    const size_t count = s.kept.size();
    return "the progress since " + Clock::FormatLocal(s.since) + " is not saved: " + std::to_string(count) +
           (count == 1 ? " file" : " files") + " could not be written (" + names + "): " + s.reason;
}

void Reset() {
    GetState() = State{};
}

}  // namespace engine::PendingWrites
