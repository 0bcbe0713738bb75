/*
 * Hashes corner triples into a linearly probed table; Reset must run before Insert, which needs
 * slots to probe.
 */
#include "game/rocks/TriangleSet.h"

namespace TRUV {

void TriangleSet::Reset(size_t capacity) {
    // At least twice the capacity, so probing meets an empty slot: 100 triangles get 256.
    size_t size = 16;
    while (size < capacity * 2) size *= 2;
    m_slots.assign(size, Slot{});
    m_mask = size - 1;
}

bool TriangleSet::Insert(int32_t a, int32_t b, int32_t c) {
    uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b)) *
                     0x9E3779B97F4A7C15ull +
                 static_cast<uint32_t>(c);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    for (size_t at = static_cast<size_t>(h) & m_mask;; at = (at + 1) & m_mask) {
        Slot& slot = m_slots[at];
        // Negative marks an empty slot, so corners must be non-negative.
        if (slot.a < 0) {
            slot = {a, b, c};
            return true;
        }
        if (slot.a == a && slot.b == b && slot.c == c) return false;
    }
}

}  // namespace TRUV
