#pragma once
// A mesh on the graphics card with its own instance buffer, so every copy of it in the frame is
// one draw call: the lit shader reads position, normal and colour per vertex and a model matrix
// and a colour per instance.

#include "engine/graphics/Mesh.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::render {

struct MeshInstance {
    Mat4 model;
    Vec4 color;
};

class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Draws one copy per instance with the program in use.
    void DrawInstanced(const std::vector<MeshInstance>& instances);
    size_t IndexCount() const { return static_cast<size_t>(m_indexCount); }

private:
    GLuint m_vao = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    GLuint m_instances = 0;
    GLsizei m_indexCount = 0;
    size_t m_instanceCapacity = 0;
};

}  // namespace engine::render
