// The grid finds every volume whose cells a box meets, once, on either side of the origin, and
// hands volumes it cannot place to every query.
#include "engine/physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

Bounds Box(float x0, float z0, float x1, float z1) {
    return {Vec3(x0, 0.0f, z0), Vec3(x1, 1.0f, z1)};
}

TEST(BroadPhaseTest, QueriesFindTheVolumesOfTheCellsTheyMeetOnce) {
    constexpr float C = BroadPhase::CELL_SIZE;
    BroadPhase grid;
    grid.Add(0, Box(0.5f, 0.5f, 1.0f, 1.0f));                      // one cell, right of the origin
    grid.Add(1, Box(-1.0f, -1.0f, -0.5f, -0.5f));                  // one cell, left of it
    grid.Add(2, Box(-C * 2.5f, 0.5f, C * 2.5f, 1.0f));             // a long wall over six cells
    grid.Add(3, Box(-1e9f, -1e9f, 1e9f, 1e9f));                    // too large for cells
    grid.Add(4, Box(NAN, 0.0f, 1.0f, 1.0f));                       // not a number
    grid.Add(5, Box(C * 10.0f, C * 10.0f, C * 10.5f, C * 10.5f));  // far off
    grid.Build();

    struct Case {
        const char* name;
        Bounds query;
        std::vector<uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"beside the first", Box(0.1f, 0.1f, 0.2f, 0.2f), {0, 2, 3, 4}},
        {"just left of the origin", Box(-0.2f, -0.2f, -0.1f, -0.1f), {1, 3, 4}},
        {"the wall's far end", Box(C * 2.2f, 0.1f, C * 2.3f, 0.2f), {2, 3, 4}},
        {"far off", Box(C * 10.2f, C * 10.2f, C * 10.3f, C * 10.3f), {3, 4, 5}},
        {"nowhere near", Box(-C * 20.0f, -C * 20.0f, -C * 19.5f, -C * 19.5f), {3, 4}},
        {"over everything", Box(-C * 20.0f, -C * 20.0f, C * 20.0f, C * 20.0f), {0, 1, 2, 3, 4, 5}},
    };
    std::vector<uint32_t> stamps(6, 0);
    uint32_t stamp = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> found;
        grid.Query(c.query, stamps, ++stamp, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.expected);
    }
}

}  // namespace
