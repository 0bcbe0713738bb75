#include "engine/platform/Preferences.h"

#include "engine/platform/AppData.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/PendingWrites.h"
#include "engine/platform/PreferencesText.h"

#include <cmath>
#include <variant>

namespace engine::Preferences {

namespace fs = std::filesystem;

namespace {

using Value = PreferenceValue;

struct Store {
    fs::path file;
    PreferenceValues values;
    bool loaded = false;
    bool writable = true;  // false while a damaged file that could not be moved aside is in the way
};

Store& GetStore() {
    static Store store;
    return store;
}

fs::path FileOfCurrentFolder() {
    return AppData::PrefsFolder() / "preferences.json";
}

void Persist(const Store& s) {
    if (!s.writable) return;
    // A disk that refuses keeps the text to write when it works again; the values stay in memory.
    PendingWrites::Replace(s.file, WritePreferencesText(s.values));
}

// Leaves out of the store what a damaged file held, keeping the file aside, and stores what was
// sound at once, so that the next start does not meet the damage again.
void KeepDamaged(Store& s, const std::string& why, bool storeAtOnce) {
    try {
        const fs::path kept = FileSystem::KeepCorrupt(s.file);
        Log::Error("preferences " + why + "; kept as " + kept.filename().string() +
                   (storeAtOnce ? ", the other entries are stored again" : ", starting afresh"));
    } catch (const FileError& moveError) {
        s.writable = false;
        Log::Error("preferences " + why + " and cannot be kept aside (" + moveError.what() +
                   "); changes this run are not stored");
        return;
    }
    if (storeAtOnce) Persist(s);
}

Store& Loaded() {
    Store& s = GetStore();
    const fs::path file = FileOfCurrentFolder();
    if (s.loaded && s.file == file) return s;
    s = Store{file, {}, true, true};
    if (!FileSystem::Exists(file)) return s;
    try {
        PreferencesRead read = ReadPreferencesText(FileSystem::ReadAllText(file));
        s.values = std::move(read.values);
        if (!read.damaged.empty()) {
            std::string keys;
            for (const std::string& key : read.damaged)
                keys += (keys.empty() ? "" : ", ") + key.substr(0, 80);
            KeepDamaged(s, "have damaged entries (" + keys + ", which start afresh)", true);
        }
    } catch (const std::exception& e) {
        // Preferences are conveniences, not progress: start over rather than fail the start, but
        // keep the damaged file for a look, as a damaged save is kept.
        s.values.clear();
        KeepDamaged(s, "unreadable (" + std::string(e.what()) + ")", false);
    }
    return s;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

void Set(std::string_view key, Value value) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    // The file holds it already: the same bytes again would only cost a flush to the disk (the
    // sound switch stores what it read at every start).
    if (it != s.values.end() && it->second == value && !PendingWrites::IsKept(s.file)) return;
    s.values[std::string(key)] = std::move(value);
    Persist(s);
}

}  // namespace

bool HasKey(std::string_view key) {
    const Store& s = Loaded();
    return s.values.find(key) != s.values.end();
}

int GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; storing one would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Log::Error("preference " + std::string(key) + " not stored: the value is not a finite number");
        return;
    }
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    Persist(s);
}

void Reload() {
    GetStore().loaded = false;
}

}  // namespace engine::Preferences
