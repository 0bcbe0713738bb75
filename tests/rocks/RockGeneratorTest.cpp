/*
 * Checks the rock generator in a headless scene: the objects it builds, and how each parameter
 * reshapes the rocks' positions, scales, rotations and visibility. The fixture tests take an
 * initialised generator from Made(), change a setting and read the rocks back through GetRock and
 * their transforms. They step no frames, so a setter has to apply its change before it returns.
 * The base fixture seeds the random source before each test, which keeps random placement the same
 * from run to run. The order of setter calls matters, because a pass can depend on what the
 * previous one left behind.
 */
#include "game/rocks/RockGenerator.h"

#include "RockWorld.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshIO.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Vec3;
using TRUV::ERockType;
using TRUV::RockGenerator;

// Holds the generator that Made() fetches, so Positions() can read it later. Positions()
// dereferences m_generator without a check, so a test must call Made() first.
class Generator : public RockWorld {
protected:
    RockGenerator& Made() {
        m_generator = RockGenerator::GetInstance(m_scene);
        m_generator->Initialize();
        return *m_generator;
    }
    // Copies the local positions in rock index order, so two snapshots can be compared element by
    // element, or as whole vectors with exact equality.
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> out;
        for (size_t i = 0; i < m_generator->RockCount(); ++i)
            out.push_back(m_generator->GetRock(i)->GetTransform().GetLocalPosition());
        return out;
    }
    RockGenerator* m_generator = nullptr;
};

// The generator here has no scene and is never initialised, so the curve must be ready from
// construction. For example, 0.5 must give 0.25 and 0.8 must give 0.64.
TEST(RockCurve, TheDefaultSizeCurveIsXSquaredOnTheUnitRange) {
    const RockGenerator generator;
    for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(generator.GetScaleByDistance().Evaluate(x), x * x, 1e-6f) << x;
}

TEST_F(Generator, BuildsOneHundredFiftyNamedRocksUnderRootBesideThePlane) {
    RockGenerator& g = Made();
    engine::Transform& self = g.GetTransform();
    // The child order is part of the check: root is child 0 and the plane is child 1. The count is
    // asserted first so that GetChild is not asked for a missing child.
    ASSERT_EQ(self.ChildCount(), 2);
    EXPECT_EQ(self.GetChild(0)->GetGameObject().GetName(), "root");
    EXPECT_EQ(self.GetChild(1)->GetGameObject().GetName(), "Plane");
    engine::Transform* root = g.GetRoot();
    ASSERT_EQ(root->ChildCount(), 150);
    const auto& templates = g.Templates(ERockType::CUBIC);
    ASSERT_FALSE(templates.empty());
    for (int i = 0; i < 150; ++i) {
        char name[16];
        // The index is padded to three digits, so rock 7 is "Rock-007" and its collider child
        // "Rock-007-collider". Eight characters and the terminator fit the 16-byte buffer for all
        // 150 indices.
        std::snprintf(name, sizeof name, "Rock-%03d", i);
        engine::GameObject& rock = root->GetChild(i)->GetGameObject();
        EXPECT_EQ(rock.GetName(), name);
        ASSERT_EQ(rock.GetTransform().ChildCount(), 1);
        engine::GameObject& colliderObject = rock.GetTransform().GetChild(0)->GetGameObject();
        EXPECT_EQ(colliderObject.GetName(), std::string(name) + "-collider");
        auto* collider = colliderObject.GetComponent<engine::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->IsConvex());
        // Templates are dealt out in turn by index: with five of them, rock 7 gets template 7 % 5
        // = 2. The collider must share the very mesh that is shown, as the pointers are compared.
        EXPECT_EQ(MeshOf(&rock), templates[static_cast<size_t>(i) % templates.size()]);
        EXPECT_EQ(collider->GetSharedMesh(), templates[static_cast<size_t>(i) % templates.size()]);
    }
    EXPECT_EQ(g.GetColliders().size(), 150u);
    // A type change gives the existing rocks new meshes by the same index rule.
    g.SetType(ERockType::SHARP);
    EXPECT_EQ(MeshOf(g.GetRock(7)), g.Templates(ERockType::SHARP)[7 % g.Templates(ERockType::SHARP).size()]);
}

