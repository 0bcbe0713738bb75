// Draws an interface built in code in the real window and checks the screenshot where each
// element must show: plain-colour and PNG images (the right way up), fills, stacking order,
// button looks, group alpha, labels with a rich-text colour run, and a world-space canvas.

#include "engine/Engine.h"
#include "engine/content/ContentPaths.h"
#include "engine/render/GameWindow.h"
#include "engine/render/ViewCamera.h"
#include "engine/render/Window.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include "Screenshot.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The window's clear colour, where nothing is drawn.
const Pixel SKY{158, 184, 214};

// Each test gets a fresh engine with an empty scene, fills it through the helpers and then draws
// it. Elements overlap by creation order, later siblings on top, so moving a helper call within a
// test can change what its picture shows.
class UiRenderTest : public ::testing::Test {
protected:
    // The tests later fetch UiSystem from the engine, so the systems must be in place before a
    // test body runs.
    UiRenderTest() { engine::InstallEngineSystems(m_engine); }

    // A world-space canvas leaves here without a size or scale of its own: the caller sets both,
    // for example a 200 unit rect at scale 0.01 to stand 2 world units wide.
    GameObject* MakeCanvas(bool worldSpace = false) {
        GameObject* go = m_engine.GetScene().CreateObject(worldSpace ? "WorldCanvas" : "Canvas");
        go->AddComponent<engine::Canvas>()->SetWorldSpace(worldSpace);
        go->AddComponent<engine::UiRect>();
        return go;
    }

    // An element of `size` whose bottom-left corner is at `corner` of its parent's bottom left.
    GameObject* MakeElement(const std::string& name, GameObject* parent, const Vec2& corner,
                            const Vec2& size) {
        GameObject* go = m_engine.GetScene().CreateObject(name, &parent->GetTransform());
        auto* rect = go->AddComponent<engine::UiRect>();
        // With both anchors on one point the size delta is the whole size, and with the pivot at
        // zero the anchored position is the bottom-left corner. Corner {100, 100} with size {300,
        // 300} therefore spans 100..400 on both axes.
        rect->SetAnchors(Vec2(0.0f), Vec2(0.0f));
        rect->SetPivot(Vec2(0.0f));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(corner);
        return go;
    }

    // The sprite is either a "#RRGGBB" colour or the path of a PNG. The image component is
    // returned so that a test can go on to set a fill, a round shape or a button on it.
    engine::Image* MakeImage(const std::string& name, GameObject* parent, const Vec2& corner,
                             const Vec2& size, const std::string& sprite) {
        auto* image = MakeElement(name, parent, corner, size)->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        return image;
    }

    // A 4x4 PNG: its top two rows `top`, the bottom two `bottom`.
    static bool WritePicture(const std::string& path, const Pixel& top, const Pixel& bottom) {
        std::vector<unsigned char> rgba;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Rows go into the buffer from the top down, the order in which a PNG stores them,
                // so rows 0 and 1 are the upper half.
                const Pixel& p = y < 2 ? top : bottom;
                rgba.insert(rgba.end(), {static_cast<unsigned char>(p.r), static_cast<unsigned char>(p.g),
                                         static_cast<unsigned char>(p.b), 255});
            }
        // The last argument is the length of a row in bytes: 4 pixels of 4 channels make 16. The
        // writer returns zero on failure.
        return stbi_write_png(path.c_str(), 4, 4, 4, rgba.data(), 16) != 0;
    }

    // The process id keeps test programs running side by side off each other's files. Within one
    // process the same name gives the same path again.
    std::string TempPath(const std::string& name) const {
        return (fs::temp_directory_path() / (name + std::to_string(::getpid()) + ".png")).string();
    }

    // Runs a few frames in the window and reads the screenshot back.
    std::unique_ptr<Screenshot> Shoot(int width = 540, int height = 960) {
        const std::string path = TempPath("ui_render_");
        // A fatal ASSERT needs a function returning void, so a failed run is only recorded here
        // and the caller still gets a Screenshot. That is why the tests check Loaded() before they
        // read a pixel.
        EXPECT_EQ(DrawThreeFrames(m_engine, path, width, height), 0);
        // Screenshot can't be copied or moved, hence the pointer. Its constructor has decoded the
        // whole picture into memory, so the file can go at once.
        auto shot = std::make_unique<Screenshot>(path);
        fs::remove(path);
        return shot;
    }

    // It outlives the window that Shoot opens, so after the drawing a test can still ask UiSystem
    // for hits or for the scale factor of that last layout.
    engine::Engine m_engine;
};

