#pragma once
// The villagers walk on the navigation mesh baked with the level (tools/navbake, run by
// tools/levelgen); a level without it, or whose content changed since, is bad content.

namespace engine {
class GameObject;
}

namespace TRUV {

// Loads the current level's baked mesh for the level instantiated at `levelRoot`; throws a
// ContentError naming the baked file when it is missing or stale. Nothing without a running engine.
void LoadLevelNavigationMesh(engine::GameObject& levelRoot);

}  // namespace TRUV
