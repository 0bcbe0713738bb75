#pragma once
// Reads a per-level table entry; a level past the table's end reads as `fallback` (zero by
// default: nothing earned) rather than past the list.

#include <vector>

namespace TRUV {

template <class T>
T PerLevel(const std::vector<T>& table, int level, T fallback = T{}) {
    if (level < 0 || static_cast<size_t>(level) >= table.size()) return fallback;
    return table[static_cast<size_t>(level)];
}

}  // namespace TRUV
