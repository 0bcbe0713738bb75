/*
 * Exercises the scene-wide managers and static helpers against a real engine: vibration, sound,
 * cameras, save defaults, screenshots and canvas fades. A manager registers itself on waking and
 * is then found through Instance(), so tests that make several in turn must destroy the old one
 * first. Timed behaviour is driven by stepping the engine at 60 frames a second, and effects are
 * read from camera priorities, preferences, hooks or recorded haptics.
 */
#include "CoreTestFolder.h"

#include "engine/Engine.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/platform/AudioListener.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Haptics.h"
#include "engine/setup/EngineComponents.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/UiGroup.h"
#include "game/GameComponents.h"
#include "game/core/CameraManager.h"
#include "game/core/CommonTypes.h"
#include "game/core/EventService.h"
#include "game/core/Events.h"
#include "game/core/GameUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScript.h"
#include "game/core/VibrationManager.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace TRUV;

namespace {

// The member called engine hides the namespace of that name inside the fixture and its tests,
// hence the leading :: on engine types.
class ManagerTest : public CoreFolderTest {
protected:
    void SetUp() override {
        CoreFolderTest::SetUp();
        engine = std::make_unique<::engine::Engine>();
        ::engine::InstallEngineSystems(*engine);
    }
    void TearDown() override {
        // Objects in the scene go first, while what the base class set up still exists.
        engine.reset();
        CoreFolderTest::TearDown();
    }
    ::engine::Scene& Scene() { return engine->GetScene(); }
    ::engine::VirtualCamera* Camera(const char* name, int priority) {
        // The scene keeps the camera; callers just borrow the pointer.
        auto* camera = Scene().CreateObject(name)->AddComponent<::engine::VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose a frame: 1.9 seconds gives 114 frames.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine->Step(1.0f / 60.0f);
    }
    std::unique_ptr<::engine::Engine> engine;
};

}  // namespace

TEST_F(ManagerTest, ASecondManagerDestroysItsOwnObjectAndTheFirstStaysRegistered) {
    auto* first = Scene().CreateObject("A")->AddComponent<VibrationManager>();
    auto* secondObject = Scene().CreateObject("B");
    secondObject->AddComponent<VibrationManager>();
    // Adding the component wakes it at once, so the object is already dead here without a frame
    // having run.
    EXPECT_FALSE(secondObject->IsAlive());
    EXPECT_EQ(VibrationManager::Instance(), first);
}

TEST_F(ManagerTest, AskingForAnAbsentManagerCreatesAnObjectNamedAfterTheClass) {
    VibrationManager* made = VibrationManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().GetName(), "VibrationManager");
    EXPECT_EQ(VibrationManager::Instance(), made);
    // Instance() must notice that its registered manager was destroyed and make a new one, instead
    // of handing out the dead one.
    Scene().Destroy(&made->GetGameObject());
    VibrationManager* again = VibrationManager::Instance();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
}

TEST_F(ManagerTest, HapticsPlayOnlyLightAndMediumWhileSwitchedOn) {
    ::engine::Haptics::Clear();
    VibrationManager* haptics = VibrationManager::Instance();
    // Walks the kinds 0 to 6; the two listed below produce an impact and the others pass silently.
    for (int kind = 0; kind <= 6; ++kind) haptics->PlayHaptic(static_cast<EHapticType>(kind));
    EXPECT_EQ(
        ::engine::Haptics::Played(),
        (std::vector<::engine::HapticImpact>{::engine::HapticImpact::LIGHT, ::engine::HapticImpact::MEDIUM}));
    haptics->ChangeHapticState(false);
    haptics->PlayHaptic(EHapticType::LIGHT_IMPACT);
    // Still the two impacts from before: switched off, even a light one adds nothing.
    EXPECT_EQ(::engine::Haptics::Played().size(), 2u);
}

TEST_F(ManagerTest, SoundSwitchFollowsTheStoredPreference) {
    struct Case {
        int stored;  // -1: absent
        float volume;
        int after;
    };
    // The stored value is inverted: 0 means sound on, 1 means off. An absent key counts as on and
    // is written back as 0.
    for (const Case& c : {Case{-1, 1.0f, 0}, Case{0, 1.0f, 0}, Case{1, 0.0f, 1}}) {
        ::engine::Preferences::DeleteKey(CommonTypes::SOUND_STATE_KEY);
        if (c.stored >= 0) ::engine::Preferences::SetInt(CommonTypes::SOUND_STATE_KEY, c.stored);
        ::engine::AudioListener::SetVolume(0.5f);
        auto* object = Scene().CreateObject("Sound" + std::to_string(c.stored));
        auto* sound = object->AddComponent<SoundManager>();
        // The volume was set to 0.5 beforehand, a value no case expects, so a match shows that the
        // manager set it on waking.
        EXPECT_EQ(::engine::AudioListener::GetVolume(), c.volume) << c.stored;
        EXPECT_TRUE(::engine::Preferences::HasKey(CommonTypes::SOUND_STATE_KEY));
        // The fallback -9 matches no expected value, so a key that was not written would show up.
        EXPECT_EQ(::engine::Preferences::GetInt(CommonTypes::SOUND_STATE_KEY, -9), c.after) << c.stored;
        EXPECT_EQ(sound->GetState(), c.stored != 1);
        // An unknown sound name must be tolerated; the test would fail if this threw.
        sound->Play("no such sound");
        // The old manager must be gone before the next case, or the new one would count as a
        // second and destroy its own object.
        Scene().Destroy(object);
        engine->Step(1.0f / 60.0f);
    }
}