// A canvas point of the 540x960 window (half the reference canvas), top row first.
std::pair<int, int> CanvasPixel(float x, float y) {
    // Canvas y counts up from the bottom and picture rows count down from the top, so y is turned
    // over: {200, 1150} becomes column 100, row 960 - 575 = 385. The factor 0.5 holds for this
    // window size alone; the tests at other sizes work out their own pixels.
    return {static_cast<int>(x * 0.5f), static_cast<int>(960.0f - y * 0.5f)};
}

TEST_F(UiRenderTest, ImagesLabelsAndButtonsShowWhereTheInterfacePutsThem) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";

    // A picture blue on top and yellow below, to see it drawn the right way up.
    const std::string picture = TempPath("ui_sprite_");
    // The two halves differ, so a picture drawn upside down would swap the colours expected at
    // canvas heights 1150 and 1050, either side of the element's middle at 1100.
    ASSERT_TRUE(WritePicture(picture, {20, 20, 230}, {230, 230, 20}));
    // Inline sprites come from sprites/ under the content root.
    const fs::path contentRoot = fs::temp_directory_path() / ("ui_content_" + std::to_string(::getpid()));
    fs::create_directories(contentRoot / "sprites");
    ASSERT_TRUE(WritePicture((contentRoot / "sprites" / "dot.png").string(), {16, 128, 16}, {16, 128, 16}));
    // The content root belongs to the whole process, not to the engine, so the old one is kept to
    // be put back after the drawing.
    const fs::path previousRoot = engine::ContentRoot();
    engine::SetContentRoot(contentRoot);

    // A canvas made first but sorted above the other.
    GameObject* popups = MakeCanvas();
    // Popup spans 700..1000 by 1700..1850, wholly inside UnderPopup's 650..1050 by 1650..1900. The
    // probe at {850, 1775} hits both and reads orange only if the sort order beats the order of
    // creation.
    popups->GetComponent<engine::Canvas>()->SetSortOrder(5);
    MakeImage("Popup", popups, {700, 1700}, {300, 150}, "#E08010");
    GameObject* canvas = MakeCanvas();
    MakeImage("UnderPopup", canvas, {650, 1650}, {400, 250}, "#E01010");
    MakeImage("Red", canvas, {100, 100}, {300, 300}, "#E01010");
    // Red ends at 400 and this starts at 300, so they share the square 300..400, where {350, 350}
    // is probed.
    MakeImage("Cover", canvas, {300, 300}, {200, 200}, "#1010E0");
    engine::Image* half = MakeImage("Half", canvas, {600, 100}, {400, 200}, "#10E010");
    half->SetFillMethod(engine::FillMethod::HORIZONTAL);
    half->SetFillOrigin(engine::FillOrigin::LEFT);
    // The box spans 600..1000, so half a fill from the left ends at 800: the probe at 700 must be
    // green and the one at 900 must show the sky.
    half->SetFillAmount(0.5f);
    MakeImage("Picture", canvas, {100, 1000}, {200, 200}, picture);
    engine::Image* pressed = MakeImage("Pressed", canvas, {600, 600}, {200, 200}, "#FFFFFF");
    // The sprite is plain white so that the colour read back is the button's own tint and nothing
    // else.
    pressed->GetGameObject().AddComponent<engine::Button>()->SetPressed(true);
    engine::Image* disabled = MakeImage("Disabled", canvas, {850, 600}, {200, 200}, "#FFFFFF");
    disabled->GetGameObject().AddComponent<engine::Button>()->SetInteractable(false);
    GameObject* panel = MakeElement("Panel", canvas, {100, 600}, {200, 200});
    // The panel draws nothing itself; its alpha has to reach the child. Black at one half over the
    // sky leaves half of each sky channel: 79, 92, 107.
    panel->AddComponent<engine::UiGroup>()->SetAlpha(0.5f);
    MakeImage("Faded", panel, {0, 0}, {200, 200}, "#000000");

    auto* label = MakeElement("Label", canvas, {100, 1400}, {900, 200})->AddComponent<engine::Label>();
    // A later count wants no magenta right of the box's middle. More letters before the tag, or
    // another font size, could carry the label's own colour over that line.
    label->SetText("HHHH<color=#10E0E0>HHHH</color>");
    label->SetFontSize(120.0f);
    // These fractions come to about 224, 15, 224 in bytes, which is the magenta counted below.
    label->SetColor({0.88f, 0.06f, 0.88f, 1.0f});
    label->SetVAlign(engine::TextVAlign::MIDDLE);
    auto* withSprite = MakeElement("Inline", canvas, {400, 1000}, {400, 300})->AddComponent<engine::Label>();
    withSprite->SetText("<sprite name=\"dot\">");
    // The sprite's place in the box follows from the font size, so changing it means choosing the
    // probe at {500, 1167} anew.
    withSprite->SetFontSize(200.0f);

    // A world-space sign, 2 x 2 units standing at the origin.
    GameObject* sign = MakeCanvas(true);
    sign->GetTransform().SetLocalScale(Vec3(0.01f));
    sign->GetComponent<engine::UiRect>()->SetSizeDelta({200, 200});
    auto* signImage = m_engine.GetScene().CreateObject("Sign", &sign->GetTransform());
    // Anchors at opposite corners stretch the rect with its parent, and the size delta is then
    // what is added to the parent's size: zero fills the sign exactly.
    signImage->AddComponent<engine::UiRect>()->SetAnchors(Vec2(0.0f), Vec2(1.0f));
    signImage->GetComponent<engine::UiRect>()->SetSizeDelta(Vec2(0.0f));
    signImage->AddComponent<engine::Image>()->SetSprite("#E0E010");

    const auto shot = Shoot();
    // The root and the sprite files have to last until the frames are drawn. They are cleared
    // before the first assertion on the shot, since a failed ASSERT leaves the test at once and
    // would skip this.
    engine::SetContentRoot(previousRoot);
    fs::remove(picture);
    fs::remove_all(contentRoot);
    ASSERT_TRUE(shot->Loaded());
    ASSERT_EQ(shot->Width(), 540);
    ASSERT_EQ(shot->Height(), 960);

    const Pixel red{224, 16, 16}, blue{16, 16, 224}, green{16, 224, 16};
    const Pixel pressedGrey{199, 199, 199};
    // The disabled button shows the same 199 grey at half alpha over bare sky, so each channel is
    // the mean of the two: 178, 191, 206. Anything placed behind it would change the sum.
    const Pixel disabledBlend{(199 + SKY.r) / 2, (199 + SKY.g) / 2, (199 + SKY.b) / 2};
    const Pixel halfBlack{SKY.r / 2, SKY.g / 2, SKY.b / 2};
    struct Case {
        const char* what;
        Vec2 canvasPoint;
        Pixel expected;
    };
    // Points are in canvas units and must land inside the picture, as At() looks pixels up
    // directly. The sprite edge case lies 4 units below the top of a picture whose rows are
    // stretched to 50 units each, so a texture that wrapped round would mix yellow into the blue
    // there.
    const Case cases[] = {
        {"a plain-colour image", {150, 150}, red},
        {"the later sibling covers the earlier one", {350, 350}, blue},
        {"the filled half of a fill", {700, 200}, green},
        {"the cut half of a fill shows what is behind", {900, 200}, SKY},
        {"the top of a PNG sprite", {200, 1150}, {20, 20, 230}},
        {"the bottom of a PNG sprite", {200, 1050}, {230, 230, 20}},
        {"a sprite's edge does not take colour from the far edge", {200, 1196}, {20, 20, 230}},
        {"a pressed button is darker", {700, 700}, pressedGrey},
        {"a disabled button is faded", {950, 700}, disabledBlend},
        {"a group's alpha fades what it holds", {200, 700}, halfBlack},
        {"outside every element", {1000, 1000}, SKY},
        {"a canvas sorted higher is on top", {850, 1775}, {224, 128, 16}},
        {"an inline sprite in a label", {500, 1167}, {16, 128, 16}},
    };
    for (const Case& c : cases) {
        const auto [x, y] = CanvasPixel(c.canvasPoint.x, c.canvasPoint.y);
        const Pixel p = shot->At(x, y);
        EXPECT_TRUE(p.Near(c.expected, 12))
            << c.what << " at " << x << "," << y << ": " << p.r << " " << p.g << " " << p.b;
    }

    // What shows on top is what a press reaches.
    engine::UiSystem& ui = *m_engine.GetSystem<engine::UiSystem>();
    // These are the same canvas points as in the table above, so drawing order and hit order are
    // held to one answer.
    EXPECT_EQ(ui.Raycast({350, 350}).object->GetName(), "Cover");
    EXPECT_EQ(ui.Raycast({850, 1775}).object->GetName(), "Popup");

    // The label's letters: its own colour on the left, the rich-text run's on the right, and
    // none of either outside its box.
    const Pixel magenta{224, 16, 224}, cyan{16, 224, 224};
    // The corner with the larger canvas y gives the smaller row: the box 100..1000 by 1400..1600
    // becomes columns 50..500 and rows 160..260, with its middle at column 275.
    const auto [lx0, ly0] = CanvasPixel(100, 1600);
    const auto [lx1, ly1] = CanvasPixel(1000, 1400);
    const int mid = (lx0 + lx1) / 2;
    const int magentaLeft = shot->Count(lx0, ly0, mid, ly1, magenta, 20);
    const int cyanRight = shot->Count(mid, ly0, lx1, ly1, cyan, 20);
    EXPECT_GT(magentaLeft, 300) << "the label's own colour";
    EXPECT_GT(cyanRight, 300) << "the <color> run";
    EXPECT_EQ(shot->Count(mid, ly0, lx1, ly1, magenta, 20), 0) << "the run's letters take its colour";
    // The two strips take in the full width above and below the box, so no other element there may
    // use this magenta.
    EXPECT_EQ(shot->Count(0, 0, 540, ly0, magenta, 20) + shot->Count(0, ly1, 540, 960, magenta, 20), 0)
        << "no text outside the label's box";

    // The sign where the default view sees the origin.
    const auto view = engine::render::DefaultView(540.0f / 960.0f);
    // Dividing by w gives -1..1 on both axes, which is then mapped to the window with y turned
    // over. The view is built with the window's own aspect ratio; another would shift points off
    // the centre line.
    const Vec4 clip = view.ViewProjection() * Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const int sx = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 540.0f);
    const int sy = static_cast<int>((1.0f - (clip.y / clip.w * 0.5f + 0.5f)) * 960.0f);
    const Pixel signPixel = shot->At(sx, sy);
    EXPECT_TRUE(signPixel.Near({224, 224, 16}, 12))
        << "world-space canvas at " << sx << "," << sy << ": " << signPixel.r << " " << signPixel.g << " "
        << signPixel.b;
}

}  // namespace

