#pragma once
// Tests of a kind table's start check: the line it stops with for a copy of the shipped rows
// broken one way, case by case.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// The line `check` throws (a std::logic_error) for `rows`, or empty when it passes.
template <class Check, class Rows>
std::string CheckLine(const Check& check, const Rows& rows) {
    try {
        check(rows);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

// The first row of `type`.
template <class Row, class Type>
Row& RowOf(std::vector<Row>& rows, Type type) {
    for (Row& row : rows)
        if (row.type == type) return row;
    throw std::logic_error("no row");
}

// A way to break the rows, and the line the check must stop with for it.
template <class Row>
struct BrokenRows {
    const char* line;
    std::function<void(std::vector<Row>&)> breakRow;
};

// Each case breaks its own copy of `shipped`.
template <class Shipped, class Check, class Row, size_t N>
void ExpectEachNamed(const Shipped& shipped, const Check& check, const BrokenRows<Row> (&cases)[N]) {
    for (const BrokenRows<Row>& c : cases) {
        std::vector<Row> rows(std::begin(shipped), std::end(shipped));
        c.breakRow(rows);
        EXPECT_EQ(CheckLine(check, rows), c.line);
    }
}

}  // namespace testsupport
