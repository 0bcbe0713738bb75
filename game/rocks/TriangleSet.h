#pragma once
// The baker's record of kept triangles by their corners in order, for dropping exact repeats:
// open addressing over a table that keeps its memory between bakes.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TRUV {

class TriangleSet {
public:
    // Empties the set for up to `capacity` triangles.
    void Reset(size_t capacity);
    // False when the same corners in the same order were inserted before.
    bool Insert(int32_t a, int32_t b, int32_t c);

private:
    struct Slot {
        int32_t a = -1, b = -1, c = -1;
    };
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

}  // namespace TRUV
