/*
 * Expires trail points at the front of a deque and appends new ones at the back. Points are added
 * in time order, so expiry can stop at the first live one.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

namespace engine {

void TrailRenderer::LateUpdate() {
    const double now = Time::GetTime();
    while (!m_points.empty() && now - m_points.front().born >= m_time) m_points.pop_front();
    if (!m_emitting) return;
    const Vec3 here = GetGameObject().GetTransform().GetPosition();
    // An object at rest still gets a fresh point once its last one has expired.
    if (m_points.empty() || glm::distance(m_points.back().position, here) >= m_minVertexDistance)
        m_points.push_back({here, now});
}

void TrailRenderer::VisitFields(FieldVisitor& v) {
    v.Field("time", m_time);
    v.Field("width", m_width);
    v.Field("minVertexDistance", m_minVertexDistance);
    v.Field("emitting", m_emitting);
    VisitRendererFields(v);
}

}  // namespace engine
