// Runs the real program in a window (under Xvfb) and checks the screenshots it writes: the start
// scene renders, the rock demo shows its rocks and its sliders, and the handover to the game
// is timed in the log.

#include "game/rocks/RuntimeDemoTest.h"

#include "Screenshot.h"
#include "tests/support/GameRun.h"

#include "engine/render/WindowFit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The window's clear colour, where nothing is drawn.
const Pixel SKY{158, 184, 214};

class AppWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
        m_dir = fs::temp_directory_path() / ("app_window_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs snowhold with `arguments`; returns its exit status, its output in `output`. With a
    // `screen` ("1366x768") it runs on a display of its own of that size.
    int Run(const std::string& arguments, std::string& output, const std::string& screen = "") const {
        // Mesa's driver keeps allocations the leak checker cannot place; only leak checking is off.
        const std::string display = screen.empty() ? "" : "xvfb-run -a -s \"-screen 0 " + screen + "x24\"";
        const testsupport::RunResult run =
            testsupport::RunGame("--data-dir " + (m_dir / "data").string() + " " + arguments,
                                 testsupport::Output::MERGED, "ASAN_OPTIONS=detect_leaks=0 " + display);
        output = testsupport::Joined(run);
        return run.status;
    }

    fs::path m_dir;
};

TEST_F(AppWindowTest, TheStartSceneRendersAndIsCaptured) {
    const std::string shotPath = (m_dir / "start.png").string();
    std::string output;
    ASSERT_EQ(Run("--seconds 1 --screenshot " + shotPath, output), 0) << output;
    Screenshot shot(shotPath);
    ASSERT_TRUE(shot.Loaded()) << output;
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
    EXPECT_EQ(output.find("longest frame after"), std::string::npos) << "the start scene has not handed over";
}

TEST(WindowFit, AShortDisplayGetsTheLargestWindowOfTheSameShape) {
    using engine::render::FitWindow;
    using engine::render::WindowSize;
    struct Case {
        WindowSize usable, expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {540, 960}},  // tall enough: as asked
        {{540, 960}, {540, 960}},   {{1366, 768}, {432, 768}},
        {{1366, 700}, {393, 700}},  {{400, 2000}, {400, 711}},  // narrow: the width decides
        {{0, 0}, {540, 960}},                                   // an unknown display
    };
    for (const Case& c : cases) {
        const WindowSize got = FitWindow({540, 960}, c.usable);
        EXPECT_EQ(got.width, c.expected.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(got.height, c.expected.height) << c.usable.width << "x" << c.usable.height;
    }
}

// Walking into the village's north-east corner, where the fence is nearest the view's far edge,
// on the default display and on a short laptop display (where the window opens scaled down).
TEST_F(AppWindowTest, TheWindowFitsTheDisplayAndShowsNoEmptySkyPastTheFence) {
    { std::ofstream(m_dir / "corner.txt") << "5.6 joystick 0.7 0.7\n"; }
    struct Case {
        const char* screen;
        int width, height;
    };
    const Case cases[] = {{"1280x1024", 540, 960}, {"1366x768", 432, 768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::string shotPath = (m_dir / "corner.png").string();
        std::string output;
        ASSERT_EQ(Run("--seconds 18 --input " + (m_dir / "corner.txt").string() + " --screenshot " + shotPath,
                      output, c.screen),
                  0)
            << output;
        Screenshot shot(shotPath);
        ASSERT_TRUE(shot.Loaded()) << output;
        EXPECT_EQ(shot.Width(), c.width);
        EXPECT_EQ(shot.Height(), c.height);
        EXPECT_EQ(shot.Count(0, 0, shot.Width(), shot.Height(), SKY, 2), 0)
            << "pixels of the empty clear colour";
        fs::remove(shotPath);
        fs::remove_all(m_dir / "data");
    }
}

TEST_F(AppWindowTest, TheWindowLogsItsLongestFrameAfterTheStartSceneHandsOver) {
    std::string output;
    ASSERT_EQ(Run("--seconds 5.5", output), 0) << output;
    const size_t loaded = output.find("scene MainScene loaded in ");
    const size_t longest = output.find("longest frame after the start scene handed over: ");
    ASSERT_NE(loaded, std::string::npos) << output;
    ASSERT_NE(longest, std::string::npos) << output;
    EXPECT_LT(loaded, longest);
    EXPECT_NE(output.find(" ms", longest), std::string::npos) << output;
}

TEST_F(AppWindowTest, TheRockDemoShowsRocksAndSliders) {
    // On a short display the window opens smaller, and the tools keep their layout, scaled with it.
    struct Case {
        const char* screen;
        int width, height;
        float scale;  // of the tools' 1080x1920 coordinates
    };
    for (const Case& c : {Case{"", 540, 960, 0.5f}, Case{"1366x768", 432, 768, 0.4f}}) {
        SCOPED_TRACE(c.screen);
        const float scale = c.scale;
        const std::string shotPath = (m_dir / "rocks.png").string();
        std::string output;
        ASSERT_EQ(Run("--scene rocks --seconds 2 --screenshot " + shotPath, output, c.screen), 0) << output;
        Screenshot shot(shotPath);
        ASSERT_TRUE(shot.Loaded()) << output;
        ASSERT_EQ(shot.Width(), c.width);
        ASSERT_EQ(shot.Height(), c.height);

        // Rocks (grey, darker than the lit snow and unlike the sky) around the middle of the view.
        const int w = shot.Width(), h = shot.Height();
        int rock = 0, area = 0;
        for (int y = h * 2 / 5; y < h * 3 / 5; ++y)
            for (int x = w * 2 / 5; x < w * 3 / 5; ++x, ++area) {
                const Pixel p = shot.At(x, y);
                const bool snow = p.r > 225 && p.g > 225 && p.b > 225;
                rock += !snow && !p.Near(SKY, 10) ? 1 : 0;
            }
        EXPECT_GT(rock, area / 4) << "rock pixels in the middle of the view";

        // The six slider frames, in the tools' 1080x1920 coordinates (top left, y down) scaled.
        using TRUV::RuntimeDemoTest;
        for (int row = 0; row < 6; ++row) {
            SCOPED_TRACE("slider " + std::to_string(row));
            const float top =
                RuntimeDemoTest::SLIDER_Y + RuntimeDemoTest::SLIDER_STEP * static_cast<float>(row);
            const int x0 = static_cast<int>(RuntimeDemoTest::SLIDER_X * scale) + 1;
            const int x1 =
                static_cast<int>((RuntimeDemoTest::SLIDER_X + RuntimeDemoTest::SLIDER_WIDTH) * scale) - 1;
            const int y0 = static_cast<int>(top * scale) + 1;
            const int y1 = static_cast<int>((top + RuntimeDemoTest::SLIDER_HEIGHT) * scale) - 1;
            const int pixels = (x1 - x0) * (y1 - y0);
            ASSERT_GT(pixels, 0);
            EXPECT_LT(shot.Count(x0, y0, x1, y1, SKY, 6), pixels / 4)
                << "the slider's frame covers its place";
        }
        // Between two rows the background shows again.
        const int gapY =
            static_cast<int>((RuntimeDemoTest::SLIDER_Y + RuntimeDemoTest::SLIDER_HEIGHT + 4.0f) * scale);
        const Pixel gap = shot.At(static_cast<int>((RuntimeDemoTest::SLIDER_X + 50.0f) * scale), gapY);
        EXPECT_TRUE(gap.Near(SKY, 6)) << gap.r << " " << gap.g << " " << gap.b;
    }
}

}  // namespace