namespace {

// At 600x800 the window is wider for its height than the 1080x1920 reference, so stretching each
// axis on its own would show up as an oblong middle square.
TEST_F(UiRenderTest, AnotherWindowShapeScalesTheCanvasEvenlyAndKeepsItsCorners) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    GameObject* canvas = MakeCanvas();
    const auto place = [&](const char* name, const Vec2& anchor, const Vec2& size, const char* colour) {
        GameObject* go = MakeElement(name, canvas, Vec2(0.0f), size);
        auto* rect = go->GetComponent<engine::UiRect>();
        // This replaces the bottom-left placing from MakeElement. With the same value for anchor
        // and pivot, that point of the element sits on that point of the canvas: {1, 1} puts top
        // right corner on top right corner.
        rect->SetAnchors(anchor, anchor);
        rect->SetPivot(anchor);
        rect->SetAnchoredPosition(Vec2(0.0f));
        go->AddComponent<engine::Image>()->SetSprite(colour);
    };
    place("TopRight", {1, 1}, {100, 100}, "#E01010");
    place("BottomLeft", {0, 0}, {100, 100}, "#1010E0");
    place("Middle", {0.5f, 0.5f}, {200, 200}, "#10E010");

    const auto shot = Shoot(600, 800);
    ASSERT_TRUE(shot->Loaded());
    ASSERT_EQ(shot->Width(), 600);
    ASSERT_EQ(shot->Height(), 800);
    // The factor is read after the drawing, when it belongs to this window, and not worked out
    // here. The test thus checks that one factor serves both axes, whatever its value.
    const float scale = m_engine.GetSystem<engine::UiSystem>()->ScaleFactor();
    const int half = static_cast<int>(100.0f * scale);
    struct Case {
        const char* what;
        int x, y;
        Pixel expected;
    };
    // Probes stand 3 pixels either side of an edge, which leaves room for the rounding in `half`
    // and for a softened edge.
    const Case cases[] = {
        {"the top right corner", 597, 2, {224, 16, 16}},
        {"the bottom left corner", 2, 797, {16, 16, 224}},
        {"the middle", 300, 400, {16, 224, 16}},
        {"just inside the middle's right edge", 300 + half - 3, 400, {16, 224, 16}},
        {"just outside it", 300 + half + 3, 400, SKY},
        {"just inside its top edge", 300, 400 - half + 3, {16, 224, 16}},
        {"just outside it", 300, 400 - half - 3, SKY},
    };
    for (const Case& c : cases) {
        const Pixel p = shot->At(c.x, c.y);
        EXPECT_TRUE(p.Near(c.expected, 12))
            << c.what << " at " << c.x << "," << c.y << ": " << p.r << " " << p.g << " " << p.b;
    }
}

