#pragma once
// Marks a box the agents walk around: `center` and `size` in the object's local space, turned
// and scaled with it. Its footprint is cut out of the navigation mesh at the next build.
// Content fields: `center` (Vec3), `size` (Vec3, default 1 1 1), `evenWhenHidden` (bool: the box
// is cut out while its object is hidden too, as a site that will be shown later must be).

#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

struct NavGeometry;

class NavObstacle final : public Component {
    ENGINE_COMPONENT(NavObstacle)
public:
    const Vec3& GetCenter() const { return m_center; }
    void SetCenter(const Vec3& center) { m_center = center; }
    const Vec3& GetSize() const { return m_size; }
    void SetSize(const Vec3& size) { m_size = size; }
    bool IsEvenWhenHidden() const { return m_evenWhenHidden; }
    void SetEvenWhenHidden(bool value) { m_evenWhenHidden = value; }
    void AddTo(NavGeometry& geometry) const;

    void VisitFields(FieldVisitor& v) override {
        v.Field("center", m_center);
        v.Field("size", m_size);
        v.Field("evenWhenHidden", m_evenWhenHidden);
    }

private:
    Vec3 m_center{0.0f};
    Vec3 m_size{1.0f};
    bool m_evenWhenHidden = false;
};

}  // namespace engine
