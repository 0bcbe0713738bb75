/*
 * Reads a scene's JSON and builds it through ObjectTreeBuilder::Run, either on a direct call or as
 * the engine's scene builder.
 */
#include "engine/content/SceneLoader.h"

#include "engine/Engine.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ObjectTreeBuilder.h"
#include "engine/content/Template.h"

#include <string>

namespace engine {

std::vector<GameObject*> LoadSceneFile(Scene& scene, std::string_view name) {
    const std::string path = "scenes/" + std::string(name) + ".json";
    // Read before Run starts, so an unreadable or malformed file throws without touching the
    // scene.
    const nlohmann::json file = ReadContentJson(path);
    std::vector<GameObject*> roots;
    ObjectTreeBuilder::Run(
        scene, [&](ObjectTreeBuilder& builder) { roots = builder.BuildScene(file, ContentLabel(path)); });
    return roots;
}

void UseContentScenes(Engine& engine) {
    engine.SetSceneBuilder([](Engine& e, const std::string& name) { LoadSceneFile(e.GetScene(), name); });
}

}  // namespace engine
