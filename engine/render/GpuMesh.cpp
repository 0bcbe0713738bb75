/*
 * Uploads a mesh once into static vertex and index buffers, then draws many copies of it from a
 * third buffer that is refilled for drawing. The constructor records the whole attribute layout in
 * one vertex array, locations 0 to 2 per vertex and 3 to 7 per instance, so a draw only binds that
 * array, writes the instances and issues one call. The GL context must be current from
 * construction through destruction.
 */
#include "engine/render/GpuMesh.h"

#include "engine/render/VertexLayout.h"

#include <cstdint>

namespace engine::render {

namespace {
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
};

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.vertices.size());
    // A normal or colour list of another length than the vertices is ignored as a whole: the mesh
    // then gets upward normals or plain white.
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {mesh.vertices[i], hasNormals ? mesh.normals[i] : Vec3(0.0f, 1.0f, 0.0f),
                       hasColors ? mesh.colors[i] : Vec4(1.0f)};
    // Indices out of range would read past the buffer on some drivers: draw none of a bad mesh.
    std::vector<uint32_t> indices;
    if (mesh.IsValid()) indices.assign(mesh.triangles.begin(), mesh.triangles.end());
    m_indexCount = static_cast<GLsizei>(indices.size());

    glGenVertexArrays(1, &m_vao);
    glBindVertexArray(m_vao);
    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));

    glGenBuffers(1, &m_indices);
    // The index buffer binding is stored in the vertex array, so this must happen while the array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &m_instances);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    // A matrix takes four attribute locations, one per column: column 2 goes to location 5 and
    // starts 2 * 16 = 32 bytes into the model.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              BufferOffset(offsetof(MeshInstance, model) + column * sizeof(Vec4)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          BufferOffset(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &m_instances);
    glDeleteBuffers(1, &m_indices);
    glDeleteBuffers(1, &m_vertices);
    glDeleteVertexArrays(1, &m_vao);
}

void GpuMesh::DrawInstanced(const std::vector<MeshInstance>& instances) {
    if (instances.empty() || m_indexCount == 0) return;
    glBindVertexArray(m_vao);
    // The array buffer binding is not part of the vertex array, so the upload below needs it set.
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
    // Storage grows to twice the need: 10 instances on a fresh mesh reserve 20, and later draws of
    // up to 20 reuse it.
    if (instances.size() > m_instanceCapacity) {
        m_instanceCapacity = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_instanceCapacity * sizeof(MeshInstance)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    glBindVertexArray(0);
}

}  // namespace engine::render
