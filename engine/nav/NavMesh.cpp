/*
 * Turns walkable triangles and obstacle footprints into a Detour mesh and answers the agents'
 * queries on it. Data runs one way through the build: geometry is voxelised, obstacles are cut
 * out, the remaining space is split into regions and polygons, and these are packed into a byte
 * block. Load takes such a block, whether just built or baked, and makes the mesh and its query
 * from it. Beside the mesh it keeps the walkable input triangles in a grid, because the voxels
 * round heights and the queries correct their results to the real ground. Queries work after a
 * successful Load and until Clear, which Load itself calls first.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Sizes the path arrays in both FindPolygonPath and FindPath. The second copies the first's result
// without a check, so the two must keep sharing this limit.
constexpr int MAX_PATH_POLYS = 512;
// Nodes the query may open in one search. When they run out, Detour returns the best path so far
// as a partial result.
constexpr int MAX_SEARCH_NODES = 4096;
// Detour's default filter accepts a polygon when its flags share a bit with the include mask,
// which has every bit set, so any value but zero would do here.
constexpr unsigned short WALKABLE_FLAG = 1;
// Side in metres of a square in the ground grid. IndexGround and GroundHeight must divide by the
// same value, or lookups read the wrong bucket.
constexpr float GROUND_BUCKET = 4.0f;
// Half sizes of the first search box: 2 m to each side and 4 m up and down from the point.
const float NEAR_EXTENTS[3] = {2.0f, 4.0f, 2.0f};

// Recast's objects own arrays from Recast's allocator, so they must go back through its own free
// functions; a plain delete would not match how they were allocated.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Twice the signed area of the triangle o, a, b: positive for a left turn, negative for a right
// turn, zero when the points lie in line. With o (0, 0), a (1, 0) and b (1, 1) it is 1.
float Cross2(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain: the convex outline of the points in the ground plane.
std::vector<Vec2> ConvexOutline(std::vector<Vec2> points) {
    // Both passes below rely on this order, by x and then by y.
    std::sort(points.begin(), points.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    // The two chains together never hold more than twice the input, so the writes below need no
    // bounds check.
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    // The lower chain: a point that makes no left turn is dropped before the next goes in. Zero
    // counts as no turn, which also removes repeats, such as the top and bottom corners of an
    // upright box that fall on the same spot.
    for (const Vec2& p : points) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper chain, walked back from the last point but one, since the last already ends the
    // lower chain. The bound `lower` keeps this pass from popping points of the finished chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        const Vec2& p = points[i];
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The upper chain ends on the point the lower one began with, so the repeat is cut off. Points
    // all in one line leave two here, which AddBox takes as no area.
    hull.resize(k - 1);
    return hull;
}

}  // namespace

// Gives the triangle three vertices of its own; nothing is shared with neighbours, and nothing
// later needs it to be.
void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const auto base = static_cast<int32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

// Appends the mesh's vertices in world space and shifts its indices past those already present:
// with 100 vertices stored, the mesh's index 2 becomes 102.
void NavGeometry::AddMesh(const Mesh& mesh, const Mat4& m) {
    const auto base = static_cast<int32_t>(vertices.size());
    const auto n = static_cast<int32_t>(mesh.vertices.size());
    for (const Vec3& v : mesh.vertices) vertices.push_back(Vec3(m * Vec4(v, 1.0f)));
    // Stops before an incomplete last triple.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int32_t a = mesh.triangles[i];
        const int32_t b = mesh.triangles[i + 1];
        const int32_t c = mesh.triangles[i + 2];
        // Checked against this mesh's own count, before the shift. Later steps index the vertices
        // unchecked, and a bad index that was shifted first could land on another mesh's vertex.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
    }
}

// The y of `size` is the depth along local z. Both triangles are wound so that their normal points
// along local +y.
void NavGeometry::AddRectangle(const Mat4& m, const Vec2& size) {
    const float hx = size.x * 0.5f;
    const float hz = size.y * 0.5f;
    auto at = [&](float x, float z) { return Vec3(m * Vec4(x, 0.0f, z, 1.0f)); };
    AddTriangle(at(-hx, -hz), at(-hx, hz), at(hx, hz));
    AddTriangle(at(-hx, -hz), at(hx, hz), at(hx, -hz));
}

// Reduces a box under any transform to an upright prism: the outline of its eight corners seen
// from above, and their lowest and highest y. A tilted box therefore blocks somewhat more than its
// own volume.
void NavGeometry::AddBox(const Mat4& m, const Vec3& center, const Vec3& size) {
    Obstacle obstacle;
    // Starting from the infinities lets the first corner set both heights.
    obstacle.minY = INFINITY;
    obstacle.maxY = -INFINITY;
    std::vector<Vec2> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the side on x, y and z: i = 5 is binary 101, so +x, -y, +z.
        const Vec3 local =
            center + size * 0.5f * Vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        const Vec3 world(m * Vec4(local, 1.0f));
        corners.emplace_back(world.x, world.z);
        obstacle.minY = std::min(obstacle.minY, world.y);
        obstacle.maxY = std::max(obstacle.maxY, world.y);
    }
    obstacle.footprint = ConvexOutline(std::move(corners));
    // A box squashed to a line or a point in the ground plane has no area to cut and is left out.
    if (obstacle.footprint.size() >= 3) obstacles.push_back(std::move(obstacle));
}

namespace {

// The box around the geometry, raised by an agent's height so agents on the top fit.
void GeometryBounds(const NavGeometry& geometry, float agentHeight, Vec3& lo, Vec3& hi) {
    // Needs at least one vertex. Obstacles are not counted, so a box outside the ground does not
    // enlarge the grid.
    lo = geometry.vertices.front();
    hi = lo;
    for (const Vec3& v : geometry.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    hi.y += agentHeight;
}

// Turns the settings' metres into Recast's cells. Height and radius round up and climb rounds
// down, so rounding makes an agent more restricted, not less: a climb of 0.5 m in 0.2 m cells is
// 2.5 and counts as 2.
rcConfig MakeConfig(const NavBuildSettings& s, const Vec3& lo, const Vec3& hi) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // The long outlines along the fences and the ground's edges are split every 12 m, so the open
    // ground does not become long slivers whose far-apart edge midpoints mislead the path search's
    // costs.
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    // In cells: an outline strays at most 0.39 m from the voxels, less than the 0.6 m the erosion
    // keeps from every obstacle, so a simplified edge never reaches into a house or a rock.
    cfg.maxSimplificationError = 1.3f;
    // In cells (5.8 m2): an island smaller than this, such as a pocket shut in by trunks, rocks
    // and walls, is dropped, so that a nearest-point search never puts a villager where no path leads.
    cfg.minRegionArea = 8 * 8;
    // In cells (36 m2): smaller regions join a neighbour, so the open ground between the buildings
    // is few large polygons and a path search crosses few of them.
    cfg.mergeRegionArea = 20 * 20;
    // Detour's most per polygon: the largest convex polygons it takes, so the fewest of them.
    cfg.maxVertsPerPoly = 6;
    // The detail mesh only gives heights, the ground is flat and agents stand on the real ground
    // (GroundHeight) anyway: coarse samples, 1.8 m apart and a cell height off, lose nothing.
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    // Reads three floats from the address of x, so Vec3 must keep x, y and z packed in that order.
    rcVcopy(cfg.bmin, &lo.x);
    rcVcopy(cfg.bmax, &hi.x);
    // The resulting cfg.height is the number of cells along z, not a vertical size.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Walkable by slope alone, whichever way a triangle is wound: ground authored either way round is
// still ground.
std::vector<unsigned char> WalkableAreas(const NavGeometry& geometry, float maxSlope) {
    // One entry per triangle, in the triangles' order; rasterising and the ground index both match
    // areas to triangles by that position.
    const size_t triangleCount = geometry.triangles.size() / 3;
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    const float minUp = std::cos(glm::radians(maxSlope));
    for (size_t t = 0; t < triangleCount; ++t) {
        const Vec3& a = geometry.vertices[static_cast<size_t>(geometry.triangles[t * 3])];
        const Vec3& b = geometry.vertices[static_cast<size_t>(geometry.triangles[t * 3 + 1])];
        const Vec3& c = geometry.vertices[static_cast<size_t>(geometry.triangles[t * 3 + 2])];
        const Vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // |n.y| / len is the cosine of the slope. At a 45 degree limit minUp is about 0.707: a 30
        // degree slope gives 0.866 and passes, an upright wall gives 0 and does not. The length
        // test keeps triangles without area from a division by zero.
        if (len > 1e-12f && std::abs(n.y) / len >= minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

// The triangles as Recast reads them: walkable ones wound so that their normal points up.
std::vector<int> UpwardTriangles(const NavGeometry& geometry, const std::vector<unsigned char>& areas) {
    // Works on a copy and swaps corners only within a triangle, so the entries of `areas` still
    // fit.
    std::vector<int> tris(geometry.triangles.begin(), geometry.triangles.end());
    for (size_t t = 0; t < areas.size(); ++t) {
        const Vec3& a = geometry.vertices[static_cast<size_t>(tris[t * 3])];
        const Vec3& b = geometry.vertices[static_cast<size_t>(tris[t * 3 + 1])];
        const Vec3& c = geometry.vertices[static_cast<size_t>(tris[t * 3 + 2])];
        if (areas[t] == RC_WALKABLE_AREA && glm::cross(b - a, c - a).y < 0.0f)
            std::swap(tris[t * 3 + 1], tris[t * 3 + 2]);
    }
    return tris;
}

// The voxelised walkable space, without the spans an agent could not stand in; null on failure.
RecastPtr<rcCompactHeightfield> Voxelise(rcContext& ctx, const rcConfig& cfg, const NavGeometry& geometry,
                                         const std::vector<unsigned char>& areas) {
    // Steep triangles are rasterised too, marked as not walkable, so they still take up headroom
    // over the ground below them.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    const std::vector<int> tris = UpwardTriangles(geometry, areas);
    if (!rcRasterizeTriangles(&ctx, &geometry.vertices.front().x, static_cast<int>(geometry.vertices.size()),
                              tris.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                              cfg.walkableClimb))
        return nullptr;
    // The order matters: this filter can make spans walkable again, while the next two only take
    // walkability away. Run after the ledge filter, it could bring back what that one removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    // The compact field holds its own data, so the solid one may go when this function returns.
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return nullptr;
    return chf;
}

// Obstacles cut their footprint wherever an agent standing there would reach into them; the
// erosion then keeps agents a radius away from the cut as from any other edge. Ends with the
// walkable space split into regions.
bool CutAndSplit(rcContext& ctx, const rcConfig& cfg, const NavGeometry& geometry, float agentHeight,
                 rcCompactHeightfield& chf) {
    for (const NavGeometry::Obstacle& o : geometry.obstacles) {
        std::vector<float> verts;
        for (const Vec2& p : o.footprint) verts.insert(verts.end(), {p.x, o.minY, p.y});
        // The range starts an agent's height below the obstacle. For one spanning 3 to 5 m and a 2
        // m agent it is 1 to 5 m: ground at 0 stays walkable underneath, ground at 1.5 m is cut.
        // The y stored in `verts` only fills the layout; the heights come from these arguments.
        rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(o.footprint.size()), o.minY - agentHeight,
                             o.maxY, RC_NULL_AREA, chf);
    }
    // Regions grow from the distance field, which must measure the space left after erosion, so
    // the three calls depend on this order; the first failure ends the chain.
    return rcErodeWalkableArea(&ctx, cfg.walkableRadius, chf) && rcBuildDistanceField(&ctx, chf) &&
           rcBuildRegions(&ctx, chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
}

// The regions' outlines as polygons, with the detail meshes that follow the ground's height.
bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf,
                   RecastPtr<rcPolyMesh>& polys, RecastPtr<rcPolyMeshDetail>& detail) {
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return false;
    polys.reset(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return false;
    detail.reset(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return false;
    // Recast can succeed with no polygons at all, when nothing walkable is left. That counts as a
    // failure here, so BuildData reports it.
    if (polys->npolys == 0) return false;
    // Recast leaves the flags at zero, and Detour's filter rejects a polygon without flags;
    // without this loop no query would find anything.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WALKABLE_FLAG : 0;
    return true;
}

// Detour's data for the polygons (one tile), as a mesh is made from it; false on failure.
bool CreateDetourData(const rcPolyMesh& polys, const rcPolyMeshDetail& detail, const rcConfig& cfg,
                      const NavBuildSettings& s, std::vector<unsigned char>& out) {
    // Zeroed, so there are no off-mesh connections and the tile sits at 0, 0. The pointers below
    // borrow from `polys` and `detail`, which must outlive the call that reads them.
    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in metres, unlike the fields of the same names in cfg, which count cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return false;
    // Detour allocated the block, so it is copied out and returned with dtFree. `out` is not
    // touched on failure.
    out.assign(data, data + dataSize);
    dtFree(data);
    return true;
}

// The size Detour reads from data with this header: every part its counts give, each aligned to
// four bytes, as dtCreateNavMeshData lays them out.
size_t ExpectedDataSize(const dtMeshHeader& h) {
    // Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
    auto align = [](size_t n) { return (n + 3) & ~static_cast<size_t>(3); };
    // Uses the struct sizes of this build. dtLink contains a dtPolyRef, so data with links baked
    // with another width of reference comes out at a different length and Load turns it down.
    return align(sizeof(dtMeshHeader)) + align(sizeof(float) * 3 * static_cast<size_t>(h.vertCount)) +
           align(sizeof(dtPoly) * static_cast<size_t>(h.polyCount)) +
           align(sizeof(dtLink) * static_cast<size_t>(h.maxLinkCount)) +
           align(sizeof(dtPolyDetail) * static_cast<size_t>(h.detailMeshCount)) +
           align(sizeof(float) * 3 * static_cast<size_t>(h.detailVertCount)) +
           align(sizeof(unsigned char) * 4 * static_cast<size_t>(h.detailTriCount)) +
           align(sizeof(dtBVNode) * static_cast<size_t>(h.bvNodeCount)) +
           align(sizeof(dtOffMeshConnection) * static_cast<size_t>(h.offMeshConCount));
}

}  // namespace

bool NavMesh::BuildData(const NavGeometry& geometry, const NavBuildSettings& s,
                        std::vector<unsigned char>& data) {
    data.clear();
    // Both cell sizes are divisors in MakeConfig, and the bounds need geometry to measure.
    if (geometry.triangles.empty() || s.cellSize <= 0.0f || s.cellHeight <= 0.0f) return false;
    // False switches off the context's logging and timers.
    rcContext ctx(false);
    Vec3 lo, hi;
    GeometryBounds(geometry, s.agentHeight, lo, hi);
    const rcConfig cfg = MakeConfig(s, lo, hi);
    const std::vector<unsigned char> areas = WalkableAreas(geometry, s.agentMaxSlope);

    // `data` is filled by the last stage alone, so a failure in any stage leaves it empty.
    RecastPtr<rcCompactHeightfield> chf = Voxelise(ctx, cfg, geometry, areas);
    if (!chf || !CutAndSplit(ctx, cfg, geometry, s.agentHeight, *chf)) return false;
    RecastPtr<rcPolyMesh> polys;
    RecastPtr<rcPolyMeshDetail> detail;
    if (!BuildPolygons(ctx, cfg, *chf, polys, detail)) return false;
    return CreateDetourData(*polys, *detail, cfg, s, data);
}

// Goes through the same Load as baked data, so a fresh mesh and a baked one are set up alike. The
// Clear is needed here because a failed BuildData never reaches Load.
bool NavMesh::Build(const NavGeometry& geometry, const NavBuildSettings& s) {
    std::vector<unsigned char> data;
    if (!BuildData(geometry, s, data)) {
        Clear();
        return false;
    }
    return Load(geometry, s, data);
}

bool NavMesh::Load(const NavGeometry& geometry, const NavBuildSettings& s,
                   const std::vector<unsigned char>& data) {
    // Clearing first means each failure below leaves an empty mesh, not the previous one.
    Clear();
    if (geometry.vertices.empty() || data.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    // Copied out instead of cast in place, since a byte vector promises no alignment for the
    // header's fields.
    std::memcpy(&header, data.data(), sizeof header);
    // The length must match exactly, so a cut-off block is refused before Detour follows the
    // header's counts into it.
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION || header.polyCount <= 0 ||
        ExpectedDataSize(header) != data.size())
        return false;
    // The mesh owns its copy, in Detour's own allocation, and frees it.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    if (!copy) return false;
    std::memcpy(copy, data.data(), data.size());
    m_mesh = dtAllocNavMesh();
    if (!m_mesh) {
        dtFree(copy);
        return false;
    }
    if (dtStatusFailed(m_mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        // A tile that was not added is not the mesh's to free.
        Clear();
        dtFree(copy);
        return false;
    }
    // From here the mesh owns the copy, so the failure path frees it through Clear and must not
    // call dtFree on it.
    m_query = dtAllocNavMeshQuery();
    if (!m_query || dtStatusFailed(m_query->init(m_mesh, MAX_SEARCH_NODES))) {
        Clear();
        return false;
    }
    Vec3 lo, hi;
    GeometryBounds(geometry, s.agentHeight, lo, hi);
    m_polygonCount = header.polyCount;
    // Centre and half size of the input's box, with a metre to spare, for FindNearest's wide
    // search.
    m_center = (hi + lo) * 0.5f;
    m_halfSize = (hi - lo) * 0.5f + Vec3(1.0f);
    m_cellHeight = s.cellHeight;
    // The heights come from `geometry`, not from the data, so both must describe the same ground
    // and use the same slope limit.
    IndexGround(geometry, WalkableAreas(geometry, s.agentMaxSlope), lo, hi);
    return true;
}

// Expects m_ground to be empty, as Clear leaves it, because triangles are appended and buckets
// store their positions.
void NavMesh::IndexGround(const NavGeometry& geometry, const std::vector<unsigned char>& areas,
                          const Vec3& lo, const Vec3& hi) {
    m_gridOrigin = Vec2(lo.x, lo.z);
    // The extra bucket holds the remainder: 70 m over 4 m is 17.5, cut to 17, plus one makes 18.
    m_gridWidth = static_cast<int>((hi.x - lo.x) / GROUND_BUCKET) + 1;
    m_gridDepth = static_cast<int>((hi.z - lo.z) / GROUND_BUCKET) + 1;
    m_buckets.assign(static_cast<size_t>(m_gridWidth * m_gridDepth), {});
    for (size_t t = 0; t < areas.size(); ++t) {
        if (areas[t] != RC_WALKABLE_AREA) continue;
        std::array<Vec3, 3> tri;
        for (size_t k = 0; k < 3; ++k)
            tri[k] = geometry.vertices[static_cast<size_t>(geometry.triangles[t * 3 + k])];
        const auto index = static_cast<uint32_t>(m_ground.size());
        m_ground.push_back(tri);
        const Vec3 tlo = glm::min(tri[0], glm::min(tri[1], tri[2]));
        const Vec3 thi = glm::max(tri[0], glm::max(tri[1], tri[2]));
        // A triangle is listed in every bucket its bounding rectangle touches, so a lookup needs
        // to read just one. Spanning 3 to 9 m from the origin along x, it enters buckets 0, 1 and
        // 2.
        const int x0 = std::clamp(static_cast<int>((tlo.x - lo.x) / GROUND_BUCKET), 0, m_gridWidth - 1);
        const int x1 = std::clamp(static_cast<int>((thi.x - lo.x) / GROUND_BUCKET), 0, m_gridWidth - 1);
        const int z0 = std::clamp(static_cast<int>((tlo.z - lo.z) / GROUND_BUCKET), 0, m_gridDepth - 1);
        const int z1 = std::clamp(static_cast<int>((thi.z - lo.z) / GROUND_BUCKET), 0, m_gridDepth - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                m_buckets[static_cast<size_t>(z * m_gridWidth + x)].push_back(index);
    }
}

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() {
    Clear();
}

// The query points into the mesh, so it is freed first. Both Detour calls accept null, which makes
// this fine to repeat or to run on a half-made mesh. Centre, extents and cell height keep old
// values, but they are read only once a query or a ground hit exists.
void NavMesh::Clear() {
    dtFreeNavMeshQuery(m_query);
    dtFreeNavMesh(m_mesh);
    m_query = nullptr;
    m_mesh = nullptr;
    m_polygonCount = 0;
    m_ground.clear();
    m_buckets.clear();
    m_gridWidth = 0;
    m_gridDepth = 0;
}

// Exchanges pointers and buffers without allocating. The query refers to its mesh by address, so
// the two must move together. A new member has to be added here as well, and polygon references
// taken earlier belong to the mesh that went to `other`.
void NavMesh::Swap(NavMesh& other) noexcept {
    std::swap(m_mesh, other.m_mesh);
    std::swap(m_query, other.m_query);
    std::swap(m_polygonCount, other.m_polygonCount);
    std::swap(m_center, other.m_center);
    std::swap(m_halfSize, other.m_halfSize);
    std::swap(m_cellHeight, other.m_cellHeight);
    m_ground.swap(other.m_ground);
    m_buckets.swap(other.m_buckets);
    std::swap(m_gridOrigin, other.m_gridOrigin);
    std::swap(m_gridWidth, other.m_gridWidth);
    std::swap(m_gridDepth, other.m_gridDepth);
}

void NavMesh::SnapToGround(Vec3& point) const {
    float height = point.y;
    if (GroundHeight(point, height) && std::abs(height - point.y) <= m_cellHeight * 1.5f) point.y = height;
}

// Writes `height` only when it returns true.
bool NavMesh::GroundHeight(const Vec3& at, float& height) const {
    if (m_buckets.empty()) return false;
    // Floor, not a plain cast, which rounds towards zero: 1 m before the origin gives -0.25, and a
    // cast would make that bucket 0 instead of the -1 rejected below.
    const int x = static_cast<int>(std::floor((at.x - m_gridOrigin.x) / GROUND_BUCKET));
    const int z = static_cast<int>(std::floor((at.z - m_gridOrigin.y) / GROUND_BUCKET));
    if (x < 0 || z < 0 || x >= m_gridWidth || z >= m_gridDepth) return false;
    bool found = false;
    float best = INFINITY;
    for (uint32_t index : m_buckets[static_cast<size_t>(z * m_gridWidth + x)]) {
        const auto& [a, b, c] = m_ground[index];
        // Barycentric coordinates of (x, z) in the triangle's footprint.
        const float det = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        // The determinant is twice the triangle's area seen from above; near zero, it has no
        // footprint to divide by.
        if (std::abs(det) < 1e-9f) continue;
        const float u = ((b.z - c.z) * (at.x - c.x) + (c.x - b.x) * (at.z - c.z)) / det;
        const float v = ((c.z - a.z) * (at.x - c.x) + (a.x - c.x) * (at.z - c.z)) / det;
        const float w = 1.0f - u - v;
        constexpr float EDGE = -1e-4f;
        // The slack lets a point on an edge shared by two triangles count as inside despite
        // rounding, so it does not fall between them.
        if (u < EDGE || v < EDGE || w < EDGE) continue;
        const float h = a.y * u + b.y * v + c.y * w;
        // Where ground lies in layers, the one closest to the given y wins: with levels at 0 and 3
        // m, a y of 2.8 gives 3. The infinite start lets the first hit through.
        if (std::abs(h - at.y) < std::abs(best - at.y)) {
            best = h;
            found = true;
        }
    }
    if (found) height = best;
    return found;
}

bool NavMesh::FindNearest(const Vec3& point, Vec3& onMesh, PolyRef* refOut) const {
    if (!m_query) return false;
    dtQueryFilter filter;
    // Zero is Detour's reference for no polygon, so it tells whether the search found one.
    dtPolyRef ref = 0;
    float nearest[3];
    m_query->findNearestPoly(&point.x, NEAR_EXTENTS, &filter, &ref, nearest);
    if (!ref) {
        // Far off the mesh: search a box around the point wide enough to hold the whole mesh.
        const Vec3 wide = glm::abs(point - m_center) + m_halfSize;
        // The distance to the centre plus the half size reaches past the far side: with the centre
        // at 0, a half size of 36 and a point at 100, the box spans -36 to 236.
        m_query->findNearestPoly(&point.x, &wide.x, &filter, &ref, nearest);
    }
    if (!ref) return false;
    onMesh = Vec3(nearest[0], nearest[1], nearest[2]);
    SnapToGround(onMesh);
    if (refOut) *refOut = ref;
    return true;
}

bool NavMesh::FindPolygonPath(const Vec3& from, const Vec3& to, std::vector<PolyRef>& polygons, Vec3& start,
                              Vec3& end, bool& partial) const {
    polygons.clear();
    partial = false;
    Vec3 goal;
    PolyRef startRef = 0;
    PolyRef goalRef = 0;
    // Also fails when no mesh is loaded, so m_query can be used below without a test.
    if (!FindNearest(from, start, &startRef) || !FindNearest(to, goal, &goalRef)) return false;
    dtQueryFilter filter;
    std::array<dtPolyRef, MAX_PATH_POLYS> path{};
    int count = 0;
    const dtStatus status =
        m_query->findPath(static_cast<dtPolyRef>(startRef), static_cast<dtPolyRef>(goalRef), &start.x,
                          &goal.x, &filter, path.data(), &count, MAX_PATH_POLYS);
    if (dtStatusFailed(status) || count == 0) return false;
    end = goal;
    // Detour then returns the way to the polygon nearest the goal. A path longer than the array is
    // cut at its far end and lands here too.
    if (path[static_cast<size_t>(count - 1)] != goalRef) {
        // Out of reach: stop at the nearest point of the last polygon we can get to.
        partial = true;
        m_query->closestPointOnPoly(path[static_cast<size_t>(count - 1)], &goal.x, &end.x, nullptr);
    }
    partial = partial || dtStatusDetail(status, DT_PARTIAL_RESULT);
    // Stored as 64-bit PolyRef, so the header does not depend on the width of Detour's own
    // reference.
    polygons.assign(path.begin(), path.begin() + count);
    return true;
}

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, NavPath& out) const {
    out.corners.clear();
    out.partial = false;
    std::vector<PolyRef> polygons;
    Vec3 start;
    Vec3 end;
    if (!FindPolygonPath(from, to, polygons, start, end, out.partial)) return false;
    std::array<dtPolyRef, MAX_PATH_POLYS> path{};
    // Fits, because FindPolygonPath returns at most MAX_PATH_POLYS entries, and narrowing back
    // loses nothing, since the values came from dtPolyRef.
    std::copy(polygons.begin(), polygons.end(), path.begin());
    std::array<float, MAX_PATH_POLYS * 3> straight{};
    int corners = 0;
    // Pulls the path tight through the polygons' shared edges. The two nulls leave out the flags
    // and polygon of each corner, which are not used.
    m_query->findStraightPath(&start.x, &end.x, path.data(), static_cast<int>(polygons.size()),
                              straight.data(), nullptr, nullptr, &corners, MAX_PATH_POLYS);
    for (int i = 0; i < corners; ++i) {
        const auto k = static_cast<size_t>(i) * 3;
        out.corners.emplace_back(straight[k], straight[k + 1], straight[k + 2]);
        SnapToGround(out.corners.back());
    }
    // Callers thus get at least the two ends whenever this returns true.
    if (out.corners.empty()) out.corners = {start, end};
    return true;
}

Vec3 NavMesh::MoveAlongSurface(PolyRef& ref, const Vec3& from, const Vec3& to) const {
    // Without a mesh or a polygon there is nothing to hold the move, so the target comes back
    // unchanged; the same happens when Detour fails.
    if (!m_query || !ref) return to;
    dtQueryFilter filter;
    constexpr int MAX_VISITED = 16;
    std::array<dtPolyRef, MAX_VISITED> visited{};
    int visitedCount = 0;
    Vec3 result = to;
    if (dtStatusFailed(m_query->moveAlongSurface(static_cast<dtPolyRef>(ref), &from.x, &to.x, &filter,
                                                 &result.x, visited.data(), &visitedCount, MAX_VISITED)))
        return to;
    // The visited polygons are in order of travel, so the last is where the slide ended. The
    // caller must pass it back with the next move.
    if (visitedCount > 0) ref = visited[static_cast<size_t>(visitedCount - 1)];
    float height = result.y;
    // The slide does not follow the surface's height, so that is looked up first. It also brings
    // the point near enough to the real ground for SnapToGround to accept it.
    if (dtStatusSucceed(m_query->getPolyHeight(static_cast<dtPolyRef>(ref), &result.x, &height)))
        result.y = height;
    SnapToGround(result);
    return result;
}

Bounds NavMesh::GetBounds() const {
    Bounds bounds;
    if (!m_mesh) return bounds;
    bool any = false;
    const dtNavMesh& mesh = *m_mesh;
    // This is the number of tile slots, not of tiles in use, hence the test for a header.
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int v = 0; v < tile->header->vertCount; ++v) {
            const Vec3 p(tile->verts[v * 3], tile->verts[v * 3 + 1], tile->verts[v * 3 + 2]);
            // The first corner replaces the default bounds instead of joining them, so their
            // initial values do not stretch the result.
            bounds.min = any ? glm::min(bounds.min, p) : p;
            bounds.max = any ? glm::max(bounds.max, p) : p;
            any = true;
        }
    }
    return bounds;
}

}  // namespace engine
