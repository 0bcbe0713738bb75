/*
 * Turns a mesh into world-space triangles for the physics step and answers closest-point queries
 * against it. The source is the collider's own mesh or, without one, the MeshFilter's.
 * ComputeWorldShape rebuilds the triangles only when the mesh, its counts or the matrix differ
 * from the cached ones, and ClosestPoint goes through it so both work from the same state.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Meshes are edited by replacing them or changing their size, so this tells when to rebuild.
size_t MeshCounts(const Mesh* mesh) {
    // The triangles term counts indices: 4 vertices and 6 indices give 4 * 1000003 + 6 = 4000018.
    return mesh ? mesh->VertexCount() * 1000003u + mesh->triangles.size() : 0;
}
}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    m_mesh = std::move(mesh);
    Invalidate();
}

void MeshCollider::SetConvex(bool convex) {
    if (m_convex == convex) return;
    m_convex = convex;
    Invalidate();
}

void MeshCollider::Invalidate() {
    m_cacheValid = false;
    m_hullValid = false;
    ShapeChanged();
}

// Compares with what the last ComputeWorldShape stored, so it stays true until the shape is
// computed again.
bool MeshCollider::ShapeSourceChanged() const {
    const Mesh* mesh = SourceMesh();
    return mesh != m_cachedMesh || MeshCounts(mesh) != m_cachedCounts;
}

const Mesh* MeshCollider::SourceMesh() const {
    if (m_mesh) return m_mesh.get();
    // Components are only ever added, so their count tells when to look for the filter again.
    const size_t key = GetGameObject().Components().size();
    // The key starts at the largest size_t, so the first call searches; a failed search is not
    // repeated until the component count changes.
    if (!m_filter && key != m_filterSearchKey) {
        m_filter = GetGameObject().GetComponent<MeshFilter>();
        m_filterSearchKey = key;
    }
    return m_filter ? m_filter->GetSharedMesh().get() : nullptr;
}

WorldShape MeshCollider::ComputeWorldShape() const {
    const Mesh* mesh = SourceMesh();
    const Mat4 m = GetTransform().LocalToWorldMatrix();
    const size_t counts = MeshCounts(mesh);
    // The hull is in local space, so a new matrix alone keeps it. This must run before
    // m_cachedMesh and m_cachedCounts are overwritten below.
    if (mesh != m_cachedMesh || counts != m_cachedCounts) m_hullValid = false;
    if (!m_cacheValid || mesh != m_cachedMesh || counts != m_cachedCounts || m != m_cachedMatrix) {
        m_worldTriangles.clear();
        if (mesh && m_convex) {
            if (!m_hullValid) {
                m_hull = ConvexHull::FromMesh(*mesh);
                m_hullValid = true;
            }
            const std::vector<Vec3>& points = m_hull.Points();
            for (const auto& tri : m_hull.Surface())
                for (int32_t corner : tri)
                    m_worldTriangles.push_back(Vec3(m * Vec4(points[static_cast<size_t>(corner)], 1.0f)));
        } else if (mesh) {
            const auto& tris = mesh->triangles;
            const size_t n = mesh->vertices.size();
            // One or two leftover indices are ignored: 7 indices give two triangles.
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                // Bad indices drop their triangle rather than read past the vertices.
                if (tris[i] < 0 || tris[i + 1] < 0 || tris[i + 2] < 0) continue;
                const auto a = static_cast<size_t>(tris[i]);
                const auto b = static_cast<size_t>(tris[i + 1]);
                const auto c = static_cast<size_t>(tris[i + 2]);
                if (a >= n || b >= n || c >= n) continue;
                for (size_t corner : {a, b, c})
                    m_worldTriangles.push_back(Vec3(m * Vec4(mesh->vertices[corner], 1.0f)));
            }
        }
        m_cachedMesh = mesh;
        m_cachedCounts = counts;
        m_cachedMatrix = m;
        m_cacheValid = true;
    }
    WorldShape shape;
    shape.kind = WorldShape::MESH;
    // The shape points at this collider's own buffer, which the next rebuild refills in place.
    shape.triangles = &m_worldTriangles;
    shape.UpdateBounds();
    return shape;
}

Vec3 MeshCollider::ClosestPoint(const Vec3& worldPoint) const {
    // Called first even for a convex collider, since it brings m_hull and m_hullValid up to date
    // for the test below.
    const WorldShape shape = ComputeWorldShape();
    if (m_convex && m_hullValid && !m_hull.IsEmpty())
        return m_hull.ClosestPoint(GetTransform().LocalToWorldMatrix(), worldPoint);
    return ClosestPointOnShape(shape, worldPoint);
}

void MeshCollider::VisitFields(FieldVisitor& v) {
    ShapeChanged();
    v.Field("isTrigger", m_isTrigger);
    v.Field("convex", m_convex);
}

}  // namespace engine
