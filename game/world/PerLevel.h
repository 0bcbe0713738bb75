#pragma once
// Reads a per-level table entry; a level past the table's end reads as zero (nothing earned)
// rather than past the list.

#include <vector>

namespace TRUV {

template <class T>
T PerLevel(const std::vector<T>& table, int level) {
    if (level < 0 || static_cast<size_t>(level) >= table.size()) return T{};
    return table[static_cast<size_t>(level)];
}

}  // namespace TRUV
