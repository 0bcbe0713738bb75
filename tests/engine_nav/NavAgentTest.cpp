/*
 * Walks agents over small built worlds and checks where they go, how much path they report and how
 * often they plan. Most tests share a fixture with one square of ground and one wall. It adds the
 * physics and navigation systems but builds no mesh, so each test builds or requests its own, then
 * sets a destination and steps the engine. The tests read the result from the agent's position,
 * its remaining distance and the navigation system's count of plans. The winding-lane test makes
 * its own engine and ground.
 */
#include "engine/Engine.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Sits on the walking villager and counts the trigger contacts it is told of.
class Counter : public Behaviour {
    ENGINE_COMPONENT(Counter)
public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    int enters = 0;
};

// A 40 m square of ground with a wall across the straight line from (-6, 0, 0) to (6, 0, 0).
class NavAgentTest : public ::testing::Test {
protected:
    // The wall is 2 m thick and 16 m long around the origin, so it covers x from -1 to 1 and z
    // from -8 to 8, standing on the ground. The ground reaches 20 m each way, which leaves 12 m to
    // pass at either end.
    NavAgentTest() : physics(engine.AddSystem<PhysicsSystem>()), nav(engine.AddSystem<NavSystem>()) {
        scene.CreateObject("ground")->AddComponent<NavWalkable>()->SetSize(Vec2(40.0f, 40.0f));
        GameObject* wall = scene.CreateObject("wall");
        wall->AddComponent<NavObstacle>()->SetSize(Vec3(2.0f, 3.0f, 16.0f));
        wall->GetTransform().SetPosition(Vec3(0.0f, 1.5f, 0.0f));
    }

    NavAgent* MakeAgent(const Vec3& at, float stoppingDistance = 0.0f) {
        GameObject* go = scene.CreateObject("villager");
        go->GetTransform().SetPosition(at);
        auto* agent = go->AddComponent<NavAgent>();
        agent->SetStoppingDistance(stoppingDistance);
        return agent;
    }
    static Vec3 Where(const NavAgent* agent) { return agent->GetTransform().GetPosition(); }
    // A running total, not a count per agent. Tests that compare it with fixed numbers rely on a
    // new fixture or on ResetStats.
    uint64_t Plans() const { return nav.GetStats().plans; }
    // Frames until the agent has no path left, at most `limit`.
    int WalkOut(const NavAgent* agent, int limit = 900) {
        // 900 frames are 15 s. Coming back at the limit looks the same as arriving, so callers
        // check HasPath afterwards.
        int frames = 0;
        for (; frames < limit && agent->HasPath(); ++frames) engine.Step(FRAME);
        return frames;
    }
    // Distance over the ground: height is left out, since an agent may stand slightly above or
    // below its goal.
    static float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // The order of these members matters: the scene and both systems are references into the
    // engine, which must be constructed before them.
    Engine engine;
    Scene& scene = engine.GetScene();
    PhysicsSystem& physics;
    NavSystem& nav;
};

TEST_F(NavAgentTest, WalksAroundAnObstacleWithRemainingDistanceFallingToZero) {
    for (float stopping : {0.0f, 1.5f}) {
        SCOPED_TRACE(stopping);
        ASSERT_TRUE(nav.Build(scene));
        NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, 0.0f), stopping);
        const Vec3 goal(6.0f, 0.0f, 0.0f);
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_FALSE(agent->IsPathPartial());
        // Around the 16 m wall, not through it: well over the 12 m straight line.
        float last = agent->GetRemainingDistance();
        // The shortest way round an end is about 9.4 m to the corner at (-1, -8), 2 m along the
        // end and 9.4 m on to the goal, some 20.9 m in all.
        EXPECT_GT(last, 20.0f);
        float widest = 0.0f;
        int frames = 0;
        for (; frames < 600 && agent->HasPath(); ++frames) {
            engine.Step(FRAME);
            const Vec3 p = Where(agent);
            EXPECT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 8.0f)
                << "inside the wall at " << p.x << ", " << p.z;
            // An agent on one plan only comes nearer to its goal; the small allowance is for
            // rounding.
            EXPECT_LE(agent->GetRemainingDistance(), last + 1e-4f);
            last = agent->GetRemainingDistance();
            widest = std::max(widest, std::abs(p.z));
        }
        EXPECT_FALSE(agent->HasPath()) << "arrived within " << frames << " frames";
        EXPECT_EQ(agent->GetRemainingDistance(), 0.0f);
        // The wall ends at 8 m, so an agent that went round it must have been further out than
        // that.
        EXPECT_GT(widest, 8.0f);
        EXPECT_LE(Flat(Where(agent), goal), stopping + 0.01f);
        EXPECT_NEAR(Where(agent).y, 0.0f, 0.05f) << "on the ground";
        // The next round puts a new agent at the same start, so this one must not stay at the
        // goal.
        scene.Destroy(&agent->GetGameObject());
    }
}