// The window has to change size between frames, so this test steps a GameWindow by hand where the
// others let RunWindow do it.
TEST_F(UiRenderTest, AResizedWindowKeepsTheInterfacesLayout) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    GameObject* canvas = MakeCanvas();
    MakeImage("Square", canvas, {100, 100}, {300, 300}, "#E01010");
    GameObject* corner = MakeElement("Corner", canvas, Vec2(0.0f), {100, 100});
    auto* rect = corner->GetComponent<engine::UiRect>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    corner->AddComponent<engine::Image>()->SetSprite("#1010E0");

    engine::render::WindowOptions options;
    options.vsync = false;
    engine::render::GameWindow window(options);
    const std::string path = TempPath("ui_resize_");
    // Frames until the window has taken its new size and drawn at it.
    const auto frames = [&] {
        // Events come first so that a new size is known before the step and the drawing. Several
        // rounds are run because a window system may report a resize some time after it was asked
        // for.
        for (int i = 0; i < 4; ++i) {
            window.PollEvents(m_engine);
            m_engine.Step(1.0f / 60.0f);
            window.Render(m_engine);
        }
    };
    frames();
    // SDL finds the window through the GL context that is current, so the GameWindow must already
    // exist. The new size keeps the 9:16 shape: 432 / 1080 and 768 / 1920 are both 0.4.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 432, 768);
    frames();
    // The picture is taken from the live window, so this must follow the last Render and come
    // before `window` goes out of scope.
    ASSERT_TRUE(engine::render::CaptureScreenshot(path));
    Screenshot shot(path);
    fs::remove(path);
    ASSERT_TRUE(shot.Loaded());
    ASSERT_EQ(shot.Width(), 432);
    ASSERT_EQ(shot.Height(), 768);
    // The reference canvas at 0.4 now: the square spans 40..160 from the bottom left.
    struct Case {
        const char* what;
        int x, y;
        Pixel expected;
    };
    // At the former factor of 0.5 the square's right edge would stand at 200, and the probe at 163
    // would read red. The corner's 100 units are now 40 pixels, so column 389, row 43 is 3 pixels
    // clear of it both ways.
    const Case cases[] = {
        {"the square's middle", 100, 768 - 100, {224, 16, 16}},
        {"just inside its right edge", 157, 768 - 100, {224, 16, 16}},
        {"just outside it", 163, 768 - 100, SKY},
        {"the top right corner", 429, 2, {16, 16, 224}},
        {"just outside the corner's square", 432 - 43, 43, SKY},
    };
    for (const Case& c : cases) {
        const Pixel p = shot.At(c.x, c.y);
        EXPECT_TRUE(p.Near(c.expected, 12))
            << c.what << " at " << c.x << "," << c.y << ": " << p.r << " " << p.g << " " << p.b;
    }
}

}  // namespace

