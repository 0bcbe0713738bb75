#pragma once
// The colliders of a rock cluster placed once per combine, for the baker's buried-face test: a
// convex mesh collider's hull under its transform, any other collider through its own
// closest-point query. The placed hulls are binned on a grid over x and z, so a point meets only
// the few rocks around it.

#include "engine/physics/ConvexHull.h"
#include "engine/scene/MathTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Collider;
class Mesh;
}  // namespace engine

namespace TRUV {

class ColliderProbes {
public:
    explicit ColliderProbes(std::span<engine::Collider* const> colliders);

    // Whether the point lies in or on one of the colliders other than `skip`.
    bool Check(const engine::Collider* skip, const engine::Vec3& point) const;

private:
    struct Entry {
        engine::Collider* collider;
        std::unique_ptr<engine::PlacedHull> placed;
    };

    static bool Touches(const Entry& e, const engine::Vec3& point);
    void BuildGrid();
    // Moves the placed entries with unbounded hulls to the unplaced list; the bounds of the rest,
    // widened by `margin`, and the mean rock width. False when no entry is left to bin.
    bool MeasurePlaced(float margin, engine::Vec2& lo, engine::Vec2& hi, float& meanWidth);
    // Adds entry `i` to every cell its bounds, widened by `margin`, cover.
    void Bin(size_t i, float margin);
    // The rocks share a handful of templates: one hull each.
    const engine::ConvexHull& HullOf(const engine::Mesh* mesh);

    std::vector<Entry> m_entries;
    std::map<const engine::Mesh*, engine::ConvexHull> m_hulls;
    std::vector<size_t> m_unplaced;
    std::vector<std::vector<size_t>> m_cells;
    engine::Vec2 m_origin{0.0f};
    float m_cellSize = 1.0f;
    int64_t m_cellsX = 0;
    int64_t m_cellsZ = 0;
};

}  // namespace TRUV