TEST_F(NavAgentTest, StoppedAgentsHoldAndResumeDisabledOnesDoNotMove) {
    nav.Build(scene);
    // The line z = 12 passes 4 m clear of the wall's end, so this walk is straight and the
    // distances below are easy to foresee.
    NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, 12.0f));
    ASSERT_TRUE(agent->SetDestination(Vec3(6.0f, 0.0f, 12.0f)));
    for (int i = 0; i < 30; ++i) engine.Step(FRAME);
    agent->SetStopped(true);
    const Vec3 held = Where(agent);
    const float remaining = agent->GetRemainingDistance();
    for (int i = 0; i < 30; ++i) engine.Step(FRAME);
    EXPECT_EQ(Where(agent), held);
    EXPECT_FLOAT_EQ(agent->GetRemainingDistance(), remaining);
    EXPECT_TRUE(agent->HasPath()) << "stopping keeps the path";
    agent->SetStopped(false);
    for (int i = 0; i < 30; ++i) engine.Step(FRAME);
    // Half a second of walking must gain more than a metre, on the path kept from before the stop.
    EXPECT_LT(agent->GetRemainingDistance(), remaining - 1.0f);

    agent->SetEnabled(false);
    const Vec3 off = Where(agent);
    // A switched-off agent refuses a destination.
    EXPECT_FALSE(agent->SetDestination(Vec3(-6.0f, 0.0f, 12.0f)));
    for (int i = 0; i < 30; ++i) engine.Step(FRAME);
    EXPECT_EQ(Where(agent), off);
    // Moved by hand while off (a villager laid on a bed), then walking again from there.
    agent->GetTransform().SetPosition(Vec3(10.0f, 0.0f, -12.0f));
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination(Vec3(10.0f, 0.0f, -6.0f)));
    // From z = -12 to z = -6 is 6 m. The path starts where the agent was set down, not where it
    // was switched off.
    EXPECT_NEAR(agent->GetRemainingDistance(), 6.0f, 0.2f);
}

TEST_F(NavAgentTest, WithoutAMeshAgentsWaitAndThenWalk) {
    NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, 12.0f));
    // False only says there is no path yet. The destination is kept, and no second call is made
    // below.
    EXPECT_FALSE(agent->SetDestination(Vec3(6.0f, 0.0f, 12.0f)));
    for (int i = 0; i < 10; ++i) engine.Step(FRAME);
    EXPECT_EQ(Where(agent), Vec3(-6.0f, 0.0f, 12.0f));
    // The distance also reads 0 with no path at all, so 0 alone does not mean that the agent has
    // arrived.
    EXPECT_EQ(agent->GetRemainingDistance(), 0.0f);
    ASSERT_TRUE(nav.Build(scene));
    for (int i = 0; i < 10; ++i) engine.Step(FRAME);
    EXPECT_GT(Where(agent).x, -6.0f) << "the destination waited for the mesh";
}

