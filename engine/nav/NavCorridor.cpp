#include "engine/nav/NavCorridor.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <array>
#include <cmath>

namespace engine {

namespace {
// As long a path as NavMesh::FindPath plans.
constexpr int MAX_CORRIDOR_POLYS = 512;
// The straight path's corners are found again at every step, in a buffer of this many first.
constexpr int SHORT_PATH_CORNERS = 32;
// A surface walk that ends this close to where it was asked to go (in the ground plane) got there.
constexpr float REACHED = 0.05f;
}  // namespace

NavCorridor::NavCorridor() = default;
NavCorridor::~NavCorridor() = default;

bool NavCorridor::Plan(const NavMesh& mesh, const Vec3& from, const Vec3& to) {
    Clear();
    std::vector<NavMesh::PolyRef> polygons;
    Vec3 start;
    Vec3 end;
    if (!mesh.IsBuilt() || !mesh.FindPolygonPath(from, to, polygons, start, end, m_partial)) return false;
    if (!m_corridor) {
        m_corridor = std::make_unique<dtPathCorridor>();
        if (!m_corridor->init(MAX_CORRIDOR_POLYS)) {
            m_corridor.reset();
            return false;
        }
    }
    std::array<dtPolyRef, MAX_CORRIDOR_POLYS> path{};
    for (size_t i = 0; i < polygons.size() && i < path.size(); ++i)
        path[i] = static_cast<dtPolyRef>(polygons[i]);
    m_corridor->reset(path[0], &start.x);
    m_corridor->setCorridor(&end.x, path.data(), static_cast<int>(polygons.size()));
    m_start = start;
    return true;
}

void NavCorridor::Clear() {
    if (m_corridor) m_corridor->reset(0, &m_start.x);
    m_partial = false;
}

bool NavCorridor::IsEmpty() const {
    return !m_corridor || m_corridor->getPathCount() == 0 || m_corridor->getFirstPoly() == 0;
}

bool NavCorridor::MoveStart(const NavMesh& mesh, const Vec3& position) {
    if (IsEmpty() || !mesh.m_query) return false;
    dtQueryFilter filter;
    if (!m_corridor->movePosition(&position.x, mesh.m_query, &filter)) return false;
    const float* p = m_corridor->getPos();
    m_start = Vec3(p[0], p[1], p[2]);
    mesh.SnapToGround(m_start);
    return std::hypot(m_start.x - position.x, m_start.z - position.z) <= REACHED;
}

void NavCorridor::Corners(const NavMesh& mesh, std::vector<Vec3>& corners) const {
    corners.clear();
    if (IsEmpty() || !mesh.m_query) return;
    dtQueryFilter filter;
    std::array<float, SHORT_PATH_CORNERS * 3> verts{};
    std::array<unsigned char, SHORT_PATH_CORNERS> flags{};
    std::array<dtPolyRef, SHORT_PATH_CORNERS> polys{};
    int count = m_corridor->findCorners(verts.data(), flags.data(), polys.data(), SHORT_PATH_CORNERS,
                                        mesh.m_query, &filter);
    const float* found = verts.data();
    std::vector<float> longVerts;
    if (count > 0 && (flags[static_cast<size_t>(count - 1)] & DT_STRAIGHTPATH_END) == 0) {
        // A long way: every corner, so that the remaining distance is the whole of it. A straight
        // path turns at most once per polygon it crosses.
        const int most = m_corridor->getPathCount() + 2;
        longVerts.resize(static_cast<size_t>(most) * 3);
        std::vector<unsigned char> longFlags(static_cast<size_t>(most));
        std::vector<dtPolyRef> longPolys(static_cast<size_t>(most));
        count = m_corridor->findCorners(longVerts.data(), longFlags.data(), longPolys.data(), most,
                                        mesh.m_query, &filter);
        found = longVerts.data();
    }
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<size_t>(i) * 3;
        corners.emplace_back(found[k], found[k + 1], found[k + 2]);
        mesh.SnapToGround(corners.back());
    }
}

}  // namespace engine
