/*
 * Builds objects from JSON templates and checks that their animation parts arrive ready to use.
 * The path runs from a template through the component registry to an animator, which fetches its
 * controller from a shared library. The content root and both caches are global state, so the
 * fixture switches them around each test.
 */
#include "AnimatorFixture.h"

#include "engine/anim/BlendShapes.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/setup/EngineComponents.h"

#include <string>

using namespace engine;

namespace {

class AnimatorContentTest : public anim_test::AnimatorFixture {
protected:
    // The caches are cleared after the root is switched; otherwise a template or controller loaded
    // under the other root could be served for the same relative path. TearDown repeats this in
    // the other direction for later tests.
    void SetUp() override {
        AnimatorFixture::SetUp();
        RegisterEngineComponents(ComponentRegistry::Instance());
        SetContentRoot(SNOWHOLD_TEST_DIR "/engine_anim");
        Template::ClearCache();
        ControllerLibrary::Clear();
    }
    void TearDown() override {
        SetContentRoot(SNOWHOLD_CONTENT_DIR);
        Template::ClearCache();
        ControllerLibrary::Clear();
        AnimatorFixture::TearDown();
    }
};

TEST_F(AnimatorContentTest, TemplateNamesItsControllerAndBlendShapes) {
    GameObject* worker = Instantiate(*Template::Load("templates/Worker.json"));
    auto* loaded = worker->GetComponent<Animator>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ControllerPath(), "controllers/woodworker.json");
    EXPECT_EQ(loaded->CurrentStateName(), "Idle");
    loaded->SetBool("isWorkerWoodCutting", true);
    engine.Step(1 / 60.f);
    EXPECT_EQ(loaded->CurrentStateName(), "Chop") << "a loaded animator joins the frame loop";

    // A copy of the live object names the same controller and starts it afresh.
    auto* copy = Instantiate(*loaded);
    // The original is in Chop by now. The copy shares its controller object but not its playback
    // state, so it stands in Idle.
    EXPECT_EQ(copy->ControllerPath(), "controllers/woodworker.json");
    EXPECT_EQ(copy->GetController(), loaded->GetController());
    EXPECT_EQ(copy->CurrentStateName(), "Idle");

    auto* shapes = worker->GetComponent<BlendShapes>();
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->GetBlendShapeIndex("Grow"), 0);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(0), 25.0f);
}

TEST_F(AnimatorContentTest, BrokenControllerStopsTheLoadNamingTheFile) {
    try {
        Instantiate(*Template::Load("templates/BrokenWorker.json"));
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // and fails the test as well.
        FAIL() << "the broken controller loaded";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("content/controllers/broken.json"), std::string::npos) << what;
        EXPECT_NE(what.find("\"Chop\""), std::string::npos) << what;
    }
}

}  // namespace