TEST_F(NavAgentTest, ABackgroundBuildIsAdoptedAtAFrameAndWaitingAgentsThenWalk) {
    nav.SetBuildsInBackground(true);
    NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, 12.0f));
    EXPECT_FALSE(agent->SetDestination(Vec3(6.0f, 0.0f, 12.0f)));
    // Tells an agent waiting for a mesh from one that has arrived; neither has a path.
    EXPECT_TRUE(agent->IsPathPending());
    nav.RequestBuild(scene);
    EXPECT_TRUE(nav.IsBuildPending());
    // Waits for the background work only. The finished mesh is taken over in the next step, so
    // until then neither the navigation system nor the agent shows any change.
    nav.WaitForPendingBuild();
    EXPECT_FALSE(nav.GetMesh().IsBuilt()) << "adopted on the main thread, at a frame";
    EXPECT_TRUE(agent->IsPathPending());
    engine.Step(FRAME);
    EXPECT_TRUE(nav.GetMesh().IsBuilt());
    EXPECT_FALSE(nav.IsBuildPending());
    EXPECT_FALSE(agent->IsPathPending());
    EXPECT_TRUE(agent->HasPath());
    for (int i = 0; i < 10; ++i) engine.Step(FRAME);
    EXPECT_GT(Where(agent).x, -6.0f) << "the destination waited for the mesh";
}

TEST_F(NavAgentTest, HeadlessRequestsBuildAtOnceAndABuildDropsABackgroundOneUnderWay) {
    // Background building has not been switched on yet, so the mesh is there when the call
    // returns.
    nav.RequestBuild(scene);
    EXPECT_TRUE(nav.GetMesh().IsBuilt()) << "headless, a request builds at once";
    EXPECT_FALSE(nav.IsBuildPending());

    nav.SetBuildsInBackground(true);
    nav.RequestBuild(scene);  // with the wall
    NavObstacle* wall = scene.FindObjectOfType<NavObstacle>();
    ASSERT_NE(wall, nullptr);
    // Inactive, the wall no longer counts for a build, so the two meshes can be told apart by the
    // length of a path across the origin.
    wall->GetGameObject().SetActive(false);
    ASSERT_TRUE(nav.Build(scene));  // without it
    EXPECT_FALSE(nav.IsBuildPending());
    // Gives the older build every chance to finish and be taken over by the step below, which must
    // not happen.
    nav.WaitForPendingBuild();
    engine.Step(FRAME);
    NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, 0.0f));
    ASSERT_TRUE(agent->SetDestination(Vec3(6.0f, 0.0f, 0.0f)));
    // Straight across is 12 m; with the wall it would be over 20 m.
    EXPECT_NEAR(agent->GetRemainingDistance(), 12.0f, 0.2f) << "the older build, with the wall, was dropped";
}

TEST_F(NavAgentTest, UnreachableGoalsAreClampedToTheNearestReachablePoint) {
    // A pen of four walls on the far side: its inside is cut off from the rest.
    for (auto [x, z, sx, sz] : {std::array{12.0f, 8.0f, 10.0f, 1.0f}, std::array{12.0f, 16.0f, 10.0f, 1.0f},
                                std::array{7.5f, 12.0f, 1.0f, 9.0f}, std::array{16.5f, 12.0f, 1.0f, 9.0f}}) {
        // The two long sides cover x from 7 to 17 at z = 8 and z = 16. The two short ones cover z
        // from 7.5 to 16.5 at x = 7.5 and x = 16.5. They overlap at the corners, so there is no
        // gap to slip through.
        GameObject* side = scene.CreateObject("pen");
        side->GetTransform().SetPosition(Vec3(x, 1.0f, z));
        side->AddComponent<NavObstacle>()->SetSize(Vec3(sx, 2.0f, sz));
    }
    ASSERT_TRUE(nav.Build(scene));
    struct Case {
        const char* name;
        Vec3 goal;
        float nearest;  // how close the reachable ground comes to the goal
    };
    // The bounds follow from the layout. The pen's outer faces are 4.5 to 5 m from its centre, the
    // ground ends at x = 20, 70 m short of 90, and the wall's sides are 1 m from the origin. Each
    // bound leaves some room for the distance the mesh keeps from edges and obstacles.
    for (const Case& c : {Case{"inside a closed pen", {12.0f, 0.0f, 12.0f}, 6.0f},
                          Case{"far off the ground", {90.0f, 0.0f, 0.0f}, 71.0f},
                          Case{"inside an obstacle", {0.0f, 0.0f, 0.0f}, 1.4f}}) {
        SCOPED_TRACE(c.name);
        NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, -12.0f));
        agent->SetDestination(c.goal);
        for (int i = 0; i < 900 && agent->HasPath(); ++i) engine.Step(FRAME);
        EXPECT_FALSE(agent->HasPath());
        EXPECT_EQ(agent->GetRemainingDistance(), 0.0f);
        const Vec3 p = Where(agent);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
        // The agent has to go as near as it can, not just stop: its start is more than 12 m from
        // each goal.
        EXPECT_LT(Flat(p, c.goal), c.nearest + 0.5f);
        scene.Destroy(&agent->GetGameObject());
    }
}

