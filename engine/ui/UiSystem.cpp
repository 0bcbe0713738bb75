/*
 * Keeps the list of canvases, converts window pixels to canvas units, and produces both the
 * pointer hits and the draw list. Both results come from Walk, which goes depth first, lays out
 * each rect on the way and carries the group state down. Visiting order is drawing order, so the
 * ray casts read it backwards to get the topmost element first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Graphic* FindGraphic(const GameObject& object) {
    // An image wins over a label on the same object, the same choice BuildDrawList makes for its
    // items.
    if (Image* image = FindUi<Image>(object)) return image;
    if (Label* label = FindUi<Label>(object)) return label;
    return nullptr;
}

// Stops at the parent because Walk adds the object's own group itself. Counting it here too would
// turn a canvas alpha of 0.5 into 0.25.
GroupState GroupsAbove(const GameObject& object) {
    const Transform* parent = object.GetTransform().GetParent();
    return parent ? GroupStateOf(parent->GetGameObject()) : GroupState{};
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Inside the quad of four corners in order, whichever way they wind (edges count as inside).
bool InsideQuad(const std::array<Vec3, 4>& c, const Vec2& p) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a(c[i]);
        const Vec2 b(c[(i + 1) % 4]);
        const float side = Cross(b - a, p - a);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

// The tint of a button on its own graphic: darker while held, faded while not interactable.
Vec4 ButtonTint(const GameObject& object) {
    const Button* button = FindUi<Button>(object);
    // A disabled button must be caught before the next test, since IsInteractable is false for it
    // as well and its graphic would fade.
    if (!button || !button->IsEnabled()) return Vec4(1.0f);
    if (!button->IsInteractable()) return Vec4(0.78f, 0.78f, 0.78f, 0.5f);
    if (button->IsPressed()) return Vec4(0.78f, 0.78f, 0.78f, 1.0f);
    return Vec4(1.0f);
}

}  // namespace

// The result goes on top of canvasToWorld and does not replace it: into canvas space, half a turn
// about the canvas's y axis, and back out. With the eye on the side local z points away from, it
// is the identity. Negating both x and z makes this a rotation, so text is turned round and not
// mirrored.
Mat4 ReadableFrom(const Mat4& canvasToWorld, const Vec3& eye) {
    const Vec3 forward(canvasToWorld[2]);
    const Vec3 centre(canvasToWorld[3]);
    if (glm::dot(forward, eye - centre) <= 0.0f) return Mat4(1.0f);
    const Mat4 flip = glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, -1.0f));
    return canvasToWorld * flip * glm::inverse(canvasToWorld);
}

void UiSystem::SetScreenSize(const Vec2& pixels) {
    // At least one pixel each way keeps the logarithms finite when the window has no size.
    m_screen = glm::max(pixels, Vec2(1.0f));
    const float logWidth = std::log2(m_screen.x / REFERENCE_SIZE.x);
    const float logHeight = std::log2(m_screen.y / REFERENCE_SIZE.y);
    // Blending the logarithms makes doubling and halving weigh the same. A 2160x1920 window
    // against 1080x1920 gives 1 and 0, so a match of 0.5 yields a scale of about 1.41; a match of
    // 0 follows the width alone and 1 the height.
    m_scale = std::exp2(logWidth + (logHeight - logWidth) * m_match);
}

void UiSystem::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    SetScreenSize(m_screen);
}

Vec2 UiSystem::WindowToCanvas(const Vec2& windowPixel) const {
    // Window y runs down from the top, canvas y up from the bottom. In a 2160x3840 window at scale
    // 2, pixel (200, 3640) becomes (100, 100).
    return Vec2(windowPixel.x, m_screen.y - windowPixel.y) / m_scale;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // A canvas listed twice would be drawn and hit twice. The list holds plain pointers, so a
    // canvas has to be removed before it is destroyed.
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end())
        m_canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(m_canvases, &canvas);
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : m_canvases) {
        bool nested = false;
        for (const Transform* t = canvas->GetTransform().GetParent(); t && !nested; t = t->GetParent()) {
            const Canvas* above = FindUi<Canvas>(t->GetGameObject());
            // A nested canvas is reached by the walk from the one above it, so listing it as a
            // root would visit it twice. A canvas that is switched off does not count as being
            // above.
            nested = above && above->IsActiveAndEnabled();
        }
        if (!nested) roots.push_back(canvas);
    }
    // World-space first (drawn with the scene), then screen-space by sort order, stable.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
        return a->GetSortOrder() < b->GetSortOrder();
    });
    return roots;
}

void UiSystem::Walk(GameObject& object, const GroupState& above, const Visitor& visit) {
    if (!object.ActiveInHierarchy()) return;
    UiRect* rect = FindUi<UiRect>(object);
    // Sync does not lay out parents, so this has to come before the visit and before the children
    // are walked.
    if (rect) rect->Sync();
    GroupState state = above;
    if (const UiGroup* group = FindUi<UiGroup>(object)) state = state.Then(*group);
    visit(object, rect, state);
    for (Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), state, visit);
}

std::vector<UiHit> UiSystem::RaycastAll(const Vec2& point) const {
    std::vector<UiHit> hits;
    const std::vector<Canvas*> roots = RootCanvases();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas* canvas = *it;
        if (canvas->IsWorldSpace()) continue;
        std::vector<UiHit> inCanvas;
        Walk(canvas->GetGameObject(), GroupsAbove(canvas->GetGameObject()),
             [&](GameObject& object, UiRect* rect, const GroupState& state) {
                 // Returning skips this object only. Its children are still visited, and one whose
                 // group ignores its parents may block rays again.
                 if (!rect || !state.blocksRays) return;
                 Graphic* graphic = FindGraphic(object);
                 if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->IsRayTarget()) return;
                 if (InsideQuad(rect->LaidOutCorners(), point)) inCanvas.push_back(UiHit{&object, graphic});
             });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

UiHit UiSystem::Raycast(const Vec2& point, std::string_view skipLayer) const {
    // Elements on skipLayer let the ray through to whatever lies beneath them.
    for (const UiHit& hit : RaycastAll(point))
        if (skipLayer.empty() || hit.object->GetLayer() != skipLayer) return hit;
    return UiHit{};
}

std::vector<UiDrawItem> UiSystem::BuildDrawList() const {
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : RootCanvases()) {
        const bool world = canvas->IsWorldSpace();
        const Mat4 canvasToWorld = canvas->GetTransform().LocalToWorldMatrix();
        Walk(canvas->GetGameObject(), GroupsAbove(canvas->GetGameObject()),
             [&](GameObject& object, UiRect* rect, const GroupState& state) {
                 if (!rect) return;
                 Graphic* graphic = FindGraphic(object);
                 if (!graphic || !graphic->IsActiveAndEnabled()) return;
                 UiDrawItem item;
                 item.image = FindUi<Image>(object);
                 item.label = item.image ? nullptr : FindUi<Label>(object);
                 item.box = rect->LocalBox();
                 item.toWorld = object.GetTransform().LocalToWorldMatrix();
                 // Colours multiply component by component: an opaque graphic on a button that is
                 // not interactable, under a group at 0.5, ends at an alpha of 0.25.
                 item.color = graphic->GetColor() * ButtonTint(object);
                 if (item.image)
                     if (const auto spriteColour = item.image->SpriteColour()) item.color *= *spriteColour;
                 item.color.w *= state.alpha;
                 item.worldSpace = world;
                 item.canvasToWorld = canvasToWorld;
                 // Fully transparent items are left out of the drawing, though RaycastAll does not
                 // look at alpha and can still hit them.
                 if (item.color.w > 0.0f) items.push_back(item);
             });
    }
    return items;
}

}  // namespace engine
