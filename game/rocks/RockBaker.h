#pragma once
// Bakes the shown rocks of a generator into one mesh on a target MeshFilter: every rock copied
// into world space, optionally cropped at the ground, buried faces dropped, close vertices
// welded, and finally every triangle given its own vertices so normals come out flat.
//
//   RockBaker::Bake(*generator, params, *targetFilter, [](const BakeResult& r) { ... });
//
// A bake runs as an engine task (it waits 100 ms of real time for the shrunk colliders to
// settle) and one bake runs at a time. A bake that fails (a template or the cluster outgrows the
// buffers, or the generator or target goes away) puts every collider scale and object position
// back, leaves the target's mesh as it was, logs one line and reports the failure.

#include "engine/scene/MathTypes.h"
#include "game/rocks/BakeParameters.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Collider;
class MeshFilter;
class Mesh;
}  // namespace engine

namespace TRUV {

class ColliderProbes;
class MeshBuffer;
class RockGenerator;

struct BakeResult {
    bool ok = false;
    std::string error;  // empty on success
};

namespace RockBaker {

inline constexpr size_t MERGE_CAPACITY = 150000;
inline constexpr size_t ROCK_CAPACITY = 1000;
// The single-precision square of 0.00001: closer than this counts as the same point.
inline constexpr float SAME_POINT_SQUARED = 9.9999994e-11f;

using BakeCallback = std::function<void(const BakeResult&)>;

// Starts a bake; false (logged, and `onDone` told) when a bake is already running.
bool Bake(RockGenerator& generator, const BakeParameters& parameters, engine::MeshFilter& target,
          BakeCallback onDone = {});
bool IsBaking();

// Fills the merge buffer with the shown rocks, in hierarchy order. Throws MeshBufferOverflow.
void CombineAllMeshes(const RockGenerator& generator, const BakeParameters& parameters);
MeshBuffer& MergeBuffer();

// Drops the triangles whose three corners all lie in or on a collider other than `skip`.
void ClearInsidePolys(MeshBuffer& meshBuffer, std::span<engine::Collider* const> colliders,
                      const engine::Collider* skip);
// The same against colliders placed once for many buffers.
void ClearInsidePolys(MeshBuffer& meshBuffer, const ColliderProbes& probes, const engine::Collider* skip);
// Whether the point lies in or on one of the colliders other than `skip`.
bool CollisionCheck(std::span<engine::Collider* const> colliders, const engine::Collider* skip,
                    const engine::Vec3& point);
// Multiplies the local scale of every collider on an active object by `factor`.
void ResizeColliders(std::span<engine::Collider* const> colliders, float factor);

// Welds each corner to the first earlier kept vertex closer than `threshold`, then drops
// triangles with two equal corners and exact repeats (same corners in the same order).
void MergeCloseVertices(MeshBuffer& meshBuffer, float threshold);
// Gives every triangle three vertices of its own.
void SeparateTriangles(MeshBuffer& meshBuffer);

// Kept for the tool's menu; they do nothing.
void SaveMesh(engine::MeshFilter& meshFilter, const std::string& path);
void GenerateSecondaryUVSet(engine::Mesh& mesh);

}  // namespace RockBaker
}  // namespace TRUV
