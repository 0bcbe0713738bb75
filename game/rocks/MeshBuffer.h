#pragma once
// A fixed-capacity working copy of a mesh's vertices, triangle indices and vertex colours. The
// baker fills it rock by rock and turns it back into a mesh. Every write checks the capacity and
// throws MeshBufferOverflow instead of running past the arrays.

#include "engine/graphics/Mesh.h"
#include "engine/scene/MathTypes.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace TRUV {

class MeshBufferOverflow : public std::length_error {
public:
    using std::length_error::length_error;
};

class MeshBuffer {
public:
    explicit MeshBuffer(size_t capacity);

    size_t Capacity() const { return m_capacity; }
    size_t VertexCount() const { return m_vertexCount; }
    // Counts indices, not triangles.
    size_t TriangleCount() const { return m_triangleCount; }
    size_t ColorCount() const { return m_colorCount; }

    std::span<const engine::Vec3> Vertices() const { return {m_vertices.data(), m_vertexCount}; }
    std::span<engine::Vec3> Vertices() { return {m_vertices.data(), m_vertexCount}; }
    std::span<const int32_t> Triangles() const { return {m_triangles.data(), m_triangleCount}; }
    std::span<const engine::Vec4> Colors() const { return {m_colors.data(), m_colorCount}; }

    void Clear();
    // Appends the arrays, shifting the new indices by the vertex count before the call. Throws
    // MeshBufferOverflow, leaving the buffer unchanged, when any array would outgrow the capacity.
    void Append(std::span<const engine::Vec3> vs, std::span<const int32_t> ts,
                std::span<const engine::Vec4> cs);
    // A mesh without colours gets white vertices, so a colour is always found at a vertex's index.
    void Append(const engine::Mesh& mesh);
    void Append(const MeshBuffer& other);
    void AddVertex(const engine::Vec3& v);
    void AddColor(const engine::Vec4& c);
    void AddTriangle(int32_t i0, int32_t i1, int32_t i2);
    void ReplaceVertex(size_t source, size_t destination);
    // Replaces the indices only; vertices and colours stay.
    void OverrideTriangles(std::span<const int32_t> ts);
    // Replaces the whole contents (counts emptied first).
    void Override(std::span<const engine::Vec3> vs, std::span<const int32_t> ts,
                  std::span<const engine::Vec4> cs);
    // A new mesh holding copies of the used parts of the three arrays.
    engine::Mesh GetMesh() const;

private:
    void Require(size_t used, size_t adding, const char* what) const;

    size_t m_capacity;
    std::vector<engine::Vec3> m_vertices;
    std::vector<int32_t> m_triangles;
    std::vector<engine::Vec4> m_colors;
    size_t m_vertexCount = 0;
    size_t m_triangleCount = 0;
    size_t m_colorCount = 0;
};

}  // namespace TRUV
