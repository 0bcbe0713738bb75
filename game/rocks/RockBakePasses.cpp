// The baker's mesh passes: buried faces, collider checks and scaling, the vertex weld and the
// flat-shading split. The bake sequence that runs them is in RockBaker.cpp.
#include "game/rocks/RockBaker.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/rocks/ColliderProbes.h"
#include "game/rocks/MeshBuffer.h"
#include "game/rocks/TriangleSet.h"
#include "game/rocks/WeldGrid.h"

#include <cstddef>
#include <vector>

namespace TRUV::RockBaker {

using engine::Collider;
using engine::Vec3;
using engine::Vec4;

namespace {

// Output lists of the vertex passes, reused so repeated bakes do not allocate.
struct VertexLists {
    std::vector<Vec3> vertices;
    std::vector<Vec4> colors;
    std::vector<int32_t> triangles;
    void Clear() {
        vertices.clear();
        colors.clear();
        triangles.clear();
    }
};

// The kept vertices, the grid that finds them and the keys of triangles already seen. Grid results
// and keys are indices into `lists.vertices`, so all three have to be reset together.
struct WeldWork {
    VertexLists lists;
    WeldGrid grid;
    TriangleSet keys;
};

// One instance for both vertex passes: SeparateTriangles borrows the same lists as the weld. Each
// pass must copy its result into the mesh buffer before the next one starts.
WeldWork& Work() {
    static WeldWork work;
    return work;
}

// Compares squared lengths, so no square root is needed.
bool SamePoint(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < SAME_POINT_SQUARED;
}

// The kept vertex a corner at `source` welds to, keeping it first when none is close enough.
int32_t WeldCorner(WeldWork& work, std::span<const Vec3> vertices, std::span<const Vec4> colors,
                   size_t source, float q) {
    const Vec3& p = vertices[source];
    // `q` is the squared weld distance.
    int32_t found = work.grid.Find(p, q, work.lists.vertices);
    if (found < 0) {
        found = static_cast<int32_t>(work.lists.vertices.size());
        work.lists.vertices.push_back(p);
        // The first corner kept decides the colour; corners welded to it later add nothing, so
        // colours are not averaged.
        work.lists.colors.push_back(source < colors.size() ? colors[source] : Vec4(1.0f));
        // Called once for each vertex pushed, in the same order, to keep the grid in step with the
        // list.
        work.grid.Add(p);
    }
    work.grid.Remember(p, found);
    return found;
}

}  // namespace

// Edits a copy of the indices and writes it back at the end. Vertices are left alone, so those of
// dropped triangles stay in the buffer unreferenced until a pass that rebuilds the vertex list
// from the corners.
void ClearInsidePolys(MeshBuffer& meshBuffer, const ColliderProbes& probes, const Collider* skip) {
    const auto source = meshBuffer.Triangles();
    std::vector<int32_t> kept(source.begin(), source.end());
    if (kept.size() >= 3) {
        const auto vertices = meshBuffer.Vertices();
        // Runs from the last triangle to the first, so an erase shifts only triangles already
        // tested. Two triangles are visited as 1, then 0.
        for (size_t t = kept.size() / 3; t-- > 0;) {
            // A single exposed corner keeps the triangle and ends its test early.
            bool buried = true;
            for (size_t k = 0; k < 3 && buried; ++k)
                buried = probes.Check(skip, vertices[static_cast<size_t>(kept[t * 3 + k])]);
            if (buried)
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(t * 3),
                           kept.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
        }
    }
    meshBuffer.OverrideTriangles(kept);
}

void ClearInsidePolys(MeshBuffer& meshBuffer, std::span<Collider* const> colliders, const Collider* skip) {
    // Places every collider for this one call. To clear many buffers against the same colliders,
    // build the probes once and use the other overload.
    ClearInsidePolys(meshBuffer, ColliderProbes(colliders), skip);
}

bool CollisionCheck(std::span<Collider* const> colliders, const Collider* skip, const Vec3& point) {
    for (Collider* c : colliders) {
        if (c == skip) continue;
        const Vec3 d = c->ClosestPoint(point) - point;
        if (glm::dot(d, d) < SAME_POINT_SQUARED) return true;
    }
    return false;
}

void ResizeColliders(std::span<Collider* const> colliders, float factor) {
    for (Collider* c : colliders) {
        if (!c->GetGameObject().ActiveInHierarchy()) continue;
        engine::Transform& t = c->GetTransform();
        // Multiplies the current scale, so repeated calls compound: 0.98 applied twice gives
        // 0.9604.
        t.SetLocalScale(t.GetLocalScale() * factor);
    }
}

void MergeCloseVertices(MeshBuffer& meshBuffer, float threshold) {
    // Distances are compared squared: a threshold of 0.1 gives 0.01, and a corner 0.05 away
    // (0.0025) welds.
    const float q = threshold * threshold;
    const auto vertices = meshBuffer.Vertices();
    const auto colors = meshBuffer.Colors();
    const auto triangles = meshBuffer.Triangles();
    WeldWork& work = Work();
    work.lists.Clear();
    const std::vector<Vec3>& newVertices = work.lists.vertices;
    work.keys.Reset(triangles.size() / 3);
    work.grid.Reset(threshold, vertices);

    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int32_t corner[3];
        for (size_t k = 0; k < 3; ++k)
            corner[k] = WeldCorner(work, vertices, colors, static_cast<size_t>(triangles[t + k]), q);
        // These references are taken only after all three corners are welded, because a push_back
        // during welding can move the list's storage.
        const Vec3& a = newVertices[static_cast<size_t>(corner[0])];
        const Vec3& b = newVertices[static_cast<size_t>(corner[1])];
        const Vec3& c = newVertices[static_cast<size_t>(corner[2])];
        // Tests positions, not indices, so separate vertices that nearly coincide also count as a
        // collapsed triangle. Its vertices stay in the list even though the triangle is dropped.
        if (SamePoint(a, b) || SamePoint(b, c) || SamePoint(a, c)) continue;
        // The same corners in the same order: the key covers the three rotations as one text,
        // so only an exact repeat matches it.
        if (!work.keys.Insert(corner[0], corner[1], corner[2])) continue;
        work.lists.triangles.insert(work.lists.triangles.end(), {corner[0], corner[1], corner[2]});
    }
    // Has room by construction: at most one vertex is kept per input index, and the indices
    // already fitted the same capacity.
    meshBuffer.Override(work.lists.vertices, work.lists.triangles, work.lists.colors);
}

void SeparateTriangles(MeshBuffer& meshBuffer) {
    const auto vertices = meshBuffer.Vertices();
    const auto colors = meshBuffer.Colors();
    const auto triangles = meshBuffer.Triangles();
    VertexLists& lists = Work().lists;
    lists.Clear();
    std::vector<Vec3>& newVertices = lists.vertices;
    std::vector<Vec4>& newColors = lists.colors;
    std::vector<int32_t>& newTriangles = lists.triangles;
    for (int32_t index : triangles) {
        const auto i = static_cast<size_t>(index);
        // Read before the push, so the new indices simply run 0, 1, 2 and so on. Two triangles
        // sharing an edge go from 4 vertices to 6, and vertices no triangle uses are left behind.
        newTriangles.push_back(static_cast<int32_t>(newVertices.size()));
        newVertices.push_back(vertices[i]);
        newColors.push_back(i < colors.size() ? colors[i] : Vec4(1.0f));
    }
    meshBuffer.Override(newVertices, newTriangles, newColors);
}

void SaveMesh(engine::MeshFilter& /*meshFilter*/, const std::string& /*path*/) {}
void GenerateSecondaryUVSet(engine::Mesh& /*mesh*/) {}

}  // namespace TRUV::RockBaker
