/*
 * Gives range-checked access to a line's points, converts them to world space and passes the
 * line's settings to a field visitor.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace engine {

void LineRenderer::SetPosition(int index, const Vec3& point) {
    // The range is checked before the cast, since a negative index would turn into a huge size_t.
    if (index >= 0 && index < PositionCount()) m_points[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vec3(0.0f);
    return m_points[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    // These points are already in world space, so they are copied without applying the object's
    // transform.
    if (m_useWorldSpace) return m_points;
    std::vector<Vec3> out;
    out.reserve(m_points.size());
    const Transform& t = GetGameObject().GetTransform();
    for (const Vec3& p : m_points) out.push_back(t.TransformPoint(p));
    return out;
}

void LineRenderer::VisitFields(FieldVisitor& v) {
    v.Field("points", m_points);
    v.Field("width", m_width);
    v.Field("useWorldSpace", m_useWorldSpace);
    v.Asset("texture", {&m_texture, "sprite"});
    v.Field("tileLength", m_tileLength);
    v.Field("textureOffset", m_textureOffset);
    VisitRendererFields(v);
}

}  // namespace engine
