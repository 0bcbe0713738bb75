#pragma once
// The rectangle of an interface element, laid out against its parent's rectangle: anchors (a
// point or a span of the parent, 0..1), a pivot (0..1 of the element), a size beyond the
// anchors' span, and the pivot's position relative to the anchors.
//
// The object's Transform stays the one place that moves the element: the rect writes the local
// position it implies into the Transform, and adopts a local position that someone else wrote
// (a move tween, SetPosition). In a screen-space canvas world positions are canvas pixels of the
// 1080x1920 reference resolution, origin at the bottom left, y up.
//
// Content fields: anchorMin, anchorMax, pivot, size, position (all 2D).

#include "engine/scene/Behaviour.h"
#include "engine/ui/Box2.h"

#include <array>

namespace engine {

class UiRect final : public Behaviour {
    ENGINE_COMPONENT(UiRect)
public:
    const Vec2& GetAnchorMin() const { return m_anchorMin; }
    const Vec2& GetAnchorMax() const { return m_anchorMax; }
    const Vec2& GetPivot() const { return m_pivot; }
    // Size beyond the anchors' span: the full size when both anchors are the same point.
    const Vec2& GetSizeDelta() const { return m_size; }
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& pivot);
    void SetSizeDelta(const Vec2& size);
    // Sets the size along both axes, whatever the anchors span.
    void SetSize(const Vec2& size);

    // The pivot's offset from the anchors' reference point, in the parent's local units.
    Vec2 GetAnchoredPosition();
    void SetAnchoredPosition(const Vec2& position);

    // The rectangle in local units, relative to the pivot.
    Box2 LocalBox() const;
    Vec2 Size() const { return LocalBox().Size(); }
    // Corners (bottom-left, top-left, top-right, bottom-right) in world space; for a screen-space
    // canvas, canvas pixels. Lays out the chain of parents first.
    std::array<Vec3, 4> WorldCorners();
    // The same corners as the Transforms stand now, without laying out.
    std::array<Vec3, 4> LaidOutCorners() const;
    // The box around the world corners in x and y: the element's place on a screen-space canvas.
    Box2 ScreenBox();

    // Brings the Transform's local position in line with the layout (adopting an outside move).
    // Parents are not laid out; WorldCorners does that.
    void Sync();
    // Sync of every rect from the root down to this one.
    void SyncChain();

    void Awake() override { SyncChain(); }
    void VisitFields(FieldVisitor& v) override;

private:
    Vec2 AnchorReference() const;
    // The root of a screen-space canvas takes the canvas's size and place, whatever it holds.
    bool IsScreenCanvasRoot() const;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_size{100.0f};
    Vec2 m_position{0.0f};
    // The local position last written into the Transform, to notice moves made elsewhere.
    Vec2 m_written{0.0f};
    // A position just read from content wins over the Transform at the next Sync.
    bool m_positionFromContent = false;
};

}  // namespace engine
