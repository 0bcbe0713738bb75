#pragma once
// Marks ground the agents may walk on: the mesh of the object's MeshFilter under its world
// transform, or, when `size` is set, a flat rectangle of that size (x, z, in metres: the object's
// scale does not stretch it) around the object's position, turned with it.
// Read when the navigation mesh is built. Content fields: `size` (Vec2, default 0 0: the mesh).

#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

struct NavGeometry;

class NavWalkable final : public Component {
    ENGINE_COMPONENT(NavWalkable)
public:
    const Vec2& GetSize() const { return m_size; }
    void SetSize(const Vec2& size) { m_size = size; }
    // Adds this ground's triangles; false when there is nothing to add (no mesh and no size).
    bool AddTo(NavGeometry& geometry) const;

    void VisitFields(FieldVisitor& v) override { v.Field("size", m_size); }

private:
    Vec2 m_size{0.0f};
};

}  // namespace engine
