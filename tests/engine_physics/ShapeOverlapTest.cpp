// The trigger search asks only whether two shapes overlap, and may stop at the first overlap it
// finds; its answer must be the one the full push-out query gives, wherever the shapes stand.
#include "engine/physics/WorldShape.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// `axis` must have unit length, or halfLength is scaled with it. The round ends add the radius:
// halfLength 0.5 and radius 0.4 give 1.8 from tip to tip.
WorldShape Capsule(const Vec3& centre, const Vec3& axis, float halfLength, float radius) {
    WorldShape s;
    s.kind = WorldShape::CAPSULE;
    s.a = centre - axis * halfLength;
    s.b = centre + axis * halfLength;
    s.radius = radius;
    // Comes last in each of these helpers, as the bounds are worked out from the fields set above.
    s.UpdateBounds();
    return s;
}

WorldShape Box(const Vec3& centre, const Quat& turn, const Vec3& half) {
    WorldShape s;
    s.kind = WorldShape::BOX;
    s.center = centre;
    s.axes = {turn * VEC3_RIGHT, turn * VEC3_UP, turn * VEC3_FORWARD};
    s.half = half;
    s.UpdateBounds();
    return s;
}

// Keeps a pointer to `corners`, not a copy: the vector must outlive the shape, so never pass a
// temporary.
WorldShape Mesh(const std::vector<Vec3>& corners) {
    WorldShape s;
    s.kind = WorldShape::MESH;
    s.triangles = &corners;
    s.UpdateBounds();
    return s;
}

// Sweeps a capsule through a grid of positions, at two depths and three tilts, past four shapes:
// roughly 40,000 pairs.
TEST(ShapeOverlapTest, AgreesWithThePushOutQueryEverywhere) {
    const Quat turned =
        glm::angleAxis(glm::radians(30.0f), VEC3_UP) * glm::angleAxis(glm::radians(20.0f), VEC3_RIGHT);
    // A roof of two slanted triangles.
    const std::vector<Vec3> roof = {{-1, 0, -1}, {1, 0.5f, -1}, {1, 0.5f, 1},
                                    {-1, 0, -1}, {1, 0.5f, 1},  {-1, 0, 1}};
    const WorldShape others[] = {
        Box(Vec3(0.0f), turned, {1.0f, 0.5f, 0.75f}),
        Box(Vec3(0.0f), Quat(1, 0, 0, 0), {0.3f, 1.0f, 0.3f}),
        Mesh(roof),
        Capsule(Vec3(0.0f), VEC3_UP, 0.6f, 0.3f),
    };
    const Vec3 axes[] = {VEC3_UP, glm::normalize(Vec3(1, 1, 0)), VEC3_RIGHT};
    int overlaps = 0;
    int apart = 0;
    for (const WorldShape& other : others) {
        for (const Vec3& axis : axes) {
            for (float x = -2.0f; x <= 2.0f; x += 0.1f) {
                for (float y = -2.0f; y <= 2.0f; y += 0.1f) {
                    for (const float z : {0.0f, 0.45f}) {
                        const WorldShape mover = Capsule({x, y, z}, axis, 0.5f, 0.4f);
                        Penetration p;
                        const bool expected = FindPenetration(mover, other, p);
                        // ASSERT stops at the first disagreement instead of printing thousands of
                        // them.
                        ASSERT_EQ(ShapesOverlap(mover, other), expected)
                            << "capsule at " << x << " " << y << " " << z << " against kind " << other.kind;
                        Penetration back;
                        // The swapped order is compared with the push-out query in that same
                        // order, since the kinds may be handled differently as first and second
                        // argument.
                        ASSERT_EQ(ShapesOverlap(other, mover), FindPenetration(other, mover, back));
                        (expected ? overlaps : apart) += 1;
                    }
                }
            }
        }
    }
    // Agreement proves little if nearly all pairs give one answer, so both outcomes must be common
    // in the sweep.
    EXPECT_GT(overlaps, 1000);
    EXPECT_GT(apart, 1000);
}

}  // namespace