namespace {

TEST_F(UiRenderTest, WorldCanvasesReadTheRightWayRoundAndRoundImagesAreRound) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    const auto view = engine::render::DefaultView(540.0f / 960.0f);
    // Two signs, red on their left and blue on their right as authored: one as placed, one turned
    // to look at the camera the way the character's pop-up is (which shows the camera its back).
    const auto sign = [&](const char* name, const Vec3& at, bool turned) {
        GameObject* canvas = MakeCanvas(true);
        canvas->SetName(name);
        canvas->GetTransform().SetPosition(at);
        canvas->GetTransform().SetLocalScale(Vec3(0.01f));
        // The direction depends on where the canvas stands, so the position is set first. Turned
        // about, its own right points to the viewer's left, and drawn plainly it would read
        // mirrored; the checks below want red on the left for both signs.
        if (turned) canvas->GetTransform().LookAt(view.position);
        canvas->GetComponent<engine::UiRect>()->SetSizeDelta({200, 100});
        MakeImage("Left", canvas, {0, 0}, {100, 100}, "#E01010");
        MakeImage("Right", canvas, {100, 0}, {100, 100}, "#1010E0");
    };
    sign("Placed", {-2.0f, 0.0f, 0.0f}, false);
    sign("Turned", {2.0f, 0.0f, 0.0f}, true);
    // A round image fills its middle and leaves its box's corners.
    GameObject* screen = MakeCanvas();
    MakeImage("Disc", screen, {100, 1500}, {300, 300}, "#10E010")->SetRound(true);

