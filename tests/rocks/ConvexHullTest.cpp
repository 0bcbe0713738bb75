/*
 * Builds convex hulls from small point sets and checks their corners, faces and winding, and the
 * distance queries made on them. The cube from CubePoints serves the solid cases, first in its own
 * space and then placed by a matrix, directly and through PlacedHull. A flat square and an empty
 * set cover the inputs that enclose no volume.
 */
#include "engine/physics/ConvexHull.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ConvexHull;
using engine::Mat4;
using engine::Vec3;

std::vector<Vec3> CubePoints() {
    std::vector<Vec3> points;
    // The three low bits of i choose the sign of x, y and z: 5 is binary 101 and gives (0.5, -0.5,
    // 0.5).
    for (int i = 0; i < 8; ++i)
        points.push_back(Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    points.push_back(Vec3(0.1f, 0.0f, 0.2f));  // inside: not a hull point
    points.push_back(Vec3(0.5f, 0.5f, 0.5f));  // a repeat
    return points;
}

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

TEST(ConvexHull, ACubesHullIsItsEightCornersWoundOutward) {
    const ConvexHull hull = ConvexHull::FromPoints(CubePoints());
    EXPECT_EQ(hull.Points().size(), 8u);
    // Six square sides of two triangles each.
    EXPECT_EQ(hull.Faces().size(), 12u);
    for (const ConvexHull::Face& f : hull.Faces()) {
        const Vec3 centre =
            (hull.Points()[f.corners[0]] + hull.Points()[f.corners[1]] + hull.Points()[f.corners[2]]) / 3.0f;
        // The cube is centred on the origin, so an outward normal points the same way as the
        // vector to its face.
        EXPECT_GT(glm::dot(f.normal, centre), 0.0f);
    }
    EXPECT_TRUE(hull.Contains(Vec3(0.49f, -0.49f, 0.0f)));
    EXPECT_FALSE(hull.Contains(Vec3(0.51f, 0.0f, 0.0f)));
    // As a mesh it is clockwise from outside: its normals point away from the centre.
    engine::Mesh mesh = hull.ToMesh();
    mesh.RecalculateNormals();
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        EXPECT_GT(glm::dot(mesh.normals[i], mesh.vertices[i]), 0.0f);
}

TEST(ConvexHull, ClosestPointsUnderRotationTranslationAndNonUniformScale) {
    const ConvexHull hull = ConvexHull::FromPoints(CubePoints());
    // Scaled to 4 x 2 x 1, turned 90 degrees about y, moved to (10, 0, 0): x spans 9.5..10.5,
    // y -1..1, z -2..2.
    Mat4 m = glm::translate(Mat4(1.0f), Vec3(10, 0, 0));
    m = glm::rotate(m, glm::radians(90.0f), Vec3(0, 1, 0));
    m = glm::scale(m, Vec3(4, 2, 1));
    const struct {
        Vec3 query;
        Vec3 expected;
        const char* what;
    } cases[] = {
        {{10, 0.5f, 1.9f}, {10, 0.5f, 1.9f}, "inside is its own closest point"},
        {{10, 0, 3}, {10, 0, 2}, "beyond the long side"},
        {{12, 0, 0}, {10.5f, 0, 0}, "beyond the thin side"},
        {{12, 3, 5}, {10.5f, 1, 2}, "beyond a corner"},
        {{10.5f, 1, 2}, {10.5f, 1, 2}, "a corner itself"},
    };
    for (const auto& c : cases) ExpectNear(hull.ClosestPoint(m, c.query), c.expected, c.what);
    const engine::PlacedHull placed(hull, m);
    // The limit behaves as a squared distance: 0.000001 beyond the face squares to 1e-12 and
    // passes, 0.001 squares to 1e-6 and does not.
    EXPECT_TRUE(placed.IsWithin(Vec3(10, 0, 2.000001f), 1e-10f));
    EXPECT_FALSE(placed.IsWithin(Vec3(10, 0, 2.001f), 1e-10f));
}

TEST(ConvexHull, FlatPointsGiveAPolygonThatHoldsNothing) {
    // The fifth point lies inside the square, so it adds nothing to the outline.
    const std::vector<Vec3> square{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 0, 0}};
    const ConvexHull hull = ConvexHull::FromPoints(square);
    EXPECT_FALSE(hull.IsSolid());
    EXPECT_FALSE(hull.Contains(Vec3(0, 0, 0)));
    ExpectNear(hull.ClosestPoint(Mat4(1.0f), Vec3(0.5f, 2, 0.25f)), Vec3(0.5f, 0, 0.25f), "above the middle");
    ExpectNear(hull.ClosestPoint(Mat4(1.0f), Vec3(3, 0, 0)), Vec3(1, 0, 0), "beside an edge");
    EXPECT_TRUE(ConvexHull::FromPoints(std::vector<Vec3>{}).IsEmpty());
}

}  // namespace
