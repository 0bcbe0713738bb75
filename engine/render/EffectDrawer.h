#pragma once
// Draws the unlit, see-through effects of the world: line renderers as flat textured bands,
// trails as fading ribbons facing the camera, particles as round specks facing it. All of a
// frame's effects go into one vertex buffer, drawn in runs that share a texture.

#include "engine/render/GlProgram.h"
#include "engine/render/ViewCamera.h"
#include "engine/render/VertexLayout.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {
class Renderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
}  // namespace engine

namespace engine::render {

class TextureCache;

class EffectDrawer {
public:
    explicit EffectDrawer(TextureCache& textures);
    ~EffectDrawer();
    EffectDrawer(const EffectDrawer&) = delete;
    EffectDrawer& operator=(const EffectDrawer&) = delete;

    void Clear() { m_renderers.clear(); }
    // Queues a line, trail or particle renderer for this frame.
    void Add(Renderer& renderer) { m_renderers.push_back(&renderer); }
    // Draws the queued effects; returns the number of draw calls.
    int Draw(const ViewCamera& camera);
    // Draws one small speck at `at`, so the driver prepares the effects' program before a scene
    // needs it (see WorldDrawer::Warm).
    void Warm(const ViewCamera& camera, const Vec3& at);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };
    struct Run {
        GLuint texture;
        Vec2 offset;
        bool round;
        GLint first;
        GLsizei count;
    };

    void AddLine(const LineRenderer& line);
    void AddTrail(const TrailRenderer& trail, const ViewCamera& camera);
    void AddParticles(const ParticleSystem& particles, const ViewCamera& camera);
    void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void BeginRun(GLuint texture, const Vec2& offset, bool round);
    // Draws the runs queued in m_vertices; returns the number of draw calls.
    int DrawRuns(const ViewCamera& camera);

    TextureCache& m_textures;
    GlProgram m_program;
    GLuint m_vao = 0;
    GLuint m_buffer = 0;
    size_t m_capacity = 0;
    std::vector<Renderer*> m_renderers;
    std::vector<Vertex> m_vertices;
    std::vector<Run> m_runs;
};

}  // namespace engine::render
