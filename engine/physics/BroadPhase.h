#pragma once
// A uniform grid over the ground plane (x, z) that finds which volumes may overlap a box, so the
// physics step tests each body against its neighbours instead of against everything. Built in
// one go from (id, bounds) entries, in time linear in the cells they cover; a volume too large
// or too far out for the grid (or with bounds that are not numbers) is returned by every query.
//
//   BroadPhase grid;
//   grid.Add(7, colliderBounds);
//   grid.Build();
//   grid.Query(bodyBounds, stamps, ++stamp, candidates);  // candidates gets 7 if they may touch

#include "engine/graphics/Mesh.h"

#include <cstdint>
#include <vector>

namespace engine {

class BroadPhase {
public:
    // Metres on a side of one cell: a few times a character's width.
    static constexpr float CELL_SIZE = 4.0f;

    void Clear();
    // Entries take effect at the next Build.
    void Add(uint32_t id, const Bounds& bounds);
    void Build();
    bool IsEmpty() const { return m_entries.empty() && m_everywhere.empty(); }

    // Appends the ids whose cells meet `bounds`' cells, each once: an id is skipped when
    // `stamps[id]` already equals `stamp`, and marked so (stamps must cover every id added).
    void Query(const Bounds& bounds, std::vector<uint32_t>& stamps, uint32_t stamp,
               std::vector<uint32_t>& out) const;

private:
    struct CellRange {
        int32_t x0, z0, x1, z1;
    };
    struct Entry {
        uint64_t cell;
        uint32_t id;
    };
    // False when the bounds do not fit the grid (every query then gets the id).
    static bool Cells(const Bounds& bounds, CellRange& range);
    static uint64_t CellKey(int32_t x, int32_t z);
    size_t Bucket(uint64_t cell) const;

    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_everywhere;
    // After Build: entries grouped by bucket of a hash table, `m_starts` holding each bucket's start.
    std::vector<Entry> m_sorted;
    std::vector<uint32_t> m_starts;
    std::vector<uint32_t> m_next;  // scratch of Build, kept to spare an allocation per step
    size_t m_mask = 0;
};

}  // namespace engine
