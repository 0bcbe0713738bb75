#include "game/core/DataService.h"

#include "engine/platform/AppData.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/PendingWrites.h"

namespace TRUV {

void DataService::Init() {
    persistentPath = engine::AppData::DataFolder().string();
}

// The key goes in as it is, so it must hold only characters that a file name allows.
std::filesystem::path DataService::PathOf(const std::string& key) {
    return std::filesystem::path(persistentPath + "/" + key + ".json");
}

void DataService::Save(const std::string& key, BaseModel& data) {
    engine::TypedJsonWriter writer(data.TypeTag());
    data.VisitFields(writer);
    // A save the disk refuses is kept and written when it works again; play goes on meanwhile.
    engine::PendingWrites::Replace(PathOf(key), writer.Finish());
}

void DataService::Clear() {
    engine::FileSystem::DeleteFiles(persistentPath);
}

std::string DataService::ReadText(const std::filesystem::path& path) {
    // A save the disk refused is newer than the file.
    if (const std::string* kept = engine::PendingWrites::KeptText(path)) return *kept;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    // Reading a folder as "no record" would start a fresh game over the player's progress.
    if (!std::filesystem::is_regular_file(path, ec))
        throw engine::FileError("save file " + path.string() + " is not a file (a folder?); move it away");
    return engine::FileSystem::ReadAllText(path);
}

std::filesystem::path DataService::KeepAside(const std::filesystem::path& path, const std::string& why) {
    try {
        return engine::FileSystem::KeepCorrupt(path);
    } catch (const engine::FileError& e) {
        // Going on would let the next save overwrite the file this keeps: stop, and say why.
        throw engine::FileError("save file " + path.filename().string() + " cannot be read (" + why +
                                ") and cannot be kept aside: " + e.what());
    }
}

void DataService::KeepCorrupt(const std::filesystem::path& path, const std::string& why) {
    // The move comes before the log line: if it throws, nothing claims that the file was kept.
    const std::filesystem::path target = KeepAside(path, why);
    engine::Log::Error("save file " + path.filename().string() + " cannot be read (" + why + "); kept as " +
                       target.filename().string() + ", starting from a new record");
}

void DataService::SaveMended(const std::string& key, BaseModel& record, const LoadDamage& damage) {
    const std::filesystem::path path = PathOf(key);
    std::string names;
    for (const std::string& field : damage.fields) names += (names.empty() ? "" : ", ") + field;
    const std::string why = "damaged numbers in " + names;
    const std::filesystem::path target = KeepAside(path, why);
    Save(key, record);
    if (engine::PendingWrites::IsKept(path)) {
        // The damaged text is still the best copy of the record on the disk: put it back under
        // its name, so that a quit before the mended text lands mends it again at the next start
        // rather than beginning from nothing. The kept write replaces it once the disk takes it.
        std::error_code ignored;
        std::filesystem::rename(target, path, ignored);
        return;
    }
    engine::Log::Error("save file " + path.filename().string() + " has " + why + "; kept as " +
                       target.filename().string() + ", those fields start afresh and the rest is saved back");
}

}  // namespace TRUV