TEST_F(NavAgentTest, GroundFromAMeshFilterWoundEitherWay) {
    // Without the fixture's ground, the mesh made below is the only thing to walk on.
    scene.Destroy(scene.Find("ground"));
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
        // Both lists cover the same square with the same two triangles; swapping two corners, 0,
        // 1, 2 into 0, 2, 1, turns each one over. Ground must count as walkable whichever way it
        // faces.
        mesh->triangles =
            flipped ? std::vector<int32_t>{0, 2, 1, 0, 3, 2} : std::vector<int32_t>{0, 1, 2, 0, 2, 3};
        GameObject* ground = scene.CreateObject("mesh ground");
        ground->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        // No size is set here: the ground's shape comes from the mesh filter beside it.
        ground->AddComponent<NavWalkable>();
        EXPECT_TRUE(nav.Build(scene));
        EXPECT_GT(nav.GetMesh().PolygonCount(), 0);
        scene.Destroy(ground);
        engine.Step(FRAME);
    }
    // The wall is still in the scene, but an obstacle alone is no ground, so the build reports
    // failure.
    EXPECT_FALSE(nav.Build(scene)) << "nothing walkable left";
}

TEST_F(NavAgentTest, AnAgentFollowsItsCorridorAndPlansOnlyForANewDestination) {
    ASSERT_TRUE(nav.Build(scene));
    NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, 0.0f), 0.3f);
    ASSERT_TRUE(agent->SetDestination(Vec3(6.0f, 0.0f, 0.0f)));
    EXPECT_EQ(Plans(), 1u);
    const float length = agent->GetRemainingDistance();
    // The frame count is turned back into metres below: frames / 60 times the speed must match the
    // planned length less the 0.3 m stopping distance. A detour or a pause at a corner would make
    // it longer.
    const int frames = WalkOut(agent);
    EXPECT_FALSE(agent->HasPath()) << "arrived";
    // The extra centimetre over the stopping distance allows for rounding.
    EXPECT_LE(Flat(Where(agent), Vec3(6.0f, 0.0f, 0.0f)), 0.31f);
    EXPECT_EQ(Plans(), 1u) << "round the wall on the one plan";
    // At its speed all the way: the corridor's corners are the plan's.
    EXPECT_NEAR(static_cast<float>(frames) * FRAME * agent->GetSpeed(), length - 0.3f, 0.1f);
    for (int i = 0; i < 60; ++i) engine.Step(FRAME);
    EXPECT_EQ(Plans(), 1u) << "standing at the goal plans nothing";

    // Set down on its goal once it has arrived (a villager put on its walk point): one plan, which
    // finds it there, and no more while it stands.
    agent->GetTransform().SetPosition(Vec3(6.0f, 0.0f, 0.0f));
    for (int i = 0; i < 60; ++i) engine.Step(FRAME);
    EXPECT_EQ(Plans(), 2u);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(Where(agent), Vec3(6.0f, 0.0f, 0.0f));

    ASSERT_TRUE(agent->SetDestination(Vec3(6.0f, 0.0f, 12.0f)));
    EXPECT_EQ(Plans(), 3u) << "a new destination";
    WalkOut(agent);
    EXPECT_LE(Flat(Where(agent), Vec3(6.0f, 0.0f, 12.0f)), 0.31f);
    EXPECT_EQ(Plans(), 3u);
}

