/*
 * Checks the geometry of colliders: which shapes overlap under position, rotation and scale, how
 * solids push moving bodies out, and where the closest point on a shape lies. Most tests are
 * tables whose rows hold a Placement and a ColliderMaker; Make turns them into an object, a step
 * of the engine runs the physics, and the results are read from the contact count or the
 * transforms. Objects are destroyed after their row so that rows do not meet each other.
 */
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// The defaults put a shape unturned and unscaled at the origin, so an empty {} in a table means
// exactly that.
struct Placement {
    Vec3 position{0.0f};
    Vec3 euler{0.0f};
    Vec3 scale{1.0f};
};

// A square in the local xz plane, `size` on a side.
std::shared_ptr<Mesh> Quad(float size) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size * 0.5f;
    // With this order of corners the triangles below have their normals along +y.
    mesh->vertices = {{-h, 0.0f, -h}, {-h, 0.0f, h}, {h, 0.0f, h}, {h, 0.0f, -h}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// The corners of a unit cube around the origin; a convex collider needs no triangles of them.
std::shared_ptr<Mesh> CubeCorners() {
    auto mesh = std::make_shared<Mesh>();
    // The three low bits of i pick the signs of x, y and z: i = 5 is binary 101 and gives (0.5,
    // -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        mesh->vertices.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    // A single triangle in the plane z = -0.5. Scaled by 4 it lies at least 2 m from the sphere
    // placed on top of the rock, so that row can touch only if the collider goes by the corners.
    mesh->triangles = {0, 1, 2};
    return mesh;
}

using ColliderMaker = std::function<Collider*(GameObject&)>;

// Makers put off the work until there is an object, so a table can hold them. They capture by
// value, because the arguments are gone by the time a maker is called.
ColliderMaker Sphere(float radius) {
    return [=](GameObject& go) {
        auto* c = go.AddComponent<SphereCollider>();
        c->SetRadius(radius);
        return c;
    };
}
// The size is the full edge length: Box(Vec3(1.0f)) reaches 0.5 from its centre.
ColliderMaker Box(const Vec3& size) {
    return [=](GameObject& go) {
        auto* c = go.AddComponent<BoxCollider>();
        c->SetSize(size);
        return c;
    };
}
// The height includes both round ends, so a capsule of height 2 reaches 1 from its centre. Axis 0
// lays it along x and 1 stands it along y.
ColliderMaker Capsule(float radius, float height, int axis) {
    return [=](GameObject& go) {
        auto* c = go.AddComponent<CapsuleCollider>();
        c->SetRadius(radius);
        c->SetHeight(height);
        c->SetDirection(axis);
        return c;
    };
}
// The ground as a game would have it: a MeshFilter's mesh under a mesh collider.
ColliderMaker Ground(float size) {
    return [=](GameObject& go) {
        go.AddComponent<MeshFilter>()->SetSharedMesh(Quad(size));
        // No mesh is handed to the collider, so it has to find the one on the MeshFilter.
        return go.AddComponent<MeshCollider>();
    };
}

ColliderMaker ConvexRock() {
    return [](GameObject& go) {
        auto* c = go.AddComponent<MeshCollider>();
        c->SetSharedMesh(CubeCorners());
        c->SetConvex(true);
        return c;
    };
}

class CollisionTest : public ::testing::Test {
protected:
    CollisionTest() : physics(engine.AddSystem<PhysicsSystem>()) {}

    // `kinematic` has no effect unless `body` is set. A solid is made with neither body nor
    // trigger, a zone with the trigger alone.
    GameObject* Make(const char* name, const Placement& at, const ColliderMaker& collider, bool body,
                     bool kinematic, bool trigger) {
        GameObject* go = scene.CreateObject(name);
        go->GetTransform().SetPosition(at.position);
        go->GetTransform().SetEulerAngles(at.euler);
        go->GetTransform().SetLocalScale(at.scale);
        if (body) go->AddComponent<RigidBody>()->SetKinematic(kinematic);
        collider(*go)->SetTrigger(trigger);
        return go;
    }
    void StepOnce() { engine.Step(Time::FIXED_DELTA_TIME); }

    // Kept ahead of the references, which are initialised from it in the order of declaration.
    Engine engine;
    Scene& scene = engine.GetScene();
    PhysicsSystem& physics;
};

TEST_F(CollisionTest, ShapesOverlapUnderTheirWorldTransforms) {
    struct Case {
        const char* name;
        Placement moverAt;
        ColliderMaker mover;
        Placement zoneAt;
        ColliderMaker zone;
        bool touches;
    };
    // Rows come mostly in pairs that differ in one thing. A box at 1.2 begins at 0.7, out of reach
    // of the 0.5 sphere; scaled by 3 it begins at -0.3. The sphere at (1.2, 1.2) is 0.28 from the
    // corner (1, 1), but once the box is turned by 45 degrees its face is 1.70 - 1 = 0.70 away.
    // Boxes 1.15 apart leave a gap of 0.15, which the half diagonal of 0.71 closes when one is
    // turned. On the tilted ground the box centre is 0.61 from the plane and its corner reaches
    // 0.68.
    const std::vector<Case> cases = {
        {"sphere short of a box", {}, Sphere(0.5f), {{1.2f, 0, 0}}, Box(Vec3(1.0f)), false},
        {"box scaled out to the sphere",
         {},
         Sphere(0.5f),
         {{1.2f, 0, 0}, {}, {3, 1, 1}},
         Box(Vec3(1.0f)),
         true},
        {"sphere at a box corner", {{1.2f, 1.2f, 0}}, Sphere(0.5f), {}, Box(Vec3(2.0f)), true},
        {"same box turned to face the sphere",
         {{1.2f, 1.2f, 0}},
         Sphere(0.5f),
         {{}, {0, 0, 45}},
         Box(Vec3(2.0f)),
         false},
        {"capsule lying along x", {}, Capsule(0.25f, 3.0f, 0), {{1.6f, 0, 0}}, Sphere(0.5f), true},
        {"capsule standing", {}, Capsule(0.25f, 3.0f, 1), {{1.6f, 0, 0}}, Sphere(0.5f), false},
        {"capsule stretched by scale",
         {{}, {}, {1, 2, 1}},
         Capsule(0.5f, 2.0f, 1),
         {{0, 2.3f, 0}},
         Sphere(0.5f),
         true},
        {"capsule unscaled", {}, Capsule(0.5f, 2.0f, 1), {{0, 2.3f, 0}}, Sphere(0.5f), false},
        {"capsule turned onto its side",
         {{}, {0, 0, 90}},
         Capsule(0.25f, 3.0f, 1),
         {{1.6f, 0, 0}},
         Sphere(0.5f),
         true},
        {"boxes apart", {}, Box(Vec3(1.0f)), {{1.15f, 0, 0}}, Box(Vec3(1.0f)), false},
        {"box turned into the other",
         {},
         Box(Vec3(1.0f)),
         {{1.15f, 0, 0}, {0, 45, 0}},
         Box(Vec3(1.0f)),
         true},
        {"sphere low over the ground", {{2, 0.4f, 2}}, Sphere(0.5f), {}, Ground(10.0f), true},
        {"sphere high over the ground", {{2, 0.6f, 2}}, Sphere(0.5f), {}, Ground(10.0f), false},
        {"box on a tilted ground", {{0, 0.7f, 0}}, Box(Vec3(1.0f)), {{}, {0, 0, 30}}, Ground(10.0f), true},
        {"sphere beside the ground's edge", {{5.6f, 0, 0}}, Sphere(0.5f), {}, Ground(10.0f), false},
        {"sphere on a convex rock", {{0, 2.4f, 0}}, Sphere(0.5f), {{}, {}, {4, 4, 4}}, ConvexRock(), true},
        {"sphere over a convex rock", {{0, 2.6f, 0}}, Sphere(0.5f), {{}, {}, {4, 4, 4}}, ConvexRock(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mover brings the body and the zone the trigger, the least that a contact needs. A
        // kinematic mover also stays where the row put it.
        GameObject* mover = Make("mover", c.moverAt, c.mover, true, true, false);
        GameObject* zone = Make("zone", c.zoneAt, c.zone, false, false, true);
        StepOnce();
        EXPECT_EQ(physics.ContactCount(), c.touches ? 1u : 0u);
        scene.Destroy(mover);
        scene.Destroy(zone);
        // Lets the physics see both objects gone, so the next row counts its own contact alone.
        StepOnce();
    }
}

TEST_F(CollisionTest, SolidsStopAMovingBody) {
    struct Case {
        const char* name;
        Placement at;
        ColliderMaker solid;
        float stopX;  // where the 0.5 m capsule's centre must stay behind
    };
    // stopX is the near face less the capsule's radius: the hut wall begins at 3 - 0.5 = 2.5,
    // which gives 2.0, and the rock at 3 - 1 = 2, which gives 1.5. The standing mesh has no
    // thickness, hence 3 - 0.5 = 2.5. The turned hut has its sides swapped, so the quarter turn
    // brings it back to the first row.
    const std::vector<Case> cases = {
        {"hut wall", {{3, 0, 0}}, Box(Vec3(1, 4, 10)), 2.0f},
        {"turned hut", {{3, 0, 0}, {0, 90, 0}}, Box(Vec3(10, 4, 1)), 2.0f},
        {"round rock", {{3, 1, 0}}, Sphere(1.0f), 1.5f},
        {"standing mesh", {{3, 0, 0}, {0, 0, 90}}, Ground(10.0f), 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* player = Make("player", {{0, 1, 0}}, Capsule(0.5f, 2.0f, 1), true, false, false);
        player->GetComponent<RigidBody>()->SetVelocity(Vec3(5, 0, 0));
        GameObject* solid = Make("solid", c.at, c.solid, false, false, false);
        // At 5 m/s and 20 ms a step, 100 steps would carry a free body 10 m, far past the solids.
        for (int i = 0; i < 100; ++i) StepOnce();
        const Vec3 p = player->GetTransform().GetPosition();
        EXPECT_LE(p.x, c.stopX + 0.01f);
        // The upper limit alone would also pass for a body that had not moved at all.
        EXPECT_GE(p.x, c.stopX - 0.3f) << "it walked up to the solid";
        EXPECT_EQ(physics.ContactCount(), 0u) << "solids raise no trigger contacts";
        scene.Destroy(player);
        scene.Destroy(solid);
        StepOnce();
    }
}

TEST_F(CollisionTest, AWalkingBodyPushedOutOfASolidKeepsItsHeight) {
    // Solids lower than the character meet its rounded foot at a slant: the way out along that
    // slant would lift it a little every step until it walked over them.
    struct Case {
        const char* name;
        Placement at;
        ColliderMaker solid;
    };
    // For the small rock the foot's centre is 0.4 high and the rock's 0.15. They touch at a
    // distance of 0.7, of which 0.25 is height, so the walker has to halt about 0.65 short of the
    // rock's middle.
    const std::vector<Case> cases = {
        {"small rock", {{3, 0.15f, 0}}, Sphere(0.3f)},
        {"rock core", {{3, 0.2f, 0}, {}, Vec3(0.5f)}, Sphere(0.6f)},
        {"low wall", {{3, 0.25f, 0}}, Box(Vec3(1, 0.5f, 4))},
        {"turned low wall", {{3, 0.2f, 0}, {0, 30, 0}}, Box(Vec3(1, 0.4f, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* walker = scene.CreateObject("walker");
        walker->AddComponent<RigidBody>()->SetVelocity(Vec3(5, 0, 0));
        auto* capsule = walker->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        // Raises the capsule so that it spans 0 to 1.8 m above the transform, which then marks the
        // soles.
        capsule->SetCenter(Vec3(0, 0.9f, 0));
        GameObject* solid = Make("solid", c.at, c.solid, false, false, false);
        for (int i = 0; i < 100; ++i) StepOnce();
        const Vec3 p = walker->GetTransform().GetPosition();
        // There is no ground in this test, so the height stays at 0 only if the push out of the
        // solid adds nothing to it.
        EXPECT_NEAR(p.y, 0.0f, 0.01f);
        // Asked in the solid's own frame, since a walker sliding along the turned wall may pass x
        // = 3 in the world while still on the near side.
        EXPECT_LT(solid->GetTransform().InverseTransformPoint(p).x, 0.0f) << "it went over the solid";
        scene.Destroy(walker);
        scene.Destroy(solid);
        StepOnce();
    }
}

TEST_F(CollisionTest, GroundLiftsASunkenBodyAndKinematicBodiesStayPut) {
    Make("ground", {}, Ground(20.0f), false, false, false);
    // The capsule reaches 1 m down from its centre, so at 0.9 it is sunk by 0.1 and must come up
    // to 1.0. Meanwhile its speed has to be kept: 50 steps of 20 ms at 2 m/s make 2 m along z.
    GameObject* player = Make("player", {{0, 0.9f, 0}}, Capsule(0.5f, 2.0f, 1), true, false, false);
    player->GetComponent<RigidBody>()->SetVelocity(Vec3(0, 0, 2));
    // Sunk by half a metre and given a velocity as well: neither the ground nor its own speed may
    // move a kinematic body, so the final comparison is exact.
    GameObject* villager = Make("villager", {{3, 0.5f, 0}}, Capsule(0.5f, 2.0f, 1), true, true, false);
    villager->GetComponent<RigidBody>()->SetVelocity(Vec3(1, 0, 0));
    for (int i = 0; i < 50; ++i) StepOnce();
    EXPECT_NEAR(player->GetTransform().GetPosition().y, 1.0f, 1e-3f);
    EXPECT_NEAR(player->GetTransform().GetPosition().z, 2.0f, 1e-3f);
    EXPECT_EQ(villager->GetTransform().GetPosition(), Vec3(3, 0.5f, 0));
}

TEST_F(CollisionTest, ClosestPointIsThePointItselfInsideAndOnTheSurfaceOutside) {
    struct Case {
        const char* name;
        Placement at;
        ColliderMaker collider;
        Vec3 point;
        Vec3 expected;
    };
    // Points and results are in world space. The box scaled by 2 in x and turned a quarter about y
    // has its long half, 1 m, along z and keeps 0.5 across, which the two turned rows check from
    // either side.
    const std::vector<Case> cases = {
        {"sphere, outside", {}, Sphere(0.5f), {3, 0, 0}, {0.5f, 0, 0}},
        {"sphere, inside", {}, Sphere(0.5f), {0.1f, 0.2f, 0}, {0.1f, 0.2f, 0}},
        {"capsule, above", {}, Capsule(0.5f, 2.0f, 1), {0, 5, 0}, {0, 1, 0}},
        {"capsule, beside", {}, Capsule(0.5f, 2.0f, 1), {4, 0.3f, 0}, {0.5f, 0.3f, 0}},
        {"scaled box", {{}, {}, {2, 2, 2}}, Box(Vec3(1.0f)), {3, 0.5f, 0}, {1, 0.5f, 0}},
        {"scaled and turned box", {{}, {0, 90, 0}, {2, 1, 1}}, Box(Vec3(1.0f)), {0, 0, 5}, {0, 0, 1}},
        {"scaled and turned box, across",
         {{}, {0, 90, 0}, {2, 1, 1}},
         Box(Vec3(1.0f)),
         {3, 0, 0},
         {0.5f, 0, 0}},
        {"ground", {}, Ground(10.0f), {1, 3, -2}, {1, 0, -2}},
        {"convex rock, inside", {{}, {}, {4, 4, 4}}, ConvexRock(), {1, 1.5f, -1}, {1, 1.5f, -1}},
        {"convex rock, outside", {{}, {}, {4, 4, 4}}, ConvexRock(), {1, 5, -1}, {1, 2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Make("shape", c.at, c.collider, false, false, false);
        // No step runs in this test: the answer has to follow from the transform as Make left it.
        const Vec3 q = go->GetComponent<Collider>()->ClosestPoint(c.point);
        EXPECT_NEAR(q.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(q.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(q.z, c.expected.z, 1e-4f);
        scene.Destroy(go);
    }
}

}  // namespace
