/*
 * LateUpdate compares a signature of the active child rects with the one saved by the last
 * Rebuild, and lays out again only when they differ. Changing padding or spacing alone doesn't
 * alter the signature.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiLookup.h"
#include "engine/ui/UiRect.h"

namespace engine {

std::vector<std::pair<const void*, float>> VerticalLayout::Signature() const {
    std::vector<std::pair<const void*, float>> rows;
    for (const Transform* child : GetTransform().Children()) {
        const GameObject& object = child->GetGameObject();
        // Hidden children are left out, so showing or hiding one changes the signature and closes
        // or opens its gap.
        if (!object.ActiveSelf()) continue;
        if (const UiRect* rect = FindUi<UiRect>(object)) rows.emplace_back(rect, rect->GetSizeDelta().y);
    }
    return rows;
}

void VerticalLayout::LateUpdate() {
    if (Signature() != m_laidOut) Rebuild();
}

void VerticalLayout::Rebuild() {
    m_laidOut = Signature();
    float top = -m_padding;
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf()) continue;
        UiRect* rect = FindUi<UiRect>(object);
        if (!rect) continue;
        // Read before the anchors change and written back unchanged, so the saved signature still
        // matches afterwards.
        const float height = rect->GetSizeDelta().y;
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({-2.0f * m_padding, height});
        rect->SetAnchoredPosition({0.0f, top});
        // With padding 10, spacing 5 and heights 40 and 60, the tops are -10 and -55.
        top -= height + m_spacing;
    }
}

void VerticalLayout::VisitFields(FieldVisitor& v) {
    v.Field("padding", m_padding);
    v.Field("spacing", m_spacing);
}

}  // namespace engine
