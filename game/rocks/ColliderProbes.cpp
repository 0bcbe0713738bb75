/*
 * Tells whether a point touches any of a set of colliders, leaving out one given collider. Convex
 * mesh colliders get a hull placed in the world and are sorted into a flat grid over x and z, so a
 * query tests only the hulls of one cell. The rest stay in m_unplaced and are tested on every
 * query. Hulls are placed and binned once, in the constructor, so probes must be built anew after
 * colliders move, and the colliders must outlive them.
 */
#include "game/rocks/ColliderProbes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "game/rocks/RockBaker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace TRUV {

using engine::Collider;
using engine::Vec3;

ColliderProbes::ColliderProbes(std::span<Collider* const> colliders) {
    m_entries.reserve(colliders.size());
    for (Collider* c : colliders) {
        Entry entry{c, nullptr};
        auto* mesh = dynamic_cast<engine::MeshCollider*>(c);
        if (mesh && mesh->IsConvex() && mesh->GetSharedMesh()) {
            const engine::ConvexHull& hull = HullOf(mesh->GetSharedMesh().get());
            // An empty hull leaves `placed` null, so that collider is asked for its closest point
            // instead.
            if (!hull.IsEmpty())
                entry.placed =
                    std::make_unique<engine::PlacedHull>(hull, c->GetTransform().LocalToWorldMatrix());
        }
        m_entries.push_back(std::move(entry));
    }
    BuildGrid();
}

// Colliders outside the grid are tested first, since the early returns below would skip them.
bool ColliderProbes::Check(const Collider* skip, const Vec3& point) const {
    for (size_t i : m_unplaced)
        if (m_entries[i].collider != skip && Touches(m_entries[i], point)) return true;
    if (m_cellsX == 0) return false;
    // With origin -2 and cell size 0.5, x = -0.9 gives 1.1 / 0.5 = 2.2, so column 2. The origin is
    // a 2D vector whose y holds the world z.
    const int64_t cx = static_cast<int64_t>(std::floor((point.x - m_origin.x) / m_cellSize));
    const int64_t cz = static_cast<int64_t>(std::floor((point.z - m_origin.y) / m_cellSize));
    // The grid covers every binned hull plus the margin, so a point outside it touches none of
    // them.
    if (!(cx >= 0 && cz >= 0 && cx < m_cellsX && cz < m_cellsZ)) return false;
    for (size_t i : m_cells[static_cast<size_t>(cz * m_cellsX + cx)])
        if (m_entries[i].collider != skip && Touches(m_entries[i], point)) return true;
    return false;
}

// Both ways compare squared distances against the same limit, which avoids a square root.
bool ColliderProbes::Touches(const Entry& e, const Vec3& point) {
    if (e.placed) return e.placed->IsWithin(point, RockBaker::SAME_POINT_SQUARED);
    const Vec3 d = e.collider->ClosestPoint(point) - point;
    return glm::dot(d, d) < RockBaker::SAME_POINT_SQUARED;
}

void ColliderProbes::BuildGrid() {
    // Widened by the touching distance so a point just outside a cell's hulls still finds them.
    constexpr float MARGIN = 0.0001f;
    engine::Vec2 lo, hi;
    float meanWidth = 0.0f;
    if (!MeasurePlaced(MARGIN, lo, hi, meanWidth)) return;
    // Cells about a rock wide, and never more than 64 a side.
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    // With a mean width of 2 and an extent of 640 the cell is 10 wide; with a mean width of 20 it
    // is 20. The last value keeps the divisor above zero when the hulls have no width.
    m_cellSize = std::max({meanWidth, extent / 64.0f, 1e-6f});
    m_origin = lo;
    // The extra cell covers the remainder: a span of 10 with cells of 3 gives 3 + 1 = 4 columns.
    m_cellsX = static_cast<int64_t>((hi.x - lo.x) / m_cellSize) + 1;
    m_cellsZ = static_cast<int64_t>((hi.y - lo.y) / m_cellSize) + 1;
    m_cells.assign(static_cast<size_t>(m_cellsX * m_cellsZ), {});
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // A hull with bounds that are not finite is placed but also listed in m_unplaced; it has
        // no usable cell range, so it must not be binned.
        if (!m_entries[i].placed || std::find(m_unplaced.begin(), m_unplaced.end(), i) != m_unplaced.end())
            continue;
        Bin(i, MARGIN);
    }
}

// Besides measuring, this fills m_unplaced, which BuildGrid reads when binning. It returns false
// when no hull can go into the grid, before the mean would divide by zero.
bool ColliderProbes::MeasurePlaced(float margin, engine::Vec2& lo, engine::Vec2& hi, float& meanWidth) {
    // The limits start reversed, so the first box replaces both.
    lo = engine::Vec2(std::numeric_limits<float>::max());
    hi = engine::Vec2(-std::numeric_limits<float>::max());
    float sizes = 0.0f;
    size_t placed = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].placed) {
            m_unplaced.push_back(i);
            continue;
        }
        const engine::Bounds& b = m_entries[i].placed->WorldBounds();
        if (!std::isfinite(b.min.x) || !std::isfinite(b.max.x) || !std::isfinite(b.min.z) ||
            !std::isfinite(b.max.z)) {
            m_unplaced.push_back(i);
            continue;
        }
        lo = glm::min(lo, engine::Vec2(b.min.x, b.min.z) - margin);
        hi = glm::max(hi, engine::Vec2(b.max.x, b.max.z) + margin);
        // The wider side counts: a box 2 by 3 adds 3.
        sizes += std::max(b.max.x - b.min.x, b.max.z - b.min.z);
        ++placed;
    }
    if (placed == 0) return false;
    meanWidth = sizes / static_cast<float>(placed);
    return true;
}

// Enters the hull in each cell its widened box overlaps, so a query needs only the point's own
// cell. With origin 0 and cell size 2, a box from x = 1 to 5 goes into columns 0 to 2. The margin
// must be the one MeasurePlaced used, and the clamp keeps rounding at the edges inside the grid.
void ColliderProbes::Bin(size_t i, float margin) {
    const engine::Bounds& b = m_entries[i].placed->WorldBounds();
    const auto cell = [&](float v, float origin, int64_t count) {
        return std::clamp(static_cast<int64_t>(std::floor((v - origin) / m_cellSize)), int64_t{0}, count - 1);
    };
    for (int64_t z = cell(b.min.z - margin, m_origin.y, m_cellsZ);
         z <= cell(b.max.z + margin, m_origin.y, m_cellsZ); ++z)
        for (int64_t x = cell(b.min.x - margin, m_origin.x, m_cellsX);
             x <= cell(b.max.x + margin, m_origin.x, m_cellsX); ++x)
            m_cells[static_cast<size_t>(z * m_cellsX + x)].push_back(i);
}

// Colliders that share a mesh share one hull, so it is computed once per mesh and only the placing
// differs.
const engine::ConvexHull& ColliderProbes::HullOf(const engine::Mesh* mesh) {
    auto it = m_hulls.find(mesh);
    if (it == m_hulls.end()) it = m_hulls.emplace(mesh, engine::ConvexHull::FromMesh(*mesh)).first;
    return it->second;
}

}  // namespace TRUV
