// Opens the real window (under Xvfb in CI) on a small scene built in code and checks the
// screenshot: its size, and the colours where each shape must appear.

#include "engine/Engine.h"
#include "engine/graphics/ShapeRenderer.h"
#include "engine/render/ViewCamera.h"

#include "Screenshot.h"
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// Mesa and D-Bus keep a few allocations past the GL driver's unloading, where the leak checker
// can no longer tell whose they are; memory errors are still caught.
extern "C" const char* __lsan_default_options() {
    // The leak sanitizer looks this function up by name at start-up, hence the C linkage. In a
    // build without the sanitizer nothing calls it.
    return "detect_leaks=0";
}

namespace {

using engine::ShapeRenderer;
using engine::Vec3;
using engine::Vec4;

// The scene owns the new object; the returned pointer is for changing it further before the window
// runs, as with the hidden box and the matte sphere.
engine::GameObject* AddShape(engine::Engine& engine, ShapeRenderer::Shape shape, const Vec3& position,
                             const Vec3& scale, const Vec4& color) {
    // Named after its shape, so two spheres get the same name and are told apart by pointer, not
    // by a search.
    engine::GameObject* object = engine.GetScene().CreateObject(std::string(ShapeRenderer::ShapeName(shape)));
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<ShapeRenderer>();
    renderer->SetShape(shape);
    renderer->SetColor(color);
    return object;
}

// A picture's path under the temporary folder, of this process alone.
std::string TempPicture(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".png")).string();
}

// Where a world point lands in a top-row-first picture of the default view.
std::pair<int, int> ProjectToPixel(const Vec3& world, int width, int height) {
    // Uses the default view at the picture's own aspect ratio, so the result holds only for scenes
    // drawn without a camera of their own.
    const auto camera = engine::render::DefaultView(static_cast<float>(width) / static_cast<float>(height));
    const Vec4 clip = camera.ViewProjection() * Vec4(world, 1.0f);
    // Dividing by w gives -1 to 1 across the view, which is then moved to 0 to 1 and scaled. The
    // middle, 0, lands at x = 270 in a picture 540 wide.
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
    // The view's y points up and the rows run down, so it is flipped: a y of 1 gives row 0. A
    // point outside the view gives a pixel outside the picture, which the caller has to check.
    const float y = (1.0f - (clip.y / clip.w * 0.5f + 0.5f)) * static_cast<float>(height);
    return {static_cast<int>(x), static_cast<int>(y)};
}