    const auto shot = Shoot();
    ASSERT_TRUE(shot->Loaded());
    // It uses the very view the second sign was turned to, and fits only the 540x960 picture that
    // Shoot takes by default.
    const auto pixelOf = [&](const Vec3& world) {
        const Vec4 clip = view.ViewProjection() * Vec4(world, 1.0f);
        return std::pair<int, int>{static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 540.0f),
                                   static_cast<int>((1.0f - (clip.y / clip.w * 0.5f + 0.5f)) * 960.0f)};
    };
    const Pixel red{224, 16, 16}, blue{16, 16, 224}, green{16, 224, 16};
    for (const float x : {-2.0f, 2.0f}) {
        SCOPED_TRACE(x < 0 ? "as placed" : "turned to the camera");
        // A sign is 200 units at 0.01, so 2 world units wide about its position, and half a unit
        // to either side is the middle of each coloured half.
        const auto [lx, ly] = pixelOf({x - 0.5f, 0.0f, 0.0f});
        const auto [rx, ry] = pixelOf({x + 0.5f, 0.0f, 0.0f});
        EXPECT_TRUE(shot->At(lx, ly).Near(red, 12)) << "left half at " << lx << "," << ly;
        EXPECT_TRUE(shot->At(rx, ry).Near(blue, 12)) << "right half at " << rx << "," << ry;
    }
    const auto [cx, cy] = CanvasPixel(250, 1650);
    EXPECT_TRUE(shot->At(cx, cy).Near(green, 12)) << "the disc's middle";
    // The disc has its centre at {250, 1650} and a radius of 150. This point is 140 away on both
    // axes, about 198 in all, so it is outside the disc though inside the box; {395, 1650} is 145
    // away and still inside.
    const auto [kx, ky] = CanvasPixel(110, 1790);
    EXPECT_TRUE(shot->At(kx, ky).Near(SKY, 12)) << "its box's corner";
    const auto [ex, ey] = CanvasPixel(395, 1650);
    EXPECT_TRUE(shot->At(ex, ey).Near(green, 12)) << "just inside its right edge";
}

}  // namespace