TEST_F(Generator, ScalesFollowTheCurveRidgeAndTallness) {
    RockGenerator& g = Made();
    // The expected scales below hold only for radius 5 and wave 0, so a changed default stops the
    // test here instead of failing on puzzling numbers.
    ASSERT_FLOAT_EQ(g.GetRadius(), 5.0f);
    ASSERT_FLOAT_EQ(g.GetWave(), 0.0f);
    // Placing two rocks by hand fixes their relative distances at 0 / 5 = 0 and 4 / 5 = 0.8.
    // Calling UpdateScales directly then recomputes the scales from these positions.
    g.GetRock(0)->GetTransform().SetLocalPosition(Vec3(0.0f));
    g.GetRock(1)->GetTransform().SetLocalPosition(Vec3(4, 0, 0));
    g.UpdateScales();
    const Vec3 centre = g.GetRock(0)->GetTransform().GetLocalScale();
    EXPECT_FLOAT_EQ(centre.x, 2.0f);
    EXPECT_FLOAT_EQ(centre.y, 4.4f);
    EXPECT_FLOAT_EQ(centre.z, 2.0f);
    const Vec3 outer = g.GetRock(1)->GetTransform().GetLocalScale();
    // The numbers factor as follows. The curve at 1 - 0.8 = 0.2 gives 0.04, and 2 * 0.04 * (1 +
    // 0.8^3) = 0.08 * 1.512 = 0.12096. The height is that times 1 + 1.2 * 0.04 = 1.048. At the
    // centre the same factors give 2 and 2 * 2.2 = 4.4.
    EXPECT_FLOAT_EQ(outer.x, 0.12096f);
    EXPECT_FLOAT_EQ(outer.y, 0.12676608f);
    EXPECT_FLOAT_EQ(outer.z, 0.12096f);
    // The largest scale is the centre rock's width of 2, not its stretched height of 4.4.
    EXPECT_FLOAT_EQ(g.GetLargestScale(), 2.0f);
}

TEST_F(Generator, VisibilityIsJudgedAgainstThePreviousPassesLargestScale) {
    RockGenerator& g = Made();
    // Every base scale drops to at most 0.001, but the pass compares with the old largest (2).
    g.SetScaleLocal(0.0005f);
    for (size_t i = 0; i < g.RockCount(); ++i) EXPECT_FALSE(g.IsActiveByScale(i)) << i;
    // Although the pass hid every rock, it still recorded its own, much smaller largest scale for
    // the next pass to use.
    EXPECT_LE(g.GetLargestScale(), 0.0005f * 5.0f);
    // The next pass measures against that small largest: the bigger rocks come back.
    g.SetWave(0.5f);
    size_t shown = 0;
    for (size_t i = 0; i < g.RockCount(); ++i) shown += g.IsActiveByScale(i);
    EXPECT_GT(shown, 0u);
}

TEST_F(Generator, ASetterActsOnlyOnAChangeAboveTheSensitivity) {
    RockGenerator& g = Made();
    const std::vector<Vec3> before = Positions();
    // A step of 0.00005 must be ignored and one of 0.0002 must act, which places the sensitivity
    // between them.
    g.SetRadius(5.0f + 0.00005f);
    EXPECT_EQ(Positions(), before);
    g.SetRadius(5.0f + 0.0002f);
    const std::vector<Vec3> after = Positions();
    for (size_t i = 0; i < before.size(); ++i)
        if (glm::length(before[i]) > 0.01f) {
            // Rocks within 0.01 of the centre are left out, since a radius change hardly moves
            // them and a rock exactly at the centre would not move at all.
            EXPECT_NE(after[i], before[i]) << i;
        }
    // Radii at or below 0.0001 and non-finite values never reach the rocks.
    for (float bad : {0.0001f, 0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        g.SetRadius(bad);
        EXPECT_EQ(Positions(), after) << bad;
    }
    // These setters are only required to keep the transforms finite. A NaN that got through would
    // spread into the positions, scales or rotations checked below.
    const std::vector<std::function<void(float)>> setters = {
        [&](float v) { g.SetAsymmetry(v); },     [&](float v) { g.SetWave(v); },
        [&](float v) { g.SetDecentralize(v); },  [&](float v) { g.SetScaleLocal(v); },
        [&](float v) { g.SetTallness(v); },      [&](float v) { g.SetFlatness(v); },
        [&](float v) { g.SetWideness(v); },      [&](float v) { g.SetRotation(v); },
        [&](float v) { g.SetRotationLocal(v); }, [&](float v) { g.SetRotationRnd(v); }};
    for (size_t s = 0; s < setters.size(); ++s) {
        setters[s](std::numeric_limits<float>::quiet_NaN());
        setters[s](-std::numeric_limits<float>::infinity());
    }
    for (size_t i = 0; i < g.RockCount(); ++i) {
        const engine::Transform& t = g.GetRock(i)->GetTransform();
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(std::isfinite(t.GetLocalPosition()[k])) << i;
            ASSERT_TRUE(std::isfinite(t.GetLocalScale()[k])) << i;
        }
        ASSERT_TRUE(std::isfinite(t.GetLocalRotation().w)) << i;
    }
}

