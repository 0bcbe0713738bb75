/*
 * Checks where UI rectangles land, on a screen canvas measured from its bottom-left corner and on
 * a canvas standing in the world. Children are attached to a centred panel or straight to a canvas
 * through a Layout, and their boxes are read back after the parent, the transform or the window
 * has changed. One more test carries world points through a camera matrix onto the canvas.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasPoint.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

// The tolerance of 0.001 absorbs the float rounding that anchors, pivots and scales leave behind.
void ExpectBox(const Box2& box, Vec2 min, Vec2 max) {
    EXPECT_NEAR(box.min.x, min.x, 1e-3f);
    EXPECT_NEAR(box.min.y, min.y, 1e-3f);
    EXPECT_NEAR(box.max.x, max.x, 1e-3f);
    EXPECT_NEAR(box.max.y, max.y, 1e-3f);
}

class UiRectTest : public UiFixture {
protected:
    GameObject* canvas = MakeCanvas("Hud");
    // A 400x200 panel in the middle of the 1080x1920 canvas: x 340..740, y 860..1060.
    GameObject* panel =
        MakeElement("Panel", canvas, Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0}});
};

TEST_F(UiRectTest, AnchorsAndPivotPlaceTheRectInsideItsParent) {
    struct Case {
        const char* what;
        Layout layout;
        Vec2 min, max;
    };
    // The size is added to the span between the anchors, so -20 on the stretched 400-wide panel
    // gives 380, while anchors at one point make it the plain size. The position then offsets the
    // pivot from its anchor point: the inset case is 380x160 centred on (540, 960).
    const Case cases[] = {
        {"bottom-left anchor and pivot",
         {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}},
         {350, 880},
         {450, 930}},
        {"top-right anchor and pivot",
         {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}},
         {630, 1000},
         {730, 1050}},
        {"stretched with an inset",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}},
         {350, 880},
         {730, 1040}},
        {"stretched from a bottom-left pivot",
         {{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {10, 10}},
         {350, 870},
         {730, 1050}},
        {"stretched across, fixed height",
         {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 30}, {0, 5}},
         {340, 965},
         {740, 995}},
        {"centre anchor, top-left pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {50, 50}, {0, 0}},
         {540, 910},
         {590, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* child = MakeElement(c.what, panel, c.layout);
        ExpectBox(Rect(child).ScreenBox(), c.min, c.max);
    }
}

TEST_F(UiRectTest, ParentChangesCarryTheChildAlong) {
    GameObject* corner = MakeElement("Corner", panel, Layout{{1, 1}, {1, 1}, {1, 1}, {40, 40}, {0, 0}});
    // The panel grows about its centre to x 240..840, y 760..1160, and the corner follows its new
    // top right.
    Rect(panel).SetSizeDelta({600, 400});
    ExpectBox(Rect(corner).ScreenBox(), {800, 1120}, {840, 1160});
    EXPECT_EQ(Rect(corner).GetAnchoredPosition(), Vec2(0.0f))
        << "the anchored position survives a parent resize";

    // Scaling works about the pivot and reaches the child: the panel shrinks to x 390..690, y
    // 860..1060, and the 40-unit corner covers only 20.
    panel->GetTransform().SetLocalScale(Vec3(0.5f));
    ExpectBox(Rect(corner).ScreenBox(), {670, 1040}, {690, 1060});
}

TEST_F(UiRectTest, AMoveThroughTheTransformIsAdopted) {
    GameObject* icon = MakeElement("Icon", panel, Layout{{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    // This places the pivot, so the centred 100x100 icon reaches 50 to each side. The anchored
    // position is worked back from its anchor, the panel's bottom-left corner at (340, 860).
    icon->GetTransform().SetPosition(Vec3(100, 200, 0));
    ExpectBox(Rect(icon).ScreenBox(), {50, 150}, {150, 250});
    EXPECT_EQ(Rect(icon).GetAnchoredPosition(), Vec2(100 - 340, 200 - 860));

    Rect(icon).SetAnchoredPosition({0, 0});
    EXPECT_EQ(Vec2(icon->GetTransform().GetPosition()), Vec2(340, 860));
}

TEST_F(UiRectTest, TheScreenCanvasTakesTheWindowsScale) {
    // Width and height both give a scale of 0.5, so the canvas keeps its size. Window y runs down
    // and canvas y up: (270, 960) is divided by 0.5 and flipped to (540, 0).
    ui.SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(ui.ScaleFactor(), 0.5f);
    EXPECT_EQ(ui.CanvasSize(), Vec2(1080, 1920));
    EXPECT_EQ(ui.WindowToCanvas({0, 0}), Vec2(0, 1920)) << "the window's top left is the canvas's";
    EXPECT_EQ(ui.WindowToCanvas({270, 960}), Vec2(540, 0));

    // A wider window: the canvas grows sideways, and anchored elements follow its edges.
    ui.SetMatchWidthOrHeight(1.0f);
    // With the height deciding, the scale stays 960/1920 = 0.5 and the width becomes 1080/0.5 =
    // 2160.
    ui.SetScreenSize({1080, 960});
    EXPECT_EQ(ui.CanvasSize(), Vec2(2160, 1920));
    GameObject* right = MakeElement("Right", canvas, Layout{{1, 0}, {1, 0}, {1, 0}, {100, 100}, {0, 0}});
    ExpectBox(Rect(right).ScreenBox(), {2060, 0}, {2160, 100});
}

TEST_F(UiRectTest, WorldPointsMapOntoTheCanvas) {
    const Mat4 view = glm::lookAt(Vec3(0, 0, -10), Vec3(0, 0, 0), Vec3(0, 1, 0));
    const Mat4 projection = glm::perspective(glm::radians(60.0f), 1080.0f / 1920.0f, 0.1f, 100.0f);
    const Mat4 vp = projection * view;

    // These positions count from the canvas's centre, unlike the boxes, so the point the camera
    // looks at gives (0, 0).
    EXPECT_NEAR(WorldToCanvasPosition(Rect(canvas), vp, Vec3(0, 0, 0)).x, 0.0f, 1e-3f);
    EXPECT_NEAR(WorldToCanvasPosition(Rect(canvas), vp, Vec3(0, 0, 0)).y, 0.0f, 1e-3f);
    // The viewport runs from 0 to 1 with its middle at 0.5, and z holds the distance ahead of the
    // camera, here 10.
    const Vec3 viewport = WorldToViewport(vp, Vec3(0, 1, 0));
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4f);
    EXPECT_GT(viewport.y, 0.5f) << "up in the world is up the screen";
    EXPECT_NEAR(viewport.z, 10.0f, 1e-3f);
    EXPECT_NEAR(WorldToCanvasPosition(Rect(canvas), vp, Vec3(0, 1, 0)).y, (viewport.y - 0.5f) * 1920.0f,
                1e-2f);

    // This point lies in the camera's own plane, where the perspective divisor is zero; the result
    // must still be finite.
    const Vec3 onCameraPlane = WorldToViewport(vp, Vec3(1, 0, -10));
    EXPECT_TRUE(std::isfinite(onCameraPlane.x) && std::isfinite(onCameraPlane.y));
}

TEST_F(UiRectTest, AWorldSpaceCanvasPlacesItsElementsInTheWorld) {
    GameObject* sign = MakeCanvas("Sign", 0, true);
    Rect(sign).SetSizeDelta({200, 100});
    sign->GetTransform().SetPosition(Vec3(5, 3, 0));
    // At 0.01 the 200x100 sign measures 2x1 world units, so its top-right corner is 1 right of and
    // 0.5 above its centre.
    sign->GetTransform().SetLocalScale(Vec3(0.01f));
    GameObject* label = MakeElement("Count", sign, Layout{{1, 1}, {1, 1}, {1, 1}, {50, 20}, {0, 0}});
    const auto corners = Rect(label).WorldCorners();
    EXPECT_NEAR(corners[2].x, 5.0f + 1.0f, 1e-4f) << "top-right corner: half the sign's width to the right";
    EXPECT_NEAR(corners[2].y, 3.0f + 0.5f, 1e-4f);
}

}  // namespace
