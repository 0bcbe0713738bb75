/*
 * Turns a content path into a shared, immutable controller, reading and parsing the file on the
 * first request and answering later ones from a process-wide map. Nothing is cached until parsing
 * has returned, so a failed load is tried again on the next request.
 */
#include "engine/anim/ControllerLibrary.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/platform/FileSystem.h"

#include <unordered_map>

namespace engine::ControllerLibrary {

namespace {
// Keyed by the file on disk, so pointing the content root elsewhere never returns a stale file.
std::unordered_map<std::string, std::shared_ptr<const AnimationController>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimationController>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const AnimationController> Load(const std::string& path) {
    if (path.empty()) throw ContentError("content", "", "an animator names no controller");
    const std::string file = ContentFile(path).string();
    auto& cache = Cache();
    // A hit returns before the asset check and the read, so an edited file is seen only after
    // Clear.
    if (const auto it = cache.find(file); it != cache.end()) return it->second;
    const std::string label = ContentLabel(path);
    if (const std::string problem = AssetProblem("controller", path); !problem.empty())
        throw ContentError(label, "", problem);
    std::string text;
    try {
        text = FileSystem::ReadAllText(file);
    } catch (const FileError& e) {
        throw ContentError(label, "", std::string("cannot be read (") + e.what() + ")");
    }
    auto controller = std::make_shared<const AnimationController>(AnimationController::Parse(text, label));
    cache.emplace(file, controller);
    return controller;
}

void Clear() {
    // Animators holding a controller keep it alive through their own shared_ptr.
    Cache().clear();
}

}  // namespace engine::ControllerLibrary