TEST_F(ManagerTest, CameraSwitchesTouchOnlyTheCamerasNamed) {
    auto* main = Camera("Main", 10);
    auto* building = Camera("D", 10);
    auto* other = Camera("C", 0);
    auto* manager = Scene().CreateObject("Cameras")->AddComponent<CameraManager>();
    manager->SetCameras(main, nullptr);
    ASSERT_EQ(manager->GetVirtualCamera(), main);

    manager->Initialize();
    // The event names just the camera to raise. The manager lowers its main camera to 0 and raises
    // the named one to 10; the building camera keeps its 10.
    EventService::Dispatch(ChangeCameraEvent(other));
    EXPECT_EQ(main->GetPriority(), 0);
    EXPECT_EQ(other->GetPriority(), 10);
    EXPECT_EQ(building->GetPriority(), 10) << "only the main camera is lowered";

    // The first camera is raised and the second lowered.
    manager->ChangeCamera(main, other);
    EXPECT_EQ(other->GetPriority(), 0);
    EXPECT_EQ(main->GetPriority(), 10);
    // With one camera in both roles the result must be 10, so the raise has to take effect after
    // the lowering.
    manager->ChangeCamera(building, building);
    EXPECT_EQ(building->GetPriority(), 10);

    Scene().Destroy(&manager->GetGameObject());
    engine->Step(1.0f / 60.0f);
    // Priority 3 is a value a switch does not write, so a handler still subscribed would be seen
    // turning it into 10.
    other->SetPriority(3);
    main->SetPriority(10);
    EventService::Dispatch(ChangeCameraEvent(other));
    EXPECT_EQ(other->GetPriority(), 3) << "a destroyed manager has unsubscribed";
}

