#pragma once
// Collects the interface's triangles for one pass (the world-space canvases, or the screen) and
// draws them in as few calls as the textures allow: consecutive shapes that share a texture are
// one draw. Order is kept, so what is added later is drawn on top. Textures are sampled with
// clamped edges and mipmaps (they must have them: the cache's sprites and the font atlas do).

#include "engine/render/GlProgram.h"
#include "engine/render/VertexLayout.h"
#include "engine/scene/MathTypes.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::render {

class UiBatcher {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    UiBatcher();
    ~UiBatcher();
    UiBatcher(const UiBatcher&) = delete;
    UiBatcher& operator=(const UiBatcher&) = delete;

    // A convex polygon as a fan around its first point.
    void AddFan(GLuint texture, const std::vector<Vertex>& fan);
    // A quad given in order around its edge.
    void AddQuad(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    bool Empty() const { return m_vertices.empty(); }

    // Draws what was added with `toClip` (positions to clip space) and clears; blending on, the
    // depth test as the caller left it. Returns the number of draw calls.
    int Flush(const Mat4& toClip);

private:
    struct Run {
        GLuint texture;
        GLint first;
        GLsizei count;
    };

    void Use(GLuint texture);

    GlProgram m_program;
    GLuint m_vao = 0;
    GLuint m_buffer = 0;
    GLuint m_sampler = 0;
    size_t m_capacity = 0;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
};

}  // namespace engine::render
