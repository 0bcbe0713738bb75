/*
 * Checks how the main camera picks a virtual camera, blends from one to another, follows targets
 * and maps world points to the screen. The active camera with the highest priority wins, and Step
 * moves the main camera towards its pose. Many tests run one step to let camera A cut in, change
 * the priorities and then step through the blend, which takes 2 s unless a test sets another time.
 * HighestPriority and ComputePose answer at once, without a step.
 */
#include "engine/Engine.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/MainCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A main camera and two fixed building cameras, A at (0, 10, 0) and B at (20, 10, 0).
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.AddSystem<CameraSystem>();
        main = engine.GetScene().CreateObject("Main Camera")->AddComponent<MainCamera>();
        // A starts at priority 10 and B at 0, so A is the live camera until a test changes that.
        a = AddCamera("CamA", {0, 10, 0}, 10);
        b = AddCamera("CamB", {20, 10, 0}, 0);
    }

    VirtualCamera* AddCamera(const std::string& name, const Vec3& position, int priority) {
        GameObject* go = engine.GetScene().CreateObject(name);
        go->GetTransform().SetPosition(position);
        auto* camera = go->AddComponent<VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }

    void StepFor(float seconds) {
        // Rounds to whole frames: 0.25 s gives 15.5, which is cut to 15.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step(1 / 60.f);
    }

    Engine engine;
    MainCamera* main = nullptr;
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(CameraTest, RaisedCameraIsShownAndLoweredOneIsNot) {
    engine.Step(1 / 60.f);
    EXPECT_EQ(main->GetLiveCamera(), a);
    ExpectNear(main->GetPosition(), {0, 10, 0}, "the first camera cuts in");

    a->SetPriority(0);
    b->SetPriority(10);
    engine.Step(1 / 60.f);
    // B counts as live from the first step after the change, although the picture reaches it only
    // when the blend is over.
    EXPECT_EQ(main->GetLiveCamera(), b);
    StepFor(2.0f);
    ExpectNear(main->GetPosition(), {20, 10, 0}, "after the blend");

    b->SetPriority(0);
    a->SetPriority(10);
    engine.Step(1 / 60.f);
    EXPECT_EQ(main->GetLiveCamera(), a);
}

TEST_F(CameraTest, TiesGoToTheCameraRaisedLast) {
    // B rises to the 10 that A already has and wins as the later one. A then has to go down to 0
    // and back to 10, because only a change of value counts as a raise.
    b->SetPriority(10);
    EXPECT_EQ(engine.GetSystem<CameraSystem>()->HighestPriority(), b);
    a->SetPriority(0);
    a->SetPriority(10);
    EXPECT_EQ(engine.GetSystem<CameraSystem>()->HighestPriority(), a);
    // Enabling counts as being raised.
    b->SetEnabled(false);
    EXPECT_EQ(engine.GetSystem<CameraSystem>()->HighestPriority(), a);
    b->SetEnabled(true);
    EXPECT_EQ(engine.GetSystem<CameraSystem>()->HighestPriority(), b);
    // Setting the value a camera already has is no raise.
    a->SetPriority(10);
    EXPECT_EQ(engine.GetSystem<CameraSystem>()->HighestPriority(), b);
}

TEST_F(CameraTest, SwitchedOffOrDestroyedCamerasAreSkipped) {
    engine.Step(1 / 60.f);
    a->GetGameObject().SetActive(false);
    EXPECT_EQ(engine.GetSystem<CameraSystem>()->HighestPriority(), b);
    // A is made active again before it is destroyed, so the switch to B below comes from the
    // destruction alone.
    a->GetGameObject().SetActive(true);
    engine.GetScene().Destroy(&a->GetGameObject());
    engine.Step(1 / 60.f);
    EXPECT_EQ(main->GetLiveCamera(), b);
    engine.GetScene().Destroy(&b->GetGameObject());
    engine.Step(1 / 60.f);
    EXPECT_EQ(main->GetLiveCamera(), nullptr);
    EXPECT_TRUE(std::isfinite(main->GetPosition().x)) << "the last picture is held";
}

TEST_F(CameraTest, BlendEasesInAndOutAndReachesTheNewPoseAfterTheBlendTime) {
    b->GetTransform().SetEulerAngles({0, 90, 0});
    engine.Step(1 / 60.f);
    a->SetPriority(0);
    b->SetPriority(10);
    StepFor(0.5f);
    const float quarter = main->GetPosition().x;
    // A quarter of the 2 s blend has passed. Linear motion over 20 units would be at 5, so a
    // smaller value shows the slow start, while more than 0.5 shows that the camera has moved.
    EXPECT_GT(quarter, 0.5f);
    EXPECT_LT(quarter, 5.0f) << "ease in: slower than linear at first";
    StepFor(0.5f);
    EXPECT_NEAR(main->GetPosition().x, 10.0f, 1e-3f) << "halfway at half the blend time";
    EXPECT_TRUE(main->IsBlending());
    StepFor(1.0f);
    EXPECT_FALSE(main->IsBlending());
    ExpectNear(main->GetPosition(), {20, 10, 0}, "blend done");
    // For unit quaternions a dot product of 1 means the same rotation, stored with the same sign.
    EXPECT_NEAR(glm::dot(main->GetRotation(), b->GetTransform().GetRotation()), 1.0f, 1e-4f);
}

