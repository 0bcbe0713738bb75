/*
 * Checks the fixed-capacity mesh buffer used for rocks: how appended meshes are joined, what
 * happens at the capacity, and how missing colours are filled in. Most cases start from the
 * one-triangle buffer of TriangleBuffer and compare the vertex, index and colour counts after a
 * call. The last two tests cover the range-checked copy and the quaternion and angle helpers.
 */
#include "game/rocks/MeshBuffer.h"
#include "game/rocks/RockExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec3;
using engine::Vec4;
using TRUV::MeshBuffer;
using TRUV::MeshBufferOverflow;

// The capacity must be at least 3, for the three vertices, indices and colours put in here.
MeshBuffer TriangleBuffer(size_t capacity) {
    MeshBuffer b(capacity);
    b.Append(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, std::vector<int32_t>{0, 1, 2},
             std::vector<Vec4>{Vec4(1), Vec4(1), Vec4(1)});
    return b;
}

TEST(MeshBuffer, AppendShiftsIndicesByTheVertexCount) {
    MeshBuffer target(20);
    for (int i = 0; i < 5; ++i) target.AddVertex(Vec3(static_cast<float>(i)));
    // Colours lag behind the vertices: the offset must still be the vertex count.
    target.AddColor(Vec4(0.5f));
    target.Append(TriangleBuffer(3));
    // TriangleCount counts indices, so one triangle counts as 3. Its corners 0, 1, 2 move up by
    // the five vertices already there.
    ASSERT_EQ(target.TriangleCount(), 3u);
    EXPECT_EQ(std::vector<int32_t>(target.Triangles().begin(), target.Triangles().end()),
              (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(target.VertexCount(), 8u);
    EXPECT_EQ(target.ColorCount(), 4u);
}

TEST(MeshBuffer, WritesPastTheCapacityThrowAndLeaveTheBufferWhole) {
    MeshBuffer b = TriangleBuffer(4);
    // 3 and 3 vertices exceed the capacity of 4. The unchanged counts below show that nothing is
    // written before the overflow is found.
    EXPECT_THROW(b.Append(TriangleBuffer(3)), MeshBufferOverflow);
    EXPECT_EQ(b.VertexCount(), 3u);
    EXPECT_EQ(b.TriangleCount(), 3u);
    EXPECT_EQ(b.ColorCount(), 3u);
    // This fills the fourth and last vertex slot, so the next one must throw. The index list still
    // holds 3, and another triangle would bring it to 6.
    b.AddVertex(Vec3(2));
    EXPECT_THROW(b.AddVertex(Vec3(3)), MeshBufferOverflow);
    EXPECT_THROW(b.AddTriangle(0, 1, 2), MeshBufferOverflow);
    EXPECT_THROW(b.OverrideTriangles(std::vector<int32_t>(5, 0)), MeshBufferOverflow);
    EXPECT_THROW(b.ReplaceVertex(0, 4), MeshBufferOverflow);
}

TEST(MeshBuffer, OverrideTrianglesKeepsVerticesAndColours) {
    MeshBuffer b = TriangleBuffer(6);
    b.OverrideTriangles(std::vector<int32_t>{2, 1, 0});
    b.OverrideTriangles({});
    EXPECT_EQ(b.TriangleCount(), 0u);
    EXPECT_EQ(b.VertexCount(), 3u);
    EXPECT_EQ(b.ColorCount(), 3u);
    EXPECT_EQ(b.Vertices()[1], Vec3(1, 0, 0));
}

TEST(MeshBuffer, AMeshWithoutColoursGetsWhiteVertices) {
    MeshBuffer b(20);
    engine::Mesh coloured;
    coloured.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    coloured.triangles = {0, 1, 2};
    coloured.colors = {Vec4(0.2f), Vec4(0.3f), Vec4(0.4f)};
    engine::Mesh plain = coloured;
    plain.colors.clear();
    b.Append(coloured);
    // The mesh without colours goes in second, so its white entries are 3 to 5 and its indices
    // move up by 3.
    b.Append(plain);
    ASSERT_EQ(b.ColorCount(), 6u);
    for (size_t i = 3; i < 6; ++i) EXPECT_EQ(b.Colors()[i], Vec4(1.0f)) << i;
    const engine::Mesh out = b.GetMesh();
    EXPECT_EQ(out.VertexCount(), 6u);
    EXPECT_EQ(out.triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(RockExtensions, BlockCopyChecksBothRanges) {
    const std::vector<int> src{1, 2, 3};
    std::vector<int> dst(3, 0);
    TRUV::Extensions::BlockCopy<int>(src, 1, dst, 0, 2);
    EXPECT_EQ(dst, (std::vector<int>{2, 3, 0}));
    // A negative count copies nothing and does not throw.
    TRUV::Extensions::BlockCopy<int>(src, 0, dst, 0, -1);
    EXPECT_EQ(dst, (std::vector<int>{2, 3, 0}));
    // Two elements from index 2 would end at 4, past the size of 3. The next line does the same on
    // the target side, and the target stays as it was after both.
    EXPECT_THROW(TRUV::Extensions::BlockCopy<int>(src, 2, dst, 0, 2), std::out_of_range);
    EXPECT_THROW(TRUV::Extensions::BlockCopy<int>(src, 0, dst, 2, 2), std::out_of_range);
    EXPECT_EQ(dst, (std::vector<int>{2, 3, 0}));
}

TEST(RockExtensions, QuaternionHelpersAreTheRawFormulas) {
    // The axis is not normalised and Inverse is the conjugate: exact only for unit quaternions.
    const engine::Quat q = TRUV::Extensions::Quaternion(3.14159265f, Vec3(0, 2, 0));
    EXPECT_NEAR(q.y, 2.0f, 1e-6f);
    EXPECT_NEAR(q.w, 0.0f, 1e-6f);
    const engine::Quat inv = TRUV::Extensions::Inverse(engine::Quat(0.5f, 1, 2, 3));
    EXPECT_EQ(inv, engine::Quat(0.5f, -1, -2, -3));
    // The vector is (cosine, sine), so 90 degrees points along positive y.
    const engine::Vec2 d = TRUV::Extensions::DegreeToVector2(90.0f);
    EXPECT_NEAR(d.x, 0.0f, 1e-6f);
    EXPECT_NEAR(d.y, 1.0f, 1e-6f);
}

}  // namespace
