#pragma once
// The save-file store: one JSON file per record, directly in the app data folder, named by the
// record's key ("player_data" -> <folder>/player_data.json). Saves are whole, synchronous and
// atomic (a temporary file renamed over the old one), so a file is always the old or the new text.
//
// A file that cannot be trusted (not JSON, or its "$type" names another class) is never deleted:
// it is renamed beside itself ("player_data.json.2026-12-27_18-17-00.corrupt"), one log line names
// it, and the load hands out a new record, from which owners adopt their editor defaults. A file
// whose numbers are damaged (not finite, out of range, or values the game never produces, which
// the record mends itself) is kept aside the same way, but only those fields are mended; the rest
// of the record is loaded, and the mended record is saved under the key at once, so that the next
// start still holds the sound fields.

#include "engine/content/TypedJson.h"
#include "game/core/BaseModel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TRUV {

class DataService {
public:
    // Points the service at the app data folder.
    static void Init();
    static const std::string& PersistentPath() { return persistentPath; }
    static std::filesystem::path PathOf(const std::string& key);

    // Writes the record as the whole file before it returns. A write the disk refuses (full, read
    // only) does not stop the game: engine::PendingWrites keeps it and writes it when it can.
    static void Save(const std::string& key, BaseModel& data);
    // The stored record, or a new T when the file is missing, empty, blank, null or corrupt.
    template <class T>
    static std::shared_ptr<T> LoadObjectWithKey(const std::string& key);
    // Deletes every file directly in the data folder (not in subfolders).
    static void Clear();

private:
    // The file's text, or empty when there is none.
    static std::string ReadText(const std::filesystem::path& path);
    // Moves an untrusted file aside and logs it.
    static void KeepCorrupt(const std::filesystem::path& path, const std::string& why);
    // Moves a file with damaged fields aside, logs it and saves the mended record in its place.
    static void SaveMended(const std::string& key, BaseModel& record, const LoadDamage& damage);
    // Moves the file aside; throws engine::FileError (naming `why`) when it cannot be moved.
    static std::filesystem::path KeepAside(const std::filesystem::path& path, const std::string& why);

    static inline std::string persistentPath;
};

template <class T>
std::shared_ptr<T> DataService::LoadObjectWithKey(const std::string& key) {
    const std::filesystem::path path = PathOf(key);
    const std::string text = ReadText(path);
    try {
        auto loaded = std::make_shared<T>();
        LoadDamage damage;
        if (!engine::FromTypedJson(text, *loaded, &damage.fields)) return std::make_shared<T>();
        loaded->MendValues(damage);
        if (!damage.Empty()) SaveMended(key, *loaded, damage);
        return loaded;
    } catch (const engine::TypedJsonError& e) {
        KeepCorrupt(path, e.what());
    }
    return std::make_shared<T>();
}

}  // namespace TRUV