TEST_F(NavAgentTest, APushTheCorridorFollowsKeepsThePlanAndOneItCannotPlansAgain) {
    ASSERT_TRUE(nav.Build(scene));
    struct Case {
        const char* name;
        int frames;  // walked before the push
        Vec3 push;   // added to where the agent stands then
        // Whether the push costs a second plan. From (-3.8, -5.7), for example, adding (7, 5)
        // lands at (3.2, -0.7), beyond the wall, where the old corridor is no help. At z = -8.4 a
        // push of 0.3 ends 0.1 m from the wall's face, closer than the mesh reaches.
        bool plans;
    };
    // From (-6, 0, -3) the agent rounds the wall's south end: a second in it is at about
    // (-3.8, 0, -5.7), and at 135 frames it walks along the wall, 0.4 m off it at z = -8.4.
    const Case cases[] = {
        {"a nudge sideways", 60, {0.0f, 0.0f, 0.3f}, false},
        {"a nudge back", 60, {-0.4f, 0.0f, -0.2f}, false},
        {"a nudge ahead", 60, {0.5f, 0.0f, -0.6f}, false},
        {"a nudge off the mesh towards the wall", 135, {0.0f, 0.0f, 0.3f}, true},
        {"across the wall", 60, {7.0f, 0.0f, 5.0f}, true},
        {"far over open ground", 60, {-6.0f, 0.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the count start at 0 for each case, so that 1 is the first plan and 2 means the
        // push caused another.
        nav.ResetStats();
        NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, -3.0f));
        const Vec3 goal(6.0f, 0.0f, -3.0f);
        ASSERT_TRUE(agent->SetDestination(goal));
        for (int i = 0; i < c.frames; ++i) engine.Step(FRAME);
        const Vec3 pushed = Where(agent) + c.push;
        agent->GetTransform().SetPosition(pushed);
        engine.Step(FRAME);
        EXPECT_EQ(Plans(), c.plans ? 2u : 1u);
        // One frame of walking is far less than half a metre, so a larger gap would mean that the
        // agent was pulled back to its old path.
        EXPECT_LT(Flat(Where(agent), pushed), 0.5f) << "walks on from where it was pushed";
        // Whichever way, it gets there, and never through the wall.
        for (int frames = 0; frames < 900 && agent->HasPath(); ++frames) {
            engine.Step(FRAME);
            const Vec3 p = Where(agent);
            // Stops at the first bad frame instead of reporting every frame spent inside the wall.
            ASSERT_FALSE(std::abs(p.x) < 1.0f && std::abs(p.z) < 8.0f)
                << "inside the wall at " << p.x << ", " << p.z;
        }
        EXPECT_FALSE(agent->HasPath());
        // The stopping distance is 0 here, so the agent must end on the goal itself.
        EXPECT_LT(Flat(Where(agent), goal), 0.01f);
        scene.Destroy(&agent->GetGameObject());
        engine.Step(FRAME);
    }
}

