#include "TestComponents.h"

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateRef.h"
#include "engine/content/TemplateStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace contenttest;

namespace {

// Notes its object's wake-up, start and updates, in the order they come.
std::vector<std::string> g_calls;

class Waker final : public Behaviour {
    ENGINE_COMPONENT(Waker)
public:
    void Awake() override { g_calls.push_back("awake " + GetGameObject().GetName()); }
    void Start() override { g_calls.push_back("start " + GetGameObject().GetName()); }
    void Update() override { g_calls.push_back("update " + GetGameObject().GetName()); }
};

class TemplateStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        ComponentRegistry::Instance().Register<Waker>();
        SetContentRoot(SNOWHOLD_TEST_DIR "/engine_content/data");
        Template::ClearCache();
        g_calls.clear();
    }
    void TearDown() override { Template::ClearCache(); }

    static GameObject* Made(const std::string& name, Scene& scene) {
        GameObject* object = scene.CreateObject(name);
        object->AddComponent<Waker>();
        return object;
    }

    Engine engine;
    Scene& scene = engine.GetScene();
    const TemplateRef staged{"templates/Staged.json"};
};

// The copy built ahead sleeps until a build takes it; then it is that build's result: in the
// live scene, its references on its own objects, woken once, and called after what was there.
TEST_F(TemplateStageTest, AStagedCopyWakesWhenABuildTakesItAndRunsAfterWhatWasThere) {
    TemplateStage stage;
    Made("First", scene);
    Made("Second", scene);
    ASSERT_TRUE(stage.Stage(staged));
    EXPECT_FALSE(stage.Stage(staged)) << "a template is built ahead once";
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake First", "awake Second"}));
    EXPECT_EQ(scene.Find("Staged"), nullptr);
    const GameObject* later = scene.CreateObject("Later");

    GameObject* root = Instantiate(staged);
    ASSERT_NE(root, nullptr);
    EXPECT_LT(root->GetInstanceID(), later->GetInstanceID()) << "not the copy made ahead";
    EXPECT_EQ(&root->GetScene(), &scene);
    EXPECT_EQ(scene.Find("Staged"), root);
    GameObject* tip = scene.Find("Staged/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(&tip->GetScene(), &scene);
    const Probe* probe = root->GetComponent<Probe>();
    EXPECT_EQ(probe->awakeCount, 1);
    EXPECT_EQ(probe->awakeTarget, tip);
    EXPECT_EQ(probe->awakeMarker, tip->GetComponent<Marker>());
    EXPECT_EQ(tip->GetComponent<Marker>()->m_id, 3);

    g_calls.clear();
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"start First", "start Second", "start Staged", "start Tip",
                                        "update First", "update Second", "update Staged", "update Tip"}));

    // The copy is taken once: the next build is a build of its own.
    GameObject* again = Instantiate(staged);
    EXPECT_GT(again->GetInstanceID(), later->GetInstanceID());
    EXPECT_EQ(again->GetComponent<Probe>()->awakeTarget,
              &again->GetTransform().Children().front()->GetGameObject());
}

// Taken under a parent, the copy takes its place there, and under a switched-off parent it
// sleeps until the parent is switched on, as a copy built there would.
TEST_F(TemplateStageTest, ATakenCopyUnderASwitchedOffParentWakesWithIt) {
    TemplateStage stage;
    ASSERT_TRUE(stage.Stage(staged));
    GameObject* parent = scene.CreateObject("Village");
    parent->GetTransform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    parent->SetActive(false);
    GameObject* root = Instantiate(staged, &parent->GetTransform());
    EXPECT_LT(root->GetInstanceID(), parent->GetInstanceID()) << "not the copy made ahead";
    EXPECT_EQ(scene.Find("Village/Staged"), root);
    EXPECT_EQ(root->GetTransform().GetPosition(), Vec3(5.0f, 0.0f, 0.0f));
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake Staged", "awake Tip"}));
    EXPECT_EQ(root->GetComponent<Probe>()->awakeCount, 1);
}

// A template that cannot be built ahead leaves its error to its real build; copies nobody took
// go with their stage without waking; with no stage, builds build.
TEST_F(TemplateStageTest, UntakenCopiesNeverWakeAndWithoutAStageBuildsBuild) {
    {
        TemplateStage stage;
        ASSERT_TRUE(stage.Stage(staged));
        EXPECT_TRUE(stage.Stage(TemplateRef("templates/BadMarker.json")));
        EXPECT_THROW(Instantiate(TemplateRef("templates/BadMarker.json")), ContentError);
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(TemplateStage::Current(), nullptr);
    GameObject* root = Instantiate(staged);
    EXPECT_EQ(root->GetComponent<Probe>()->awakeTarget, scene.Find("Staged/Tip"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"awake Staged", "awake Tip"}));
}

}  // namespace
