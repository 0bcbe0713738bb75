#pragma once
// Scene objects named the way input scripts name them: "C" is any object called C, "A/B/C" a C
// below a B below an A, each at any depth.

#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Every match, in the order the interface draws them (depth first).
std::vector<GameObject*> FindByPath(const Scene& scene, std::string_view path);
// Active, and not faded out by the groups above it.
bool IsShown(const GameObject& object);
// A shown label at or below `object` shows `text` (in its plain text, anywhere).
bool ShowsText(const GameObject& object, std::string_view text);
// The first shown match, else the first active one, else any; nullptr when none matches.
GameObject* PickByPath(const Scene& scene, std::string_view path);

}  // namespace engine
