/*
 * Checks how the rocks of a generator are baked into one mesh. The first tests weld and separate
 * small hand-made buffers. The others use the Baking fixture, which builds a generator and a
 * target, starts a bake and steps frames until its callback reports. They cover dropping buried
 * faces, cropping at the ground, refusing a second bake, replacing the collider, and putting the
 * scene back after a bake, including one that fails.
 */
#include "game/rocks/RockBaker.h"

#include "RockWorld.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshIO.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "game/rocks/MeshBuffer.h"
#include "game/rocks/RockGenerator.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

using engine::Vec3;
using engine::Vec4;
using TRUV::BakeParameters;
using TRUV::BakeResult;
using TRUV::MeshBuffer;
using TRUV::RockGenerator;
namespace RockBaker = TRUV::RockBaker;

// Each vertex gets its own number as its colour, so a test can tell from the colour which input
// vertex was kept.
MeshBuffer Welding(const std::vector<Vec3>& vs, const std::vector<int32_t>& ts) {
    MeshBuffer b(64);
    std::vector<Vec4> cs;
    for (size_t i = 0; i < vs.size(); ++i) cs.push_back(Vec4(static_cast<float>(i)));
    b.Append(vs, ts, cs);
    return b;
}

TEST(RockWeld, ACornerJoinsTheFirstKeptVertexWithinTheThresholdNotTheNearest) {
    // 0 and 3 are 0.015 apart, both kept; corner 6 is 0.009 from 0 and 0.006 from 3.
    MeshBuffer b = Welding({{0, 0, 0},
                            {1, 0, 0},
                            {0, 1, 0},
                            {0.015f, 0, 0},
                            {1, 1, 0},
                            {0, 2, 0},
                            {0.009f, 0, 0},
                            {2, 0, 0},
                            {2, 2, 0}},
                           {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Kept vertices are tried in order and the first one close enough wins: corner 6 joins vertex
    // 0 at 0.009 although vertex 3 is nearer at 0.006. One vertex of the nine goes away.
    RockBaker::MergeCloseVertices(b, 0.01f);
    ASSERT_EQ(b.TriangleCount(), 9u);
    EXPECT_EQ(b.Triangles()[6], 0);
    EXPECT_EQ(b.Vertices()[0], Vec3(0, 0, 0));
    EXPECT_EQ(b.Colors()[0], Vec4(0.0f));  // the kept vertex keeps its own colour
    EXPECT_EQ(b.VertexCount(), 8u);
}

TEST(RockWeld, DropsDegenerateAndExactlyRepeatedTrianglesButKeepsRotatedOnes) {
    // Vertex 3 is 0.001 from vertex 0, so it welds to it. The corners 0, 1, 3 then become 0, 1, 0
    // and collapse, while 3, 1, 2 becomes a repeat of 0, 1, 2.
    const std::vector<Vec3> vs{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.001f, 0, 0}};
    const struct {
        const char* what;
        std::vector<int32_t> triangles;
        std::vector<int32_t> kept;
    } cases[] = {
        {"two corners weld together", {0, 1, 3, 0, 1, 2}, {0, 1, 2}},
        {"an exact repeat", {0, 1, 2, 0, 1, 2}, {0, 1, 2}},
        {"a repeat through a weld", {0, 1, 2, 3, 1, 2}, {0, 1, 2}},
        {"rotated corners", {0, 1, 2, 1, 2, 0}, {0, 1, 2, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        MeshBuffer b = Welding(vs, c.triangles);
        RockBaker::MergeCloseVertices(b, 0.01f);
        EXPECT_EQ(std::vector<int32_t>(b.Triangles().begin(), b.Triangles().end()), c.kept) << c.what;
    }
    // Separating gives each triangle its own vertices, colours following.
    MeshBuffer b = Welding(vs, {0, 1, 2, 2, 1, 0});
    // The second triangle, (2, 1, 0), now starts at vertex 3, which is a copy of input vertex 2
    // and has its colour.
    RockBaker::SeparateTriangles(b);
    EXPECT_EQ(b.VertexCount(), 6u);
    EXPECT_EQ(b.Vertices()[3], vs[2]);
    EXPECT_EQ(b.Colors()[3], Vec4(2.0f));
}

// Build must run before the other helpers, since both pointers are null until then. A test that
// needs its own mesh files writes them before calling it.
class Baking : public RockWorld {
protected:
    void Build() {
        m_generator = RockGenerator::GetInstance(m_scene);
        m_generator->Initialize();
        m_target = m_scene.CreateObject("Baked")->AddComponent<engine::MeshFilter>();
    }
    // Returns copies in the generator's collider order, so a list taken before a bake can be
    // compared directly with one taken after it.
    std::vector<Vec3> ColliderScales() const {
        std::vector<Vec3> out;
        for (engine::MeshCollider* c : m_generator->GetColliders())
            out.push_back(c->GetTransform().GetLocalScale());
        return out;
    }
    // Starts a bake and steps until it reports (at most two seconds).
    std::optional<BakeResult> BakeAndWait(const BakeParameters& p) {
        std::optional<BakeResult> result;
        // A refused bake reports inside this call, and the loop then runs no frame. An empty
        // return value means that no report came within 120 frames.
        RockBaker::Bake(*m_generator, p, *m_target, [&](const BakeResult& r) { result = r; });
        for (int i = 0; i < 120 && !result; ++i) StepFrames(1);
        return result;
    }
    RockGenerator* m_generator = nullptr;
    engine::MeshFilter* m_target = nullptr;
};

BakeParameters Full() {
    BakeParameters p;
    p.optimize = true;
    p.crop = true;
    p.mergeVerticesThreshold = 0.05f;
    return p;
}

// Compares ClearInsidePolys with a slow, plain version of the same rule. Both get the same
// world-space corners and the same colliders, and the remaining indices must agree exactly and in
// order.
TEST_F(Baking, BuriedFacesAreThoseWhoseCornersAllTouchAnotherRock) {
    Build();
    m_generator->SetRadius(2.0f);  // crowd the rocks so that many faces are buried
    const std::vector<engine::Collider*> colliders =
        m_generator->GetRoot()->GetGameObject().GetComponentsInChildren<engine::Collider>();
    size_t dropped = 0;
    // A sample of the rocks: the plain rule is slow.
    for (size_t i = 0; i < m_generator->RockCount(); i += 20) {
        engine::GameObject* rock = m_generator->GetRock(i);
        if (!rock->ActiveInHierarchy()) continue;
        MeshBuffer buffer(RockBaker::ROCK_CAPACITY);
        buffer.Append(*MeshOf(rock));
        const engine::Mat4 toWorld = rock->GetTransform().LocalToWorldMatrix();
        // The colliders are tested where they stand in the scene, so the corners must be in world
        // space too. The w of 1 lets the matrix's translation apply.
        for (Vec3& v : buffer.Vertices()) v = Vec3(toWorld * Vec4(v, 1.0f));
        // The rock's own collider is left out, because a rock's corners touch its own hull and
        // would make its faces look buried.
        const auto* own = rock->GetComponentInChildren<engine::Collider>();
        // The plain rule, corner by corner through every other collider's closest point.
        std::vector<int32_t> expected;
        const auto ts = buffer.Triangles();
        for (size_t t = 0; t < ts.size(); t += 3) {
            bool buried = true;
            // The loop stops at the first free corner, since one is enough to keep the triangle.
            for (size_t k = 0; k < 3 && buried; ++k)
                buried = RockBaker::CollisionCheck(colliders, own,
                                                   buffer.Vertices()[static_cast<size_t>(ts[t + k])]);
            if (!buried)
                expected.insert(expected.end(), ts.begin() + static_cast<std::ptrdiff_t>(t),
                                ts.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
        dropped += ts.size() - expected.size();
        // This changes the buffer's index list in place, so the expected list and the number of
        // dropped indices are worked out beforehand.
        RockBaker::ClearInsidePolys(buffer, colliders, own);
        ASSERT_EQ(std::vector<int32_t>(buffer.Triangles().begin(), buffer.Triangles().end()), expected) << i;
    }
    // Without a buried face in the sample, the comparisons above would pass without showing
    // anything.
    EXPECT_GT(dropped, 0u);
}

TEST_F(Baking, AFullBakeRestoresEveryColliderScaleExactlyAndCropsAtTheGround) {
    Build();
    m_generator->SetRotation(13.0f);  // scales that 0.98 and back would not hit exactly
    const std::vector<Vec3> scales = ColliderScales();
    const auto result = BakeAndWait(Full());
    ASSERT_TRUE(result && result->ok) << (result ? result->error : "no report");
    // The comparison is exact, so the bake has to put the saved scales back rather than compute
    // them again.
    EXPECT_EQ(ColliderScales(), scales);
    const auto& mesh = m_target->GetSharedMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "Baked");
    ASSERT_GT(mesh->TriangleCount(), 100u);
    EXPECT_TRUE(mesh->IsValid());
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    // Corners made by the crop must lie at 0 or above with no tolerance, so even a tiny rounding
    // error below the ground fails.
    for (const Vec3& v : mesh->vertices) ASSERT_GE(v.y, 0.0f);
    EXPECT_FALSE(RockBaker::IsBaking());
}

TEST_F(Baking, OptimizeDropsBuriedFacesOfCubicRocksOnly) {
    Build();
    // Each call bakes into the same target and replaces its mesh, so the count has to be taken
    // before the next call.
    const auto triangles = [&](bool optimize) {
        BakeParameters p;
        p.optimize = optimize;
        const auto r = BakeAndWait(p);
        EXPECT_TRUE(r && r->ok);
        return m_target->GetSharedMesh()->TriangleCount();
    };
    const size_t plain = triangles(false);
    EXPECT_LT(triangles(true), plain);
    // Without crop the buried half below ground stays.
    bool below = false;
    // The mesh read here is that of the optimized bake just before, so dropping buried faces alone
    // does not cut at the ground.
    for (const Vec3& v : m_target->GetSharedMesh()->vertices) below |= v.y < -0.01f;
    EXPECT_TRUE(below);
    m_generator->SetType(TRUV::ERockType::SHARP);
    // The other rock type has a different number of triangles, so it needs its own count to
    // compare with.
    const size_t sharpPlain = triangles(false);
    EXPECT_EQ(triangles(true), sharpPlain);
}

TEST_F(Baking, ASecondBakeWhileOneRunsIsRefusedAndReported) {
    Build();
    std::optional<BakeResult> first, second;
    // Bake returns true once it has started, and the work goes on over later frames. With no frame
    // stepped in between, the second call is sure to meet a running bake.
    ASSERT_TRUE(RockBaker::Bake(*m_generator, Full(), *m_target, [&](const BakeResult& r) { first = r; }));
    EXPECT_TRUE(RockBaker::IsBaking());
    // The log is emptied so that the single line counted below is the refusal.
    engine::Log::Clear();
    EXPECT_FALSE(RockBaker::Bake(*m_generator, Full(), *m_target, [&](const BakeResult& r) { second = r; }));
    // The refusal is reported from within the call, before any frame is stepped.
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->ok);
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    // The refused call must not disturb the running one. Waiting for it also leaves no bake active
    // for the next test, since IsBaking is asked without naming a generator.
    for (int i = 0; i < 120 && !first; ++i) StepFrames(1);
    ASSERT_TRUE(first && first->ok);
}

TEST_F(Baking, AddColliderReplacesTheColliderOfAnEarlierBake) {
    Build();
    BakeParameters p;
    p.addCollider = true;
    ASSERT_TRUE(BakeAndWait(p)->ok);
    // The second bake finds the collider of the first on the target. There must still be one
    // afterwards, and it must use the new mesh.
    ASSERT_TRUE(BakeAndWait(p)->ok);
    const auto colliders = m_target->GetGameObject().GetComponents<engine::MeshCollider>();
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_EQ(colliders[0]->GetSharedMesh(), m_target->GetSharedMesh());
}

TEST_F(Baking, AFailedBakePutsEverythingBackAndLeavesTheTargetMesh) {
    // A cubic template of 1200 vertices cannot fit the per-rock buffer (a tetrahedron's four
    // corners repeated, which keeps the colliders' hulls cheap).
    const auto& root = UseOwnContent();
    const std::vector<Vec3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    engine::Mesh big;
    for (int i = 0; i < 300; ++i) {
        // Each copy's indices start at the vertices already present: the third copy starts at 8,
        // so its first triangle is 8, 9, 10.
        const auto base = static_cast<int32_t>(big.vertices.size());
        big.vertices.insert(big.vertices.end(), corners.begin(), corners.end());
        big.triangles.insert(big.triangles.end(), {base, base + 1, base + 2, base, base + 3, base + 1});
    }
    engine::Mesh small;
    small.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    small.triangles = {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};
    // The files must exist before Build sets up the generator. The oversized mesh goes under the
    // first type's folder and an ordinary one under the second's.
    engine::MeshIO::SaveMesh(big, root / "Meshes/Type01/big.mesh.json");
    engine::MeshIO::SaveMesh(small, root / "Meshes/Type02/small.mesh.json");
    Build();
    // Neither object stands at the origin, so a position that was changed for the bake and not put
    // back would show.
    m_generator->GetTransform().SetPosition(Vec3(3, 0, 1));
    m_target->GetTransform().SetPosition(Vec3(-2, 1, 0));
    auto previous = std::make_shared<engine::Mesh>(small);
    m_target->SetSharedMesh(previous);
    const std::vector<Vec3> scales = ColliderScales();
    engine::Log::Clear();

    const auto result = BakeAndWait(Full());
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    EXPECT_FALSE(result->error.empty());
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    // The pointers are compared, so the target must hold the very same mesh object and not an
    // equal copy.
    EXPECT_EQ(m_target->GetSharedMesh(), previous);
    EXPECT_EQ(ColliderScales(), scales);
    EXPECT_EQ(m_generator->GetTransform().GetPosition(), Vec3(3, 0, 1));
    EXPECT_EQ(m_target->GetTransform().GetPosition(), Vec3(-2, 1, 0));
    EXPECT_FALSE(RockBaker::IsBaking());
}

}  // namespace
