#pragma once
// The root of an interface tree. A screen-space canvas covers the window at the 1080x1920
// reference resolution (scaled to the window by the UiSystem); a world-space canvas is a flat
// rectangle placed in the 3D world by its Transform (signs, countdowns, pop-ups), its rect units
// scaled by the Transform's scale. Screen-space canvases stack by sort order, higher on top.
//
// Content fields: worldSpace (bool), sortOrder (int).

#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace engine {

class Canvas final : public Behaviour {
    ENGINE_COMPONENT(Canvas)
public:
    bool IsWorldSpace() const { return m_worldSpace; }
    void SetWorldSpace(bool worldSpace) { m_worldSpace = worldSpace; }
    int32_t GetSortOrder() const { return m_sortOrder; }
    void SetSortOrder(int32_t order) { m_sortOrder = order; }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool m_worldSpace = false;
    int32_t m_sortOrder = 0;
};

}  // namespace engine
