/*
 * Keeps two descriptions of an element's place in step: the anchored position held here and the
 * local position in the Transform. Sync reconciles them, and the setters call it both before and
 * after a change. Sizes are not cached: LocalBox works them out from the parents' rects on each
 * call. The corner and box queries build on that and on the Transform's matrix, so they are right
 * only after the chain above has been synced.
 */
#include "engine/ui/UiRect.h"

#include "engine/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace engine {

namespace {
// Falls back to the reference resolution, so layout also works with no engine or UiSystem.
Vec2 CurrentCanvasSize() {
    if (Engine::HasCurrent())
        if (const UiSystem* ui = Engine::Current().GetSystem<UiSystem>()) return ui->CanvasSize();
    return UiSystem::REFERENCE_SIZE;
}
}  // namespace

// The first Sync adopts a pending outside move against the old anchors, and the second writes the
// place the new ones imply. Without the first, that move would be measured from the wrong
// reference point.
void UiRect::SetAnchors(const Vec2& min, const Vec2& max) {
    Sync();
    m_anchorMin = min;
    m_anchorMax = max;
    Sync();
}

void UiRect::SetPivot(const Vec2& pivot) {
    Sync();
    m_pivot = pivot;
    Sync();
}

void UiRect::SetSizeDelta(const Vec2& size) {
    Sync();
    m_size = size;
    Sync();
}

// Converts a full size into the part beyond the anchors' span: with a parent 400 wide, anchors 0
// to 1 and a wanted width of 300, the stored width is -100. It is not kept at 300 if the parent is
// resized later.
void UiRect::SetSize(const Vec2& size) {
    Vec2 span(0.0f);
    if (const UiRect* parent = FindUiOnParent<UiRect>(GetGameObject()))
        span = parent->Size() * (m_anchorMax - m_anchorMin);
    SetSizeDelta(size - span);
}

Vec2 UiRect::GetAnchoredPosition() {
    Sync();
    return m_position;
}

void UiRect::SetAnchoredPosition(const Vec2& position) {
    Sync();
    m_position = position;
    // Makes the next Sync use this value rather than the Transform's. Without a parent rect it
    // moves nothing, since Sync then places the element from the canvas or the Transform.
    m_positionFromContent = true;
    Sync();
}

bool UiRect::IsScreenCanvasRoot() const {
    const Canvas* canvas = FindUi<Canvas>(GetGameObject());
    return canvas && canvas->IsEnabled() && !canvas->IsWorldSpace() &&
           !FindUiOnParent<UiRect>(GetGameObject());
}

// Recurses up through the parents' sizes. With a parent 400 wide, anchors 0 to 1, size -20 and
// pivot 0.5, the width is 380 and the box runs from -190 to 190.
Box2 UiRect::LocalBox() const {
    Vec2 size = m_size;
    if (IsScreenCanvasRoot()) {
        size = CurrentCanvasSize();
    } else if (const UiRect* parent = FindUiOnParent<UiRect>(GetGameObject())) {
        size += parent->Size() * (m_anchorMax - m_anchorMin);
    }
    Box2 box;
    box.min = -m_pivot * size;
    box.max = box.min + size;
    return box;
}

Vec2 UiRect::AnchorReference() const {
    const UiRect* parent = FindUiOnParent<UiRect>(GetGameObject());
    if (!parent) return Vec2(0.0f);
    const Box2 parentBox = parent->LocalBox();
    // The pivot picks a point between the two anchors: anchors 0 to 1 with pivot 0.5 give the
    // parent's middle.
    const Vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parentBox.min + parentBox.Size() * anchor;
}

void UiRect::Sync() {
    Transform& transform = GetTransform();
    if (IsScreenCanvasRoot()) {
        const Vec2 size = CurrentCanvasSize();
        // Puts the bottom-left corner at the origin: a 1080x1920 canvas with pivot 0.5 sits at
        // (540, 960).
        transform.SetPosition(Vec3(size * m_pivot, 0.0f));
        transform.SetRotation(QuatIdentity());
        transform.SetLocalScale(Vec3(1.0f));
        m_positionFromContent = false;
        return;
    }
    Vec3 local = transform.GetLocalPosition();
    const Vec2 current(local.x, local.y);
    if (!FindUiOnParent<UiRect>(GetGameObject())) {
        // A root (a world-space canvas): the Transform alone places it.
        m_position = current;
        m_written = current;
        m_positionFromContent = false;
        return;
    }
    const Vec2 reference = AnchorReference();
    // A Transform that differs from the last written value was moved by someone else. With
    // reference 10 and position 5, 15 was written; if a tween sets 25, the position becomes 15.
    // When only the parent changed, the position stays and the new reference moves the element.
    if (!m_positionFromContent && current != m_written) m_position = current - reference;
    m_positionFromContent = false;
    const Vec2 wanted = reference + m_position;
    if (wanted != current) {
        local.x = wanted.x;
        local.y = wanted.y;
        transform.SetLocalPosition(local);
    }
    m_written = wanted;
}

void UiRect::SyncChain() {
    std::vector<UiRect*> chain;
    // The chain ends at the first parent object without a UiRect; rects above such a gap are not
    // synced.
    for (UiRect* r = this; r; r = FindUiOnParent<UiRect>(r->GetGameObject())) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

std::array<Vec3, 4> UiRect::WorldCorners() {
    SyncChain();
    return LaidOutCorners();
}

std::array<Vec3, 4> UiRect::LaidOutCorners() const {
    const Box2 box = LocalBox();
    const Mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const Vec2 corners[4] = {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}};
    std::array<Vec3, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = Vec3(toWorld * Vec4(corners[i], 0.0f, 1.0f));
    return out;
}

Box2 UiRect::ScreenBox() {
    const auto corners = WorldCorners();
    // Starts from a real corner, since starting from zero would stretch the box to the origin. A
    // rotated element gets the larger box that encloses it.
    Box2 box{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& c : corners) {
        box.min = glm::min(box.min, Vec2(c));
        box.max = glm::max(box.max, Vec2(c));
    }
    return box;
}

void UiRect::VisitFields(FieldVisitor& v) {
    v.Field("anchorMin", m_anchorMin);
    v.Field("anchorMax", m_anchorMax);
    v.Field("pivot", m_pivot);
    v.Field("size", m_size);
    v.Field("position", m_position);
    if (v.IsReading()) m_positionFromContent = true;
}

}  // namespace engine
