#pragma once
// The interface as a whole: the canvases, the window's scale, the UI raycast and the draw list.
//
// Screen-space canvases use the 1080x1920 reference resolution scaled to the window: the scale
// blends the width and height ratios (SetMatchWidthOrHeight, 0 = width, 1 = height, in log
// space), and the canvas measures the window divided by the scale. Headless, the window is
// 1080x1920 and the scale 1. Canvas points are pixels of that space, origin bottom left, y up.
//
// Order: screen-space canvases by sort order (ties: the one enabled later on top); inside a
// canvas, depth first, a later sibling over an earlier one.

#include "engine/EngineSystem.h"
#include "engine/scene/MathTypes.h"
#include "engine/ui/Box2.h"
#include "engine/ui/UiGroup.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Image;
class Label;
class UiRect;

// One hit of the UI raycast.
struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

// One thing to draw: the element's local box, mapped by `toWorld` (for screen-space canvases into
// canvas pixels, for world-space ones into the 3D world), with its final colour (graphic colour,
// groups' alpha and button tint multiplied).
struct UiDrawItem {
    const Image* image = nullptr;  // one of image and label is set
    const Label* label = nullptr;
    Box2 box;
    Mat4 toWorld{1.0f};
    Vec4 color{1.0f};
    bool worldSpace = false;
    Mat4 canvasToWorld{1.0f};  // the root canvas's, for world-space items
};

// A world-space canvas reads the right way round from its front, the side its forward axis points
// away from. Seen from behind (a canvas turned to look at the camera shows its back), this is the
// half turn about the canvas's own vertical axis that turns its face to `eye`; else the identity.
Mat4 ReadableFrom(const Mat4& canvasToWorld, const Vec3& eye);

class UiSystem final : public EngineSystem {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080.0f, 1920.0f};

    // The window's size in pixels (the window engineer calls this on every resize).
    void SetScreenSize(const Vec2& pixels);
    const Vec2& GetScreenSize() const { return m_screen; }
    void SetMatchWidthOrHeight(float match);
    // Window pixels per canvas pixel.
    float ScaleFactor() const { return m_scale; }
    // The screen-space canvas in canvas pixels (the reference resolution when the aspects agree).
    Vec2 CanvasSize() const { return m_screen / m_scale; }
    // Whether a window draws the interface (the drawer marks it at its first frame); headless it
    // stays false and purely visual effects skip their work.
    bool IsDrawn() const { return m_drawn; }
    void MarkDrawn() { m_drawn = true; }
    // A window pixel (origin top left, y down, as the window reports it) as a canvas point.
    Vec2 WindowToCanvas(const Vec2& windowPixel) const;

    // The topmost element under a canvas point that blocks rays, skipping objects on
    // `skipLayer` (empty: skip none). Screen-space canvases only.
    UiHit Raycast(const Vec2& point, std::string_view skipLayer = {}) const;
    // Every blocking element under the point, topmost first.
    std::vector<UiHit> RaycastAll(const Vec2& point) const;

    // What to draw this frame: world-space canvases first, then screen-space ones bottom to top.
    std::vector<UiDrawItem> BuildDrawList() const;

    // Canvases join while active and enabled (Canvas does this itself).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Root canvases (no enabled canvas above them) in draw order.
    std::vector<Canvas*> RootCanvases() const;

private:
    using Visitor = std::function<void(GameObject&, UiRect*, const GroupState&)>;
    // Lays out and visits an active subtree in draw order, with the groups' combined state.
    static void Walk(GameObject& object, const GroupState& above, const Visitor& visit);

    Vec2 m_screen = REFERENCE_SIZE;
    float m_match = 0.5f;
    bool m_drawn = false;
    float m_scale = 1.0f;
    std::vector<Canvas*> m_canvases;
};

}  // namespace engine
