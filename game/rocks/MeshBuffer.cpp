/*
 * Holds the working arrays the bake passes write into, with separate used counts marking how much
 * of each array is live. The adding and replacing calls go through Require before they write, and
 * the three-array Append is the shared path: the mesh, buffer and Override versions all end in it.
 * Passes usually read the current contents as spans, build new lists elsewhere, and hand them back
 * through Override or OverrideTriangles. GetMesh finally copies the live parts out.
 */
#include "game/rocks/MeshBuffer.h"

#include "game/rocks/RockExtensions.h"

#include <algorithm>
#include <string>

namespace TRUV {

using engine::Vec3;
using engine::Vec4;

// Each array gets the full capacity at once, so later writes never reallocate and spans keep
// pointing at valid storage. The limit applies to indices too: a capacity of 1000 holds at most
// 333 triangles.
MeshBuffer::MeshBuffer(size_t capacity)
    : m_capacity(capacity), m_vertices(capacity), m_triangles(capacity), m_colors(capacity) {}

void MeshBuffer::Require(size_t used, size_t adding, const char* what) const {
    // Subtracting from the capacity avoids the overflow that `used + adding` could have; it relies
    // on `used` never exceeding the capacity. With capacity 1000 and 998 used, adding 3 throws
    // because only 2 are free.
    if (adding > m_capacity - used)
        throw MeshBufferOverflow("mesh buffer of capacity " + std::to_string(m_capacity) +
                                 " has no room for " + std::to_string(adding) + " more " + what + " (holds " +
                                 std::to_string(used) + ")");
}

// Only the counts drop to zero. The old elements stay in the arrays until overwritten.
void MeshBuffer::Clear() {
    m_vertexCount = 0;
    m_triangleCount = 0;
    m_colorCount = 0;
}

void MeshBuffer::Append(std::span<const Vec3> vs, std::span<const int32_t> ts, std::span<const Vec4> cs) {
    // Check all three first so a refused append leaves the buffer whole.
    Require(m_vertexCount, vs.size(), "vertices");
    Require(m_triangleCount, ts.size(), "indices");
    Require(m_colorCount, cs.size(), "colours");
    // Taken before the vertex count moves. With 6 vertices held, an incoming index 2 is stored as
    // 8.
    const auto offset = static_cast<int32_t>(m_vertexCount);
    Extensions::BlockCopy(vs, 0, std::span<Vec3>(m_vertices), m_vertexCount, vs.size());
    m_vertexCount += vs.size();
    for (size_t i = 0; i < ts.size(); ++i) m_triangles[m_triangleCount + i] = ts[i] + offset;
    m_triangleCount += ts.size();
    Extensions::BlockCopy(cs, 0, std::span<Vec4>(m_colors), m_colorCount, cs.size());
    m_colorCount += cs.size();
}

void MeshBuffer::Append(const engine::Mesh& mesh) {
    if (mesh.colors.size() == mesh.vertices.size()) {
        Append(mesh.vertices, mesh.triangles, mesh.colors);
        return;
    }
    // Without a colour per vertex the colours would drift onto other vertices (or other rocks).
    const std::vector<Vec4> white(mesh.vertices.size(), Vec4(1.0f));
    Append(mesh.vertices, mesh.triangles, white);
}

void MeshBuffer::Append(const MeshBuffer& other) {
    Append(other.Vertices(), other.Triangles(), other.Colors());
}

void MeshBuffer::AddVertex(const Vec3& v) {
    Require(m_vertexCount, 1, "vertices");
    m_vertices[m_vertexCount++] = v;
}

void MeshBuffer::AddColor(const Vec4& c) {
    Require(m_colorCount, 1, "colours");
    m_colors[m_colorCount++] = c;
}

void MeshBuffer::AddTriangle(int32_t i0, int32_t i1, int32_t i2) {
    // Asks for all three slots at once, so a triangle is never left half written.
    Require(m_triangleCount, 3, "indices");
    m_triangles[m_triangleCount++] = i0;
    m_triangles[m_triangleCount++] = i1;
    m_triangles[m_triangleCount++] = i2;
}

void MeshBuffer::ReplaceVertex(size_t source, size_t destination) {
    // The limit is the capacity, not the used count, and the copy leaves the count as it is.
    if (source >= m_capacity || destination >= m_capacity)
        throw MeshBufferOverflow("mesh buffer vertex " + std::to_string(std::max(source, destination)) +
                                 " is outside its capacity " + std::to_string(m_capacity));
    m_vertices[destination] = m_vertices[source];
}

void MeshBuffer::OverrideTriangles(std::span<const int32_t> ts) {
    Require(0, ts.size(), "indices");
    Extensions::BlockCopy(ts, 0, std::span<int32_t>(m_triangles), 0, ts.size());
    m_triangleCount = ts.size();
}

void MeshBuffer::Override(std::span<const Vec3> vs, std::span<const int32_t> ts, std::span<const Vec4> cs) {
    // Checked as if the buffer were empty, and before Clear, so an oversized replacement throws
    // while the old contents are still there. After Clear the index offset is 0, so the indices go
    // in unchanged.
    Require(0, vs.size(), "vertices");
    Require(0, ts.size(), "indices");
    Require(0, cs.size(), "colours");
    Clear();
    Append(vs, ts, cs);
}

engine::Mesh MeshBuffer::GetMesh() const {
    engine::Mesh mesh;
    mesh.vertices.assign(m_vertices.begin(), m_vertices.begin() + static_cast<std::ptrdiff_t>(m_vertexCount));
    mesh.triangles.assign(m_triangles.begin(),
                          m_triangles.begin() + static_cast<std::ptrdiff_t>(m_triangleCount));
    mesh.colors.assign(m_colors.begin(), m_colors.begin() + static_cast<std::ptrdiff_t>(m_colorCount));
    return mesh;
}

}  // namespace TRUV