TEST(NavAgentLongPathTest, AWindingPathOfManyCornersIsWalkedToItsEnd) {
    // The fixture has a helper like this, but its ground and wall at the origin would lie in the
    // lane, so this test stands alone.
    auto Flat = [](const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); };
    // A 20 m wide lane with 40 walls across it, their gaps at alternate ends: some 80 corners.
    Engine engine;
    NavSystem& nav = engine.AddSystem<NavSystem>();
    Scene& scene = engine.GetScene();
    constexpr int WALLS = 40;
    constexpr float STEP = 4.0f;
    // 41 * 4 = 164 m, which leaves 4 m of free lane before the first wall and after the last.
    constexpr float LENGTH = (WALLS + 1) * STEP;
    GameObject* ground = scene.CreateObject("lane");
    ground->GetTransform().SetPosition(Vec3(0.0f, 0.0f, LENGTH * 0.5f));
    ground->AddComponent<NavWalkable>()->SetSize(Vec2(20.0f, LENGTH));
    for (int i = 0; i < WALLS; ++i) {
        GameObject* wall = scene.CreateObject("wall");
        // Each wall is 14 m wide in the 20 m lane. Shifted to -3 it covers x from -10 to 4 and
        // leaves a gap from 4 to 10; shifted to 3 it leaves one from -10 to -4.
        wall->GetTransform().SetPosition(Vec3(i % 2 ? 3.0f : -3.0f, 1.0f, STEP * static_cast<float>(i + 1)));
        wall->AddComponent<NavObstacle>()->SetSize(Vec3(14.0f, 2.0f, 0.5f));
    }
    ASSERT_TRUE(nav.Build(scene));
    GameObject* walker = scene.CreateObject("walker");
    walker->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 1.0f));
    auto* agent = walker->AddComponent<NavAgent>();
    agent->SetSpeed(20.0f);
    agent->SetStoppingDistance(0.5f);
    const Vec3 goal(0.0f, 0.0f, LENGTH - 1.0f);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_FALSE(agent->IsPathPartial());
    // Each wall is passed at its far end from the last one's gap.
    EXPECT_GT(agent->GetRemainingDistance(), WALLS * 8.0f);
    float last = agent->GetRemainingDistance();
    int frames = 0;
    // 3000 frames at 20 m/s allow 1000 m, enough for the whole winding way.
    for (; frames < 3000 && agent->HasPath(); ++frames) {
        engine.Step(FRAME);
        const Vec3 p = walker->GetTransform().GetPosition();
        // No path can be shorter than the straight line, so a smaller value would mean that
        // corners were left out of the sum. Once the path is done the distance drops to 0,
        // although the agent stands up to 0.5 m from the goal, hence the other bound.
        ASSERT_GE(agent->GetRemainingDistance(), agent->HasPath() ? Flat(p, goal) - 0.01f : 0.0f)
            << "at " << p.x << ", " << p.z;
        EXPECT_LE(agent->GetRemainingDistance(), last + 1e-3f);
        last = agent->GetRemainingDistance();
    }
    EXPECT_FALSE(agent->HasPath());
    // This distance includes height, so the walker must also end at ground level.
    EXPECT_LE(glm::distance(walker->GetTransform().GetPosition(), goal), 0.51f)
        << "after " << frames << " frames";
}

TEST_F(NavAgentTest, AgentsRaiseTriggerContactsAsTheyWalk) {
    nav.Build(scene);
    NavAgent* agent = MakeAgent(Vec3(-6.0f, 0.0f, 12.0f));
    // Kinematic, so that the agent moves the body and physics only reports what it touches.
    agent->GetGameObject().AddComponent<RigidBody>()->SetKinematic(true);
    agent->GetGameObject().AddComponent<SphereCollider>();
    auto* counter = agent->GetGameObject().AddComponent<Counter>();
    GameObject* walkPoint = scene.CreateObject("walk point");
    walkPoint->GetTransform().SetPosition(Vec3(6.0f, 0.0f, 12.0f));
    // The trigger is on the walk point while the counter is on the villager, so the contact must
    // be reported to the side that is not the trigger too.
    walkPoint->AddComponent<BoxCollider>()->SetTrigger(true);
    agent->SetDestination(walkPoint->GetTransform().GetPosition());
    for (int i = 0; i < 300; ++i) engine.Step(FRAME);
    // The villager ends up standing inside the box, and that still counts as a single entry.
    EXPECT_EQ(counter->enters, 1);
}

}  // namespace