TEST_F(ManagerTest, TourShowsEachCameraForTwoSecondsThenReturns) {
    auto* main = Camera("Main", 10);
    auto* a = Camera("A", 0);
    auto* b = Camera("B", 0);
    auto* manager = CameraManager::Instance();
    manager->SetCameras(main, nullptr);
    std::vector<bool> speed;
    // Records the switch: false when a tour starts and true when it ends.
    Hooks().updateUpdateSpeed = [&](bool on) { speed.push_back(on); };

    // The tour waits two seconds before each change: A rises at 2 s, B at 4 s, and the main camera
    // returns at 6 s. The checks below fall at 1.9, 2.1, 4.1 and 6.1 s, just beside those moments.
    manager->ChangeCameraAfterOpenNewBuilds({a, b});
    manager->ChangeCameraAfterOpenNewBuilds({b});  // dropped: a tour is running
    EXPECT_TRUE(manager->IsTouring());
    // A single entry shows that the dropped call did not switch the speed again.
    EXPECT_EQ(speed, (std::vector<bool>{false}));
    StepSeconds(1.9f);
    EXPECT_EQ(a->GetPriority(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(a->GetPriority(), 10);
    EXPECT_EQ(main->GetPriority(), 0);
    StepSeconds(2.0f);
    EXPECT_EQ(b->GetPriority(), 10);
    EXPECT_EQ(a->GetPriority(), 0);
    StepSeconds(2.0f);
    EXPECT_EQ(b->GetPriority(), 0);
    EXPECT_EQ(main->GetPriority(), 10);
    EXPECT_FALSE(manager->IsTouring());
    EXPECT_EQ(speed, (std::vector<bool>{false, true}));
}

TEST_F(ManagerTest, AnEmptyTourReturnsToTheMainCameraAndAllowsTheNextOne) {
    // Starts at 0, so that a priority of 10 later can come just from the tour's return.
    auto* main = Camera("Main", 0);
    auto* a = Camera("A", 0);
    auto* manager = CameraManager::Instance();
    manager->SetCameras(main, nullptr);
    // With no cameras to show, one two-second wait remains before the return, which the 2.1 s step
    // covers.
    manager->ChangeCameraAfterOpenNewBuilds({});
    StepSeconds(2.1f);
    EXPECT_EQ(main->GetPriority(), 10);
    EXPECT_FALSE(manager->IsTouring());
    // Would be dropped if the empty tour had left the manager marked as touring.
    manager->ChangeCameraAfterOpenNewBuilds({a});
    StepSeconds(2.1f);
    EXPECT_EQ(a->GetPriority(), 10);
}

TEST_F(ManagerTest, TourCamerasDestroyedMidwayAreSkippedAndTheTourStillEnds) {
    auto* main = Camera("Main", 10);
    auto* a = Camera("A", 0);
    auto* b = Camera("B", 0);
    auto* manager = CameraManager::Instance();
    manager->SetCameras(main, nullptr);
    manager->ChangeCameraAfterOpenNewBuilds({a, b});
    StepSeconds(2.5f);
    // At 2.5 s camera A is showing and B's turn comes at 4 s, so the running tour still holds a
    // camera that no longer exists.
    Scene().Destroy(&b->GetGameObject());
    // Reaches 6.5 s, past the 6 s at which a full tour of two cameras ends.
    StepSeconds(4.0f);
    EXPECT_FALSE(manager->IsTouring());
    EXPECT_EQ(main->GetPriority(), 10);
}

TEST_F(ManagerTest, DefaultLookupsReturnTheRegistrysOwnRecord) {
    auto* registry = Scene().CreateObject("Defaults")->AddComponent<SaveManager>();
    // Two records share ID 0. The lookup takes the first match, the one with Level 7 at index 1,
    // and passes over the one with Level 9.
    registry->LoadDefaults(R"({"$type":"TRUV.SaveManager, GameAssembly",
        "CampFireModel":{"$values":[{"$type":"CampFireModel, GameAssembly","ID":1,"Level":3},
                                    {"$type":"CampFireModel, GameAssembly","ID":0,"Level":7},
                                    {"$type":"CampFireModel, GameAssembly","ID":0,"Level":9}]}})");
    CampFireModel& campfire = registry->GetCampFireModelByID(0);
    EXPECT_EQ(campfire.Level, 7);
    EXPECT_EQ(&campfire, &registry->Defaults().CampFireModel[1]);
    // The lookup returns a reference into the defaults, so a change made through it is seen by the
    // next caller. Code that wants its own values has to copy the record.
    campfire.Level = 8;
    EXPECT_EQ(registry->GetCampFireModelByID(0).Level, 8);
    // The text lists no hospitals, and a missing default is an error instead of an empty record.
    EXPECT_THROW(registry->GetHospitalModelByID(0), MissingDefaultError);
}

TEST_F(ManagerTest, ShippedDefaultsLoadAndCoverEveryBuilding) {
    auto* registry = Scene().CreateObject("Defaults")->AddComponent<SaveManager>();
    // Reads the shipped file itself, so an edit that drops one of the records below fails here.
    registry->LoadDefaults(
        ::engine::FileSystem::ReadAllText(std::string(SNOWHOLD_CONTENT_DIR) + "/defaults/SaveDefaults.json"));
    EXPECT_TRUE(registry->GetCampFireModelByID(0).IsGameSettingsDefault);
    // The at() calls throw on an empty list, so a hospital without a price fails the test too.
    EXPECT_EQ(registry->GetHospitalModelByID(0).RequiredResources.at(0).ResourcesType.at(0),
              EResourcesType::WOOD);
    EXPECT_NO_THROW(registry->GetWoodFactoryModelByID(0));
    EXPECT_NO_THROW(registry->GetIronFactoryModelByID(0));
    EXPECT_NO_THROW(registry->GetCoalMineModelByID(0));
    EXPECT_NO_THROW(registry->GetWaterTankModelByID(0));
    EXPECT_NO_THROW(registry->GetDiningHallModelByID(0));
    // The refuge is looked up by ID 1, unlike the buildings above.
    EXPECT_NO_THROW(registry->GetRefugeModelByID(1));
}

// Defaults parsed ahead by the start scene's preload are the records the SaveManager would have
// read; once the file has changed, or when it fails, the SaveManager reads it and reports it itself.
TEST_F(ManagerTest, DefaultsParsedAheadServeTheSaveManagerOnlyWhileTheFileIsUnchanged) {
    ::engine::RegisterEngineComponents(::engine::ComponentRegistry::Instance());
    // The templates below name their components by text, so the classes must be registered before
    // Instantiate can find them.
    RegisterGameComponents(::engine::ComponentRegistry::Instance());
    const std::filesystem::path root = folder / "content";
    std::filesystem::create_directories(root / "defaults");
    ::engine::SetContentRoot(root);
    // Puts the content root back when the test ends, even through an exception; otherwise later
    // tests in this process would look for content in the temporary folder.
    struct ShippedContentAfter {
        ~ShippedContentAfter() { ::engine::SetContentRoot(SNOWHOLD_CONTENT_DIR); }
    } shippedAfter;
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything reads it.
    auto write = [&](const std::string& text) { std::ofstream(root / "defaults" / "D.json") << text; };
    auto campfire = [](int level) {
        return R"({"$type":"TRUV.SaveManager, GameAssembly","CampFireModel":{"$values":[)"
               R"({"$type":"CampFireModel, GameAssembly","ID":0,"Level":)" +
               std::to_string(level) + "}]}}";
    };
    // Builds an object with one component of the given type whose m_defaults points at the test
    // file. The same helper thus wakes either the preload or the SaveManager.
    auto wake = [&](const char* type) {
        return ::engine::Instantiate(::engine::Template(
            "templates/Inline.json",
            {{"name", type}, {"components", {{{"type", type}, {"m_defaults", "defaults/D.json"}}}}}));
    };
    // Reads through a fresh SaveManager and destroys it at once, so that the next one is not taken
    // for a second manager.
    auto levelRead = [&] {
        ::engine::GameObject* object = wake("SaveManager");
        const int level = object->GetComponent<SaveManager>()->GetCampFireModelByID(0).Level;
        Scene().Destroy(object);
        return level;
    };

    write(campfire(3));
    Scene().Destroy(wake("DefaultsPreload"));
    EXPECT_EQ(levelRead(), 3);

    // Preloads Level 3 again before the file changes to Level 5. Both texts have the same length,
    // so file size alone cannot reveal the change.
    Scene().Destroy(wake("DefaultsPreload"));
    write(campfire(5));
    EXPECT_EQ(levelRead(), 5) << "the records of a file that has changed since";

    write("{ not json");
    // The preload must swallow the parse error: an exception here would fail the test before the
    // SaveManager gets to report it.
    Scene().Destroy(wake("DefaultsPreload"));
    try {
        wake("SaveManager");
        ADD_FAILURE() << "no error";
    } catch (const ::engine::ContentError& e) {
        // The message has to name both the file and the object whose component asked for it.
        EXPECT_NE(std::string(e.what()).find("content/defaults/D.json: object \"SaveManager\""),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(ManagerTest, ScreenshotsAreNamedBySizeAndTimeAndFailQuietly) {
    // The instant is 14:07:09 UTC on 5 March 2024. Below, just the size prefix, the milliseconds
    // and the total length are compared, so the test holds in any time zone.
    const auto at = std::chrono::system_clock::from_time_t(1709647629) + std::chrono::milliseconds(123);
    ::engine::Clock::SetFixedNow(at);
    const std::string name = UtilScript::ScreenshotName(1080, 1920);
    EXPECT_EQ(name.rfind("1080x1920_", 0), 0u) << name;
    EXPECT_TRUE(name.ends_with(".123.png")) << name;
    EXPECT_EQ(name.size(), std::string("1080x1920_2024-03-05_14-07-09.123.png").size()) << name;

    std::vector<std::string> paths;
    // The first capture succeeds and the second fails, which covers both results of TakeSS.
    UtilScript::screenCapture = [&](const std::string& path) {
        paths.push_back(path);
        return paths.size() == 1;
    };
    UtilScript::ssFolder = "shots";
    const std::string taken = UtilScript::TakeSS();
    // The capture gets the path with its folder, while the caller gets the bare name.
    EXPECT_EQ(paths.at(0), "shots/" + taken);
    EXPECT_EQ(UtilScript::TakeSS(), "") << "a failed capture gives empty text";
    // With no capture function set, TakeSS must return empty text and not call it. Clearing it
    // also matters because the member is static and the lambda refers to a local vector.
    UtilScript::screenCapture = nullptr;
    EXPECT_EQ(UtilScript::TakeSS(), "");
    UtilScript::ssFolder.clear();
    ::engine::Clock::SetFixedNow(std::nullopt);
}

TEST_F(ManagerTest, SwitchCanvasGroupWithoutTheFirstGroupFadesInTheSecondAlone) {
    auto* b = Scene().CreateObject("B")->AddComponent<::engine::UiGroup>();
    b->SetAlpha(0.0f);
    b->SetBlocksRays(false);
    // A missing first group must not hold up the second group's fade.
    GameUtils::SwitchCanvasGroup(nullptr, b, 0.5f);
    StepSeconds(0.25f);
    EXPECT_GT(b->GetAlpha(), 0.0f);
    // Halfway through the 0.5 s fade the group is partly visible but does not block rays yet; that
    // comes when the fade is done.
    EXPECT_FALSE(b->BlocksRays());
    // Brings the total to 0.6 s, past the end of the fade.
    StepSeconds(0.35f);
    EXPECT_EQ(b->GetAlpha(), 1.0f);
    EXPECT_TRUE(b->BlocksRays());
}
