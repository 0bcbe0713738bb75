#pragma once
// Scenes are content files: content/scenes/<Name>.json, {"objects": [...]} (FORMAT.md).

#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

// Builds the named scene's objects into `scene` and wakes them; returns its root objects.
// Throws ContentError (nothing of the file is left behind) when the file is bad.
std::vector<GameObject*> LoadSceneFile(Scene& scene, std::string_view name);
// Makes Engine::LoadScene(name) build content/scenes/<name>.json at the end of the frame.
void UseContentScenes(Engine& engine);

}  // namespace engine
