#include "engine/physics/BroadPhase.h"

#include <cmath>

namespace engine {

namespace {
// A volume over more cells than this (a whole-level trigger) is cheaper to hand to every query.
constexpr int64_t MAX_CELLS = 1024;
// Cell indices stay well inside 32 bits, and the float to int conversion stays defined.
constexpr float MAX_COORDINATE = 1.0e6f;

// The cell of a coordinate already known to be in range, without a call to floor.
int32_t CellOf(float v) {
    const float scaled = v / BroadPhase::CELL_SIZE;
    const auto truncated = static_cast<int32_t>(scaled);
    return truncated - (scaled < static_cast<float>(truncated) ? 1 : 0);
}
}  // namespace

void BroadPhase::Clear() {
    m_entries.clear();
    m_everywhere.clear();
    m_sorted.clear();
    m_starts.clear();
    m_mask = 0;
}

bool BroadPhase::Cells(const Bounds& bounds, CellRange& range) {
    for (float v : {bounds.min.x, bounds.min.z, bounds.max.x, bounds.max.z})
        if (!(std::abs(v) < MAX_COORDINATE)) return false;  // also catches NaN
    range.x0 = CellOf(bounds.min.x);
    range.z0 = CellOf(bounds.min.z);
    range.x1 = CellOf(bounds.max.x);
    range.z1 = CellOf(bounds.max.z);
    if (range.x1 < range.x0 || range.z1 < range.z0) return false;
    const int64_t cells = (int64_t{range.x1} - range.x0 + 1) * (int64_t{range.z1} - range.z0 + 1);
    return cells <= MAX_CELLS;
}

uint64_t BroadPhase::CellKey(int32_t x, int32_t z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

size_t BroadPhase::Bucket(uint64_t cell) const {
    // A multiplicative hash spreads neighbouring cells over the table.
    return static_cast<size_t>((cell * 0x9E3779B97F4A7C15ull) >> 32) & m_mask;
}

void BroadPhase::Add(uint32_t id, const Bounds& bounds) {
    CellRange r{};
    if (!Cells(bounds, r)) {
        m_everywhere.push_back(id);
        return;
    }
    for (int32_t x = r.x0; x <= r.x1; ++x)
        for (int32_t z = r.z0; z <= r.z1; ++z) m_entries.push_back({CellKey(x, z), id});
}

void BroadPhase::Build() {
    if (m_entries.empty()) {
        m_sorted.clear();
        return;
    }
    size_t buckets = 16;
    while (buckets < m_entries.size() * 2) buckets *= 2;
    m_mask = buckets - 1;
    // A counting sort by bucket: linear, and the entries of one cell end up side by side.
    m_starts.assign(buckets + 1, 0);
    for (const Entry& e : m_entries) ++m_starts[Bucket(e.cell) + 1];
    for (size_t i = 1; i <= buckets; ++i) m_starts[i] += m_starts[i - 1];
    m_sorted.resize(m_entries.size());
    m_next.assign(m_starts.begin(), m_starts.end() - 1);
    for (const Entry& e : m_entries) m_sorted[m_next[Bucket(e.cell)]++] = e;
}

void BroadPhase::Query(const Bounds& bounds, std::vector<uint32_t>& stamps, uint32_t stamp,
                       std::vector<uint32_t>& out) const {
    auto take = [&](uint32_t id) {
        if (stamps[id] == stamp) return;
        stamps[id] = stamp;
        out.push_back(id);
    };
    for (uint32_t id : m_everywhere) take(id);
    if (m_sorted.empty()) return;
    CellRange r{};
    if (!Cells(bounds, r)) {
        // The asker is too large for cells: everything is a candidate.
        for (const Entry& e : m_sorted) take(e.id);
        return;
    }
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t z = r.z0; z <= r.z1; ++z) {
            const uint64_t cell = CellKey(x, z);
            const size_t bucket = Bucket(cell);
            for (uint32_t i = m_starts[bucket]; i < m_starts[bucket + 1]; ++i)
                if (m_sorted[i].cell == cell) take(m_sorted[i].id);
        }
    }
}

}  // namespace engine
