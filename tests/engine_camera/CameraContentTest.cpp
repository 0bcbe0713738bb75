/*
 * Builds a camera rig from a template file and checks that the loaded components work together
 * once the engine runs. Component types are registered, the content root is pointed at the test
 * folder and the template cache is emptied before the load. The usual root is set and the cache
 * emptied again at the end, so that later tests do not see the test templates.
 */
#include "engine/Engine.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/MainCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/setup/EngineComponents.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(CameraContentTest, RigFromContentFollowsItsPlayer) {
    RegisterEngineComponents(ComponentRegistry::Instance());
    SetContentRoot(SNOWHOLD_TEST_DIR "/engine_camera");
    Template::ClearCache();
    {
        // The inner block destroys the engine, and its scene with it, before the template cache is
        // cleared.
        Engine engine;
        engine.AddSystem<CameraSystem>();
        GameObject* rig = Instantiate(*Template::Load("templates/Rig.json"));
        Transform* mainObject = rig->GetTransform().Find("Main Camera");
        Transform* followObject = rig->GetTransform().Find("FollowCam");
        ASSERT_TRUE(mainObject && followObject);
        auto* main = mainObject->GetGameObject().GetComponent<MainCamera>();
        auto* follow = followObject->GetGameObject().GetComponent<VirtualCamera>();
        ASSERT_TRUE(main && follow);
        EXPECT_FLOAT_EQ(main->GetBlendTime(), 1.0f);
        EXPECT_FLOAT_EQ(main->GetFieldOfView(), 50.0f) << "before any camera is live";
        const GameObject* target = follow->GetFollow();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->GetName(), "Player");

        engine.Step(1 / 60.f);
        EXPECT_EQ(engine.GetSystem<CameraSystem>()->GetMainCamera(), main);
        const Vec3 p = main->GetPosition();
        EXPECT_NEAR(p.x, 3.0f, 1e-4f);
        EXPECT_NEAR(p.y, 8.0f, 1e-4f);
        EXPECT_NEAR(p.z, -6.0f, 1e-4f);
        // The main camera's own value of 50 gives way to 45 once the follow camera is live.
        EXPECT_FLOAT_EQ(main->GetFieldOfView(), 45.0f);
    }
    SetContentRoot(SNOWHOLD_CONTENT_DIR);
    Template::ClearCache();
}

}  // namespace