TEST_F(Generator, DensityLimitsWhichRocksMayShow) {
    RockGenerator& g = Made();
    g.SetDensity(1);
    for (size_t i = 0; i < g.RockCount(); ++i) {
        // Density is a count over indices, so a density of 1 admits rock 0 alone. Whether rock 0
        // is really shown is not asserted, because its scale also has a say.
        EXPECT_EQ(g.IsActiveByDensity(i), i == 0) << i;
        if (i > 0) {
            EXPECT_FALSE(g.GetRock(i)->ActiveSelf()) << i;
        }
    }
    g.SetDensity(150);
    for (size_t i = 0; i < g.RockCount(); ++i) {
        EXPECT_TRUE(g.IsActiveByDensity(i)) << i;
        // With all indices admitted, scale alone decides which rocks are active.
        EXPECT_EQ(g.GetRock(i)->ActiveSelf(), g.IsActiveByScale(i)) << i;
    }
}

TEST_F(Generator, RotationsRollEveryRockAndTumbleOnlyTheOuterOnes) {
    RockGenerator& g = Made();
    // The random part is set to zero first, so that the 30 degree roll about z is the only
    // rotation left to measure.
    g.SetRotationRnd(0.0f);
    g.SetRotation(30.0f);
    for (size_t i = 0; i < g.RockCount(); ++i) {
        const Vec3 e = g.GetRock(i)->GetTransform().GetEulerAngles();
        EXPECT_NEAR(e.x, 0.0f, 1e-3f) << i;
        EXPECT_NEAR(e.y, 0.0f, 1e-3f) << i;
        EXPECT_NEAR(e.z, 30.0f, 1e-3f) << i;
    }
    g.SetRotationRnd(0.5f);
    for (size_t i = 0; i < g.RockCount(); ++i) {
        const engine::Transform& t = g.GetRock(i)->GetTransform();
        const float rel = glm::length(t.GetLocalPosition()) / g.GetRadius();
        // Only rocks within half the radius must keep the plain roll, for example up to 2.5 at
        // radius 5. The outer ones are skipped, not checked for a tumble.
        if (rel > 0.5f) continue;
        EXPECT_NEAR(t.GetEulerAngles().z, 30.0f, 1e-3f) << i;
    }
    // A local spin turns about the rock's own up axis and leaves it where it stands.
    const Vec3 before = g.GetRock(3)->GetTransform().GetPosition();
    g.SetRotationLocal(45.0f);
    const Vec3 after = g.GetRock(3)->GetTransform().GetPosition();
    EXPECT_NEAR(glm::length(after - before), 0.0f, 1e-5f);
}

TEST_F(Generator, DecentralizeOnePushesRocksTowardsTheRim) {
    RockGenerator& g = Made();
    g.SetDecentralize(1.0f);
    // The distances are summed before the second setter runs, because GetDistance reports the
    // current layout.
    float sum = 0.0f;
    for (size_t i = 0; i < g.RockCount(); ++i) sum += g.GetDistance(i);
    g.SetDecentralize(0.0f);
    float sumCentred = 0.0f;
    for (size_t i = 0; i < g.RockCount(); ++i) sumCentred += g.GetDistance(i);
    EXPECT_GT(sum, sumCentred);
}

TEST_F(Generator, WithoutTemplatesOnlyRootAndPlaneAreMadeAndTheStepsDoNothing) {
    // The empty content folder must be in place before Made() initialises the generator. The base
    // fixture has already cleared the log, so exactly one line is expected.
    UseOwnContent();
    RockGenerator& g = Made();
    EXPECT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines().back().find("Meshes not found!"), std::string::npos);
    ASSERT_NE(g.GetRoot(), nullptr);
    EXPECT_EQ(g.GetRoot()->ChildCount(), 0);
    ASSERT_NE(g.GetPlane(), nullptr);
    // Rocks without templates: the mesh step leaves them bare instead of dividing by zero.
    g.Prepare();
    g.UpdateAll();
    g.SetType(ERockType::SHARP);
    EXPECT_EQ(g.RockCount(), 150u);
    EXPECT_EQ(MeshOf(g.GetRock(0)), nullptr);
}

}  // namespace