TEST(RenderSmoke, ScreenshotShowsTheSceneAtTheWindowSize) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr)
        << "DISPLAY is not set: the rendered smoke test needs an X server (run it under xvfb-run)";

    engine::Engine engine;
    AddShape(engine, ShapeRenderer::SHAPE_PLANE, Vec3(0.0f), Vec3(3.0f), {0.9f, 0.9f, 0.9f, 1.0f});
    AddShape(engine, ShapeRenderer::SHAPE_BOX, {-3.0f, 1.0f, 0.0f}, Vec3(2.0f), {0.9f, 0.1f, 0.1f, 1.0f});
    AddShape(engine, ShapeRenderer::SHAPE_SPHERE, {3.0f, 1.0f, 0.0f}, Vec3(2.0f), {0.1f, 0.2f, 0.9f, 1.0f});
    AddShape(engine, ShapeRenderer::SHAPE_CYLINDER, {0.0f, 1.0f, 5.0f}, Vec3(2.0f), {0.1f, 0.8f, 0.1f, 1.0f});
    // A hidden shape in front of everything must not show.
    engine::GameObject* hidden =
        AddShape(engine, ShapeRenderer::SHAPE_BOX, {0.0f, 2.0f, -4.0f}, Vec3(3.0f), {0.9f, 0.1f, 0.9f, 1.0f});
    hidden->SetActive(false);

    const std::string path = TempPicture("render_smoke_");
    ASSERT_EQ(DrawThreeFrames(engine, path), 0);
    EXPECT_TRUE(engine.HasQuit());

    Screenshot shot(path);
    ASSERT_TRUE(shot.Loaded()) << path;
    std::filesystem::remove(path);
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);

    struct Case {
        const char* what;
        Vec3 world;
        int channel;  // 0 red, 1 green, 2 blue: must lead the others clearly
    };
    const Case cases[] = {
        {"red box", {-3.0f, 1.0f, 0.0f}, 0},
        {"blue sphere", {3.0f, 1.0f, 0.0f}, 2},
        {"green cylinder", {0.0f, 1.0f, 5.0f}, 1},
    };
    for (const Case& c : cases) {
        const auto [x, y] = ProjectToPixel(c.world, shot.Width(), shot.Height());
        ASSERT_TRUE(x >= 0 && x < shot.Width() && y >= 0 && y < shot.Height()) << c.what;
        const Pixel p = shot.At(x, y);
        const int values[3] = {p.r, p.g, p.b};
        for (int other = 0; other < 3; ++other) {
            if (other == c.channel) continue;
            EXPECT_GT(values[c.channel], values[other] + 40)
                << c.what << " at " << x << "," << y << ": " << p.r << " " << p.g << " " << p.b;
        }
    }

    // The ground between the shapes is light grey, not the magenta of the hidden box.
    const auto [gx, gy] = ProjectToPixel({0.0f, 0.0f, -1.5f}, shot.Width(), shot.Height());
    const Pixel ground = shot.At(gx, gy);
    EXPECT_GT(ground.g, 120);
    EXPECT_LT(std::abs(ground.r - ground.g), 40) << ground.r << " " << ground.g << " " << ground.b;
}

TEST(RenderSmoke, WithoutADisplayTheGameSaysSoAndExitsWithTwo) {
    const testsupport::RunResult run = testsupport::RunGame(
        "--seconds 1 --data-dir " + (std::filesystem::temp_directory_path() / "render_smoke_data").string(),
        testsupport::Output::MERGED, "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.status, 2) << testsupport::Joined(run);
    EXPECT_TRUE(testsupport::HasLine(run, "--headless")) << testsupport::Joined(run);
    EXPECT_EQ(run.lines.size(), 1u) << testsupport::Joined(run);
}

}  // namespace

TEST(RenderSmoke, MatteSnowKeepsItsShadedSideBright) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    engine::Engine engine;
    const Vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
    const Vec3 plainAt{-3.0f, 1.0f, 0.0f}, matteAt{3.0f, 1.0f, 0.0f};
    AddShape(engine, ShapeRenderer::SHAPE_SPHERE, plainAt, Vec3(3.0f), white);
    AddShape(engine, ShapeRenderer::SHAPE_SPHERE, matteAt, Vec3(3.0f), white)
        ->GetComponent<ShapeRenderer>()
        ->SetMatte(true);

    const std::string path = TempPicture("render_matte_");
    ASSERT_EQ(DrawThreeFrames(engine, path), 0);
    Screenshot shot(path);
    ASSERT_TRUE(shot.Loaded()) << path;
    std::filesystem::remove(path);

    // The darkest pixel of each sphere, over its middle from its top to its bottom.
    auto darkest = [&](const Vec3& centre) {
        const auto [x, top] = ProjectToPixel(centre + Vec3(0.0f, 1.2f, 0.0f), shot.Width(), shot.Height());
        const auto [x2, bottom] =
            ProjectToPixel(centre - Vec3(0.0f, 1.2f, 0.0f), shot.Width(), shot.Height());
        int lowest = 255;
        for (int y = std::min(top, bottom); y <= std::max(top, bottom); ++y) {
            const Pixel p = shot.At(x, y);
            lowest = std::min(lowest, (p.r + p.g + p.b) / 3);
        }
        return lowest;
    };
    const int plain = darkest(plainAt);
    const int matte = darkest(matteAt);
    EXPECT_GE(matte, 235) << "a matte white dome has no dark, metal-like side";
    EXPECT_GT(matte, plain + 30) << "plain " << plain << ", matte " << matte;
}