TEST_F(CameraTest, BlendFollowsAMovingTargetCameraAndHonoursBlendTime) {
    main->SetBlendTime(0.5f);
    engine.Step(1 / 60.f);
    a->SetPriority(0);
    b->SetPriority(10);
    StepFor(0.25f);
    // B moves halfway through the 0.5 s blend. A blend towards the pose taken at its start would
    // end at x = 20, so the target pose has to be read again as the blend runs.
    b->GetTransform().SetPosition({40, 10, 0});
    StepFor(0.25f);
    ExpectNear(main->GetPosition(), {40, 10, 0}, "the blend ends on where the camera is now");

    main->SetBlendTime(0.0f);
    b->SetPriority(0);
    a->SetPriority(10);
    engine.Step(1 / 60.f);
    ExpectNear(main->GetPosition(), {0, 10, 0}, "a blend time of 0 cuts");
}

TEST_F(CameraTest, InterruptedBlendStartsFromWhatWasShown) {
    engine.Step(1 / 60.f);
    a->SetPriority(0);
    b->SetPriority(10);
    StepFor(1.0f);
    const Vec3 shown = main->GetPosition();
    b->SetPriority(0);
    a->SetPriority(10);
    engine.Step(1 / 60.f);
    // The picture is at about x = 10 when the blend turns back. Starting again from B's own place
    // would jump to about 20.
    EXPECT_NEAR(main->GetPosition().x, shown.x, 0.1f) << "no jump when the blend turns back";
    StepFor(2.0f);
    ExpectNear(main->GetPosition(), {0, 10, 0}, "back on A");
}

TEST_F(CameraTest, FollowKeepsTheOffsetAndLookAtAimsAtTheTarget) {
    GameObject* player = engine.GetScene().CreateObject("Player");
    player->GetTransform().SetPosition({5, 0, 5});
    player->GetTransform().SetEulerAngles({0, 90, 0});
    a->SetFollow(player);
    a->SetLookAt(player);
    a->SetFollowOffset({0, 10, -8});

    CameraPose pose = a->ComputePose();
    // (5, 0, 5) plus (0, 10, -8) gives (5, 10, -3); the player's turn of 90 degrees plays no part
    // in this mode.
    ExpectNear(pose.position, {5, 10, -3}, "world offset");
    const Vec3 toPlayer = glm::normalize(Vec3(5, 0, 5) - pose.position);
    ExpectNear(pose.rotation * VEC3_FORWARD, toPlayer, "looks at the player");

    a->SetOffsetInTargetFrame(true);
    pose = a->ComputePose();
    // Turned 90 degrees about y, the player's back (-z) points along -x.
    ExpectNear(pose.position, {-3, 10, 5}, "offset in the player's frame");

    engine.Step(1 / 60.f);
    ExpectNear(main->GetPosition(), {-3, 10, 5}, "the main camera shows it");
    player->GetTransform().SetPosition({6, 0, 5});
    engine.Step(1 / 60.f);
    ExpectNear(main->GetPosition(), {-2, 10, 5}, "and follows the player");

    engine.GetScene().Destroy(player);
    pose = a->ComputePose();
    // This is still the place given in SetUp: following changes the computed pose and leaves the
    // camera's own transform alone. The loss of the target takes effect without a step.
    ExpectNear(pose.position, {0, 10, 0}, "without a target the camera stands where it is");
}

TEST_F(CameraTest, WorldToScreenUsesThePortraitReferenceByDefault) {
    engine.Step(1 / 60.f);  // main camera at (0, 10, 0) looking along +z
    EXPECT_FLOAT_EQ(main->GetAspect(), 1080.0f / 1920.0f);
    const Vec3 centre = main->WorldToScreenPoint({0, 10, 10});
    // x and y are pixels, here half of 1080 and half of 1920, and z is the depth along the view.
    ExpectNear(centre, {540, 960, 10}, "straight ahead is the centre");
    const Vec3 upRight = main->WorldToScreenPoint({1, 11, 10});
    EXPECT_GT(upRight.x, 540.0f);
    EXPECT_GT(upRight.y, 960.0f) << "y grows up the screen";
    EXPECT_LT(main->WorldToScreenPoint({0, 10, -10}).z, 0.0f) << "behind the camera";

    // The top edge of the view is at half the field of view.
    const float halfHeight = 10.0f * std::tan(glm::radians(main->GetFieldOfView() * 0.5f));
    EXPECT_NEAR(main->WorldToScreenPoint({0, 10 + halfHeight, 10}).y, 1920.0f, 0.5f);

    main->SetScreenSize(1920, 1080);
    EXPECT_NEAR(main->WorldToScreenPoint({0, 10, 10}).x, 960.0f, 1e-3f);
    main->SetScreenSize(0, 0);
    EXPECT_EQ(main->GetScreenWidth(), 1920) << "a zero size is ignored";
    // The point is the camera's own position, where the depth is 0 and a plain perspective divide
    // has no finite result.
    EXPECT_NEAR(main->WorldToScreenPoint({0, 10, 0}).z, 0.0f, 1e-4f) << "the camera's own plane stays finite";
}

TEST_F(CameraTest, FieldOfViewBlendsWithTheCameras) {
    a->SetFieldOfView(40.0f);
    b->SetFieldOfView(60.0f);
    engine.Step(1 / 60.f);
    EXPECT_FLOAT_EQ(main->GetFieldOfView(), 40.0f);
    a->SetPriority(0);
    b->SetPriority(10);
    StepFor(1.0f);
    // After 1 s of the 2 s blend the easing is at its midpoint, and halfway from 40 to 60 is 50.
    EXPECT_NEAR(main->GetFieldOfView(), 50.0f, 0.01f);
}

}  // namespace
