#pragma once
// The baker's vertex weld lookup: buckets of the kept vertices by cells a little over twice the
// weld distance wide, so whatever lies within the distance of a point is in the 2 x 2 x 2 cells
// on the point's side of its own cell. Open addressing over flat arrays; each cell chains its
// vertices in rising index order. Exact positions met before are remembered apart.

#include "engine/scene/MathTypes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace TRUV {

class WeldGrid {
public:
    // Empties the grid for a weld of `vertices`; the tables keep their memory between bakes.
    void Reset(float threshold, std::span<const engine::Vec3> vertices);
    // The first kept vertex strictly closer than sqrt(q), or -1.
    int32_t Find(const engine::Vec3& p, float q, const std::vector<engine::Vec3>& kept) const;
    // Remembers the answer for a corner at exactly this position.
    void Remember(const engine::Vec3& p, int32_t index);
    // Kept vertices are added in index order 0, 1, 2, ...
    void Add(const engine::Vec3& p);

private:
    struct Key {
        int64_t x = 0, y = 0, z = 0;
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        int32_t head = -1;
        int32_t tail = -1;
    };
    struct Exact {
        uint32_t x = 0, y = 0, z = 0;
        bool operator==(const Exact&) const = default;
    };
    struct ExactSlot {
        Exact key;
        int32_t index = -1;
    };

    static Exact ExactOf(const engine::Vec3& p);
    static size_t HashExact(const Exact& k);
    static size_t Hash(const Key& k);
    int32_t Seen(const engine::Vec3& p) const;
    // The first kept vertex closer than sqrt(q) in the chain of the cell `key`, if earlier than `best`.
    int32_t FirstInCell(const Key& key, const engine::Vec3& p, float q, const std::vector<engine::Vec3>& kept,
                        int32_t best) const;
    int64_t CellOf(float v) const;
    const Slot* Lookup(const Key& key) const;

    double m_cell = 1.0;
    std::vector<Slot> m_slots;
    std::vector<ExactSlot> m_exact;
    size_t m_mask = 0;
    std::vector<int32_t> m_next;
};

}  // namespace TRUV
