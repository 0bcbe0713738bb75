/*
 * Finds the earliest kept vertex near a position by sorting kept vertices into hashed cubic cells,
 * so that a search visits eight cells instead of the whole list. A second table remembers answers
 * by exact position. Reset comes first; then Add must be called once for each kept vertex, in list
 * order, because it numbers them itself.
 */
#include "game/rocks/WeldGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace TRUV {

using engine::Vec3;

namespace {

bool Finite(const Vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// A full 64-bit mix: cells of a lattice collide badly under plain multiply-and-xor.
size_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return static_cast<size_t>(h ^ (h >> 33));
}

}  // namespace

void WeldGrid::Reset(float threshold, std::span<const Vec3> vertices) {
    float extent = 0.0f;
    for (const Vec3& v : vertices)
        if (Finite(v)) extent = std::max({extent, std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    // Wider than twice the threshold against rounding; never so fine that cell numbers overflow.
    m_cell = std::max(static_cast<double>(threshold) * 2.02, static_cast<double>(extent) / (1 << 20));
    size_t size = 16;
    while (size < vertices.size() * 2) size *= 2;
    // Both tables have at least twice as many slots as vertices, which leaves empty slots to end
    // the probing.
    m_slots.assign(size, Slot{});
    m_exact.assign(size, ExactSlot{});
    m_mask = size - 1;
    m_next.clear();
}

int32_t WeldGrid::Find(const Vec3& p, float q, const std::vector<Vec3>& kept) const {
    if (!Finite(p)) return -1;
    // A position met before has the same answer: later vertices only have higher indices.
    if (q > 0.0f)
        if (const int32_t seen = Seen(p); seen >= 0) return seen;
    int64_t lo[3];
    // A cell is over twice the threshold wide, so on each axis the reach touches only p's cell and
    // its nearer neighbour. In cell units, 3.2 searches cells 2 and 3, while 3.7 searches 3 and 4.
    for (int a = 0; a < 3; ++a) {
        const double scaled = p[a] / m_cell;
        const double cell = std::floor(scaled);
        lo[a] = static_cast<int64_t>(cell) - (scaled - cell < 0.5 ? 1 : 0);
    }
    int32_t best = -1;
    for (int64_t dx = 0; dx < 2; ++dx)
        for (int64_t dy = 0; dy < 2; ++dy)
            for (int64_t dz = 0; dz < 2; ++dz)
                best = FirstInCell(Key{lo[0] + dx, lo[1] + dy, lo[2] + dz}, p, q, kept, best);
    return best;
}

int32_t WeldGrid::FirstInCell(const Key& key, const Vec3& p, float q, const std::vector<Vec3>& kept,
                              int32_t best) const {
    const Slot* slot = Lookup(key);
    if (!slot) return best;
    // Indices rise along a chain, so its first match is its earliest.
    for (int32_t i = slot->head; i >= 0 && (best < 0 || i < best); i = m_next[static_cast<size_t>(i)]) {
        const Vec3 d = kept[static_cast<size_t>(i)] - p;
        if (glm::dot(d, d) < q) return i;
    }
    return best;
}

void WeldGrid::Remember(const Vec3& p, int32_t index) {
    if (!Finite(p)) return;
    const Exact key = ExactOf(p);
    size_t at = HashExact(key) & m_mask;
    while (m_exact[at].index >= 0 && !(m_exact[at].key == key)) at = (at + 1) & m_mask;
    m_exact[at] = {key, index};
}

void WeldGrid::Add(const Vec3& p) {
    const auto index = static_cast<int32_t>(m_next.size());
    // A non-finite vertex still takes its number, keeping later indices in step with the kept
    // list, but joins no chain and is never found.
    m_next.push_back(-1);
    if (!Finite(p)) return;
    const Key key{CellOf(p.x), CellOf(p.y), CellOf(p.z)};
    size_t at = Hash(key) & m_mask;
    while (m_slots[at].head >= 0 && !(m_slots[at].key == key)) at = (at + 1) & m_mask;
    Slot& slot = m_slots[at];
    if (slot.head < 0) {
        slot.key = key;
        slot.head = index;
    } else {
        // Appending at the tail keeps each chain in rising order, which FirstInCell relies on.
        m_next[static_cast<size_t>(slot.tail)] = index;
    }
    slot.tail = index;
}

// Compares bits, so 0.0 and -0.0 are different keys; such a miss merely falls back to the cell
// search.
WeldGrid::Exact WeldGrid::ExactOf(const Vec3& p) {
    return {std::bit_cast<uint32_t>(p.x), std::bit_cast<uint32_t>(p.y), std::bit_cast<uint32_t>(p.z)};
}

size_t WeldGrid::HashExact(const Exact& k) {
    return Mix((static_cast<uint64_t>(k.x) << 32 | k.y) * 0x9E3779B97F4A7C15ull + k.z);
}

size_t WeldGrid::Hash(const Key& k) {
    return Mix(static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull +
               static_cast<uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full + static_cast<uint64_t>(k.z));
}

int32_t WeldGrid::Seen(const Vec3& p) const {
    const Exact key = ExactOf(p);
    for (size_t at = HashExact(key) & m_mask;; at = (at + 1) & m_mask) {
        const ExactSlot& slot = m_exact[at];
        if (slot.index < 0) return -1;
        if (slot.key == key) return slot.index;
    }
}

int64_t WeldGrid::CellOf(float v) const {
    // Floor rather than a plain cast, which would merge the cells on both sides of zero: -0.5
    // belongs to cell -1.
    return static_cast<int64_t>(std::floor(v / m_cell));
}

const WeldGrid::Slot* WeldGrid::Lookup(const Key& key) const {
    for (size_t at = Hash(key) & m_mask;; at = (at + 1) & m_mask) {
        const Slot& slot = m_slots[at];
        // Slots are not freed between resets, so an empty one proves that the key is absent.
        if (slot.head < 0) return nullptr;
        if (slot.key == key) return &slot;
    }
}

}  // namespace TRUV
