#pragma once
// A navigation mesh built with Recast from walkable triangles and box obstacles, and the Detour
// queries the agents need: nearest point, paths (clamped to the nearest reachable point when
// the goal cannot be reached), and moving along the surface.
//
//   NavGeometry geometry;
//   geometry.AddMesh(groundMesh, ground.LocalToWorldMatrix());
//   geometry.AddBox(hut.LocalToWorldMatrix(), Vec3(0.0f), Vec3(4.0f, 3.0f, 4.0f));
//   NavMesh mesh;
//   mesh.Build(geometry, NavBuildSettings{});

#include "engine/graphics/Mesh.h"
#include "engine/scene/MathTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

// Tuned for the village; a baked mesh's hash covers these values, so a change means a new bake.
struct NavBuildSettings {
    // Horizontal voxel size, metres. The radius below rounds up to two cells (0.6 m off every
    // wall), and the narrowest lanes the villagers walk, 1.4 to 2 m between the mines, their rocks,
    // the huts, the hospital and the trees, still keep a walkable strip; the 70 m ground stays a
    // grid of some 230 cells a side.
    float cellSize = 0.3f;
    // Vertical voxel size, metres: the climb and the height below come out as whole cells (2 and
    // 10), so neither rounds.
    float cellHeight = 0.2f;
    // Walls and obstacles are kept this far from the agents' centres. A villager's capsule is
    // 0.3 m; 0.4 m, the character's own and the widest body in the village, keeps them clear of
    // the house walls they walk past.
    float agentRadius = 0.4f;
    // An obstacle cuts the mesh where it hangs lower than this above the ground. The tallest body
    // is the character at 1.8 m (villagers 1.6 m); nothing in the village is walked under.
    float agentHeight = 2.0f;
    // The village is one flat ground and its obstacles are cut out, not stood on, so nothing is
    // climbed: two cell heights only absorb the voxelised ground's rounding.
    float agentMaxClimb = 0.4f;
    // Degrees. Sorts the input: ground is what is flatter than this, a wall given as a mesh is not.
    float agentMaxSlope = 45.0f;
};

// What a build reads: world-space triangles (those not steeper than the slope are walkable) and
// obstacles, each a convex footprint in the ground plane with the heights it spans.
struct NavGeometry {
    struct Obstacle {
        std::vector<Vec2> footprint;  // x, z corners of a convex polygon
        float minY = 0.0f;
        float maxY = 0.0f;
    };
    std::vector<Vec3> vertices;
    std::vector<int32_t> triangles;
    std::vector<Obstacle> obstacles;

    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // Bad indices drop their triangle.
    void AddMesh(const Mesh& mesh, const Mat4& localToWorld);
    // A flat rectangle of `size` (x, z) around the local origin.
    void AddRectangle(const Mat4& localToWorld, const Vec2& size);
    // A box of `size` around the local `center`, under the transform.
    void AddBox(const Mat4& localToWorld, const Vec3& center, const Vec3& size);
};

struct NavPath {
    std::vector<Vec3> corners;  // from the start, on the surface, to the (possibly clamped) goal
    bool partial = false;       // the goal was out of reach; the path ends at the nearest point
};

class NavMesh {
public:
    using PolyRef = uint64_t;

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh; false (and an empty mesh) when nothing walkable came out of it.
    bool Build(const NavGeometry& geometry, const NavBuildSettings& settings);
    // What Build makes of the geometry before it becomes a mesh: Detour's data, the same bytes for
    // the same input (a baked mesh file holds them). False when nothing walkable came out.
    static bool BuildData(const NavGeometry& geometry, const NavBuildSettings& settings,
                          std::vector<unsigned char>& data);
    // Replaces the mesh with one made from BuildData's `data` for `geometry` (whose walkable
    // triangles give the ground's heights); false, and an empty mesh, when the data is not whole.
    bool Load(const NavGeometry& geometry, const NavBuildSettings& settings,
              const std::vector<unsigned char>& data);
    void Clear();
    // Trades everything with `other` (a mesh built elsewhere is adopted this way).
    void Swap(NavMesh& other) noexcept;
    bool IsBuilt() const { return m_query != nullptr; }
    int PolygonCount() const { return m_polygonCount; }
    // The extent of the surface's corners (empty bounds when not built).
    Bounds GetBounds() const;

    // The nearest point of the surface to `point`, searching close first and then the whole mesh.
    bool FindNearest(const Vec3& point, Vec3& onMesh, PolyRef* ref = nullptr) const;
    bool FindPath(const Vec3& from, const Vec3& to, NavPath& out) const;
    // Slides from `from` (on polygon `ref`) towards `to` over the surface, and returns where it
    // ended, at the surface's height; `ref` becomes the polygon there.
    Vec3 MoveAlongSurface(PolyRef& ref, const Vec3& from, const Vec3& to) const;

private:
    friend class NavCorridor;
    // The polygons a path crosses from the surface nearest `from` to that nearest `to`, with its
    // ends on the surface; a goal out of reach ends it at the nearest point of the last polygon
    // it can get to, and marks it partial.
    bool FindPolygonPath(const Vec3& from, const Vec3& to, std::vector<PolyRef>& polygons, Vec3& start,
                         Vec3& end, bool& partial) const;
    // The height of the walkable input under (x, z) nearest to `y`: the mesh itself sits up to a
    // voxel above the ground it was built from, so agents stand on the real ground instead.
    bool GroundHeight(const Vec3& at, float& height) const;
    void SnapToGround(Vec3& point) const;
    // Buckets the walkable input triangles (those `areas` marks) for GroundHeight.
    void IndexGround(const NavGeometry& geometry, const std::vector<unsigned char>& areas, const Vec3& lo,
                     const Vec3& hi);

    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    int m_polygonCount = 0;
    Vec3 m_center{0.0f};
    Vec3 m_halfSize{0.0f};
    float m_cellHeight = 0.0f;
    // Walkable input triangles bucketed on a coarse grid in the ground plane.
    std::vector<std::array<Vec3, 3>> m_ground;
    std::vector<std::vector<uint32_t>> m_buckets;
    Vec2 m_gridOrigin{0.0f};
    int m_gridWidth = 0;
    int m_gridDepth = 0;
};

}  // namespace engine
