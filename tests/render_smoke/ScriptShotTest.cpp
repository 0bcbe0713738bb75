// An input script's screenshot line in the real window: its picture is the frame as it stands
// when the line runs, before the input of the lines after it (in the first frame, that frame).

#include "engine/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Window.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

#include "Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ScriptShot, AScreenshotLineShowsTheFrameBeforeTheTapAfterIt) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    const fs::path dir = fs::temp_directory_path() / ("script_shot_" + std::to_string(::getpid()));
    fs::create_directories(dir);

    engine::Engine engine;
    engine::InstallEngineSystems(engine);
    engine::GameObject* canvas = engine.GetScene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UiRect>();
    // A red square over the middle of the screen that turns green when tapped.
    engine::GameObject* go = engine.GetScene().CreateObject("Square", &canvas->GetTransform());
    auto* rect = go->AddComponent<engine::UiRect>();
    rect->SetAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
    rect->SetSizeDelta(engine::Vec2(400.0f));
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite("#E01010");
    go->AddComponent<engine::Button>()->AddHandler([image] { image->SetSprite("#10E010"); });

    engine::InputScript script = engine::ParseInputScript(
        "0 screenshot first\n0.1 screenshot before\n+0 tap Square\n0.3 screenshot after\n", "shots.txt");
    ASSERT_EQ(script.error, "");
    engine.GetSystem<engine::InputSystem>()->Schedule(std::move(script.events));

    engine::render::WindowOptions options;
    options.seconds = 0.5;
    options.scriptShotFolder = dir.string();
    ASSERT_EQ(engine::render::RunWindow(engine, options), 0);

    const Pixel red{224, 16, 16};
    const Pixel green{16, 224, 16};
    struct Case {
        const char* name;
        Pixel colour;
    };
    // In the first frame no frame is drawn yet when the line runs: its picture is that frame.
    for (const Case& c : {Case{"first", red}, Case{"before", red}, Case{"after", green}}) {
        SCOPED_TRACE(c.name);
        const Screenshot shot((dir / (std::string(c.name) + ".png")).string());
        ASSERT_TRUE(shot.Loaded());
        const Pixel middle = shot.At(shot.Width() / 2, shot.Height() / 2);
        EXPECT_TRUE(middle.Near(c.colour, 12)) << middle.r << " " << middle.g << " " << middle.b;
    }
    fs::remove_all(dir);
}

}  // namespace
