#pragma once
// How a rock cluster is baked into one mesh.

#include <string>

namespace TRUV {

struct BakeParameters {
    // Weld distance; 0 or less welds nothing.
    float mergeVerticesThreshold = 0.0f;
    // Cut every rock at the ground plane (y = 0) and keep what lies above.
    bool crop = false;
    // Give the target a mesh collider with the baked mesh (replacing an earlier bake's).
    bool addCollider = false;
    // Shrink the colliders while combining, drop buried faces (not for sharp rocks), allow welding.
    bool optimize = false;
    // A save path; the bake does not read it.
    std::string path;
    // Copy the mesh's second UV set into its first after baking.
    bool generateSecondaryUVSet = false;
};

}  // namespace TRUV
