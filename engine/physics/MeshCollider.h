#pragma once
// A triangle mesh as a collider: its own mesh when one is set, else the mesh of the object's
// MeshFilter. Meant for static things (the ground, rocks): a mesh on a moving rigid body is
// still tested, but two meshes never touch each other. A convex collider uses the mesh's convex
// hull, and a point inside it is its own closest point.
// Content fields: `isTrigger`, `convex`.

#include "engine/physics/Collider.h"
#include "engine/physics/ConvexHull.h"

#include <memory>

namespace engine {

class MeshFilter;

class MeshCollider final : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    MeshCollider() : Collider(true) {}
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    // Replaces the collider's mesh (nullptr: use the MeshFilter's); the collision data is rebuilt.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool IsConvex() const { return m_convex; }
    void SetConvex(bool convex);

    WorldShape ComputeWorldShape() const override;
    Vec3 ClosestPoint(const Vec3& worldPoint) const override;
    void VisitFields(FieldVisitor& v) override;

protected:
    bool ShapeSourceChanged() const override;

private:
    const Mesh* SourceMesh() const;
    void Invalidate();

    std::shared_ptr<Mesh> m_mesh;
    bool m_convex = false;
    // World triangles for the last transform, rebuilt when the transform or the mesh changes.
    mutable MeshFilter* m_filter = nullptr;
    mutable size_t m_filterSearchKey = static_cast<size_t>(-1);
    mutable const Mesh* m_cachedMesh = nullptr;
    mutable size_t m_cachedCounts = 0;
    mutable Mat4 m_cachedMatrix{0.0f};
    mutable bool m_cacheValid = false;
    mutable std::vector<Vec3> m_worldTriangles;
    mutable ConvexHull m_hull;
    mutable bool m_hullValid = false;
};

}  // namespace engine
