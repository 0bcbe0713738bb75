/*
 * Cuts small meshes with a horizontal plane and checks what MeshSplitter leaves: the part above,
 * with its winding and colours kept. Buffer gives each vertex a red value equal to its height, so
 * a cut point's colour can be checked against its position. FacingZ compares the winding before
 * and after the cut.
 */
#include "game/rocks/MeshBuffer.h"
#include "game/rocks/MeshSplitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vec3;
using engine::Vec4;
using TRUV::MeshBuffer;
using TRUV::Plane;

// A point's signed height is its dot product with the normal plus the second value, here y - 0.5.
// It is zero on the plane and positive above it.
const Plane UP_AT_HALF{Vec3(0, 1, 0), -0.5f};

MeshBuffer Buffer(const std::vector<Vec3>& vs, const std::vector<int32_t>& ts) {
    MeshBuffer b(100);
    std::vector<Vec4> cs;
    for (const Vec3& v : vs) cs.push_back(Vec4(v.y, 0, 0, 1));  // red follows height
    b.Append(vs, ts, cs);
    return b;
}

// Which side the triangle faces: the sign of its normal's z for triangles in the xy plane.
float FacingZ(const MeshBuffer& b, size_t t) {
    const auto v = b.Vertices();
    const auto i = b.Triangles();
    const Vec3 a = v[static_cast<size_t>(i[t * 3])], bb = v[static_cast<size_t>(i[t * 3 + 1])],
               c = v[static_cast<size_t>(i[t * 3 + 2])];
    return glm::cross(bb - a, c - a).z;
}

// trianglesKept counts whole triangles, while the buffer's TriangleCount counts indices, hence the
// factor of 3 in the checks. One corner above leaves a triangle, two leave a four-sided piece made
// of two triangles.
struct SplitCase {
    const char* name;
    std::vector<Vec3> corners;
    size_t trianglesKept;
};

TEST(MeshSplitter, KeepsWhatLiesStrictlyAboveWithTheInputWinding) {
    const SplitCase cases[] = {
        {"all corners on the plane", {{0, 0.5f, 0}, {1, 0.5f, 0}, {0, 0.5f, 1}}, 0},
        {"all below", {{0, 0, 0}, {0, 0.4f, 0}, {1, 0, 0}}, 0},
        {"all above", {{0, 1, 0}, {1, 1, 0}, {0, 2, 0}}, 1},
        {"two on the plane, one above", {{0, 0.5f, 0}, {1, 0.5f, 0}, {0, 1, 0}}, 1},
        {"A above", {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}}, 1},
        {"B above", {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, 1},
        {"C above", {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}}, 1},
        {"B and C above", {{0, 0, 0}, {1, 1, 0}, {-1, 1, 0}}, 2},
        {"A and C above", {{1, 1, 0}, {0, 0, 0}, {-1, 1, 0}}, 2},
        {"A and B above", {{1, 1, 0}, {-1, 1, 0}, {0, 0, 0}}, 2},
    };
    for (const SplitCase& c : cases) {
        MeshBuffer b = Buffer(c.corners, {0, 1, 2});
        // Split rewrites the buffer, so the facing is taken before it.
        const bool facing = FacingZ(b, 0) > 0.0f;
        TRUV::MeshSplitter::Split(b, UP_AT_HALF);
        ASSERT_EQ(b.TriangleCount(), c.trianglesKept * 3) << c.name;
        EXPECT_EQ(b.VertexCount(), b.TriangleCount()) << c.name;
        EXPECT_EQ(b.ColorCount(), b.TriangleCount()) << c.name;
        for (size_t t = 0; t < c.trianglesKept; ++t) {
            EXPECT_EQ(FacingZ(b, t) > 0.0f, facing) << c.name;
            for (size_t k = 0; k < 3; ++k) {
                // The kept triangles share no vertices, so the indices simply count up from 0.
                EXPECT_EQ(b.Triangles()[t * 3 + k], static_cast<int32_t>(t * 3 + k)) << c.name;
                const Vec3 p = b.Vertices()[t * 3 + k];
                EXPECT_GE(p.y, 0.5f - 1e-6f) << c.name;
                // Cut points take the colour of where they fall: red is the height here.
                EXPECT_NEAR(b.Colors()[t * 3 + k].x, p.y, 1e-5f) << c.name;
            }
        }
    }
}

TEST(MeshSplitter, AUnitQuadCutAtHalfHeightGivesThreeTrianglesOfTheUpperHalf) {
    // Two triangles wound the same way: (0,1,2) has one corner above, (0,2,3) two.
    MeshBuffer b = Buffer({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 2, 1, 0, 3, 2});
    TRUV::MeshSplitter::Split(b, UP_AT_HALF);
    ASSERT_EQ(b.TriangleCount(), 9u);
    float area = 0.0f;
    for (size_t t = 0; t < 3; ++t) {
        EXPECT_LT(FacingZ(b, t), 0.0f) << t;  // the input's winding
        // Half the length of the cross product is the area. The sign is turned because these
        // triangles face negative z, and the sum must be 1 times 0.5.
        area += -FacingZ(b, t) / 2.0f;
    }
    EXPECT_NEAR(area, 0.5f, 1e-6f);
}

TEST(MeshSplitter, AZeroLengthEdgeGivesNoNaNColour) {
    Vec4 colour;
    // Both ends are the same point, so the fraction along the edge would be 0 divided by 0. The
    // first end and its colour are expected back.
    const Vec3 p = TRUV::MeshSplitter::GetPointOfIntersection(Vec3(0, 1, 0), Vec3(0, 1, 0), UP_AT_HALF,
                                                              Vec4(0.25f), Vec4(1.0f), colour);
    EXPECT_EQ(p, Vec3(0, 1, 0));
    EXPECT_EQ(colour, Vec4(0.25f));
}

}  // namespace
