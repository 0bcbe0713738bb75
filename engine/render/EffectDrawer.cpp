/*
 * Turns the queued renderers into coloured triangles on the CPU each frame and draws them with one
 * shader program. Draw walks the queue, and each Add method opens a run with BeginRun and then
 * appends corners through Quad; DrawRuns uploads the whole vertex list and issues one call per run
 * that has vertices. The queue holds plain pointers that Draw leaves in place, so a renderer must
 * stay alive until Clear or the last Draw that uses it. Renderers are drawn in the order they were
 * added, which matters because they are blended.
 */
#include "engine/render/EffectDrawer.h"

#include "engine/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstdint>

namespace engine::render {

namespace {

// For round runs the distance from the quad's centre fades alpha from 0.6 outwards and reaches
// zero at 1.0, so the corners vanish. At uv (0.9, 0.5) the distance is 0.8 and half the alpha is
// left.
const char* EFFECT_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec2 uOffset;
uniform float uRound;
layout(location = 0) out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv + uOffset) * vColor;
    if (uRound > 0.5) c.a *= 1.0 - smoothstep(0.6, 1.0, length(vUv * 2.0 - 1.0));
    if (c.a <= 0.003) discard;
    outColor = c;
}
)";

// Gives a unit vector across a band, square to both inputs, which need not be unit length
// themselves. When they are parallel or one is zero the cross product has no direction, so a fixed
// axis stands in and nothing divides by zero.
Vec3 SideOf(const Vec3& along, const Vec3& facing) {
    const Vec3 side = glm::cross(along, facing);
    const float length = glm::length(side);
    return length > 1e-5f ? side / length : VEC3_RIGHT;
}

}  // namespace

EffectDrawer::EffectDrawer(TextureCache& textures)
    : m_textures(textures), m_program(TEXTURED_VERTEX_SHADER, EFFECT_FRAGMENT) {
    CreateTexturedVertexArray(m_vao, m_buffer);
}

// Deleting GL objects needs the context current, so the drawer must go before its context does.
EffectDrawer::~EffectDrawer() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_vao);
}

// Only the last run is compared, so merging never changes the draw order: two trails in a row
// share a run, but a trail, particles and another trail make three.
void EffectDrawer::BeginRun(GLuint texture, const Vec2& offset, bool round) {
    const GLint first = static_cast<GLint>(m_vertices.size());
    if (!m_runs.empty()) {
        Run& last = m_runs.back();
        if (last.texture == texture && last.offset == offset && last.round == round) return;
    }
    m_runs.push_back({texture, offset, round, first, 0});
}

// Takes the corners in order around the quad and splits it along a-c. The vertices count towards
// the last run, so BeginRun must have been called first.
void EffectDrawer::Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
    m_runs.back().count += 6;
}

void EffectDrawer::AddLine(const LineRenderer& line) {
    const std::vector<Vec3> points = line.WorldPoints();
    if (points.size() < 2) return;
    BeginRun(m_textures.Get(line.TexturePath()).id, line.GetTextureOffset(), false);
    const float half = line.GetWidth() * 0.5f;
    // World length covered by one repeat of the texture; a length near zero falls back to 1
    // because it is a divisor below.
    const float tile = line.GetTileLength() > 1e-4f ? line.GetTileLength() : 1.0f;
    const Vec4 color = line.GetColor();
    float u = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 along = points[i + 1] - points[i];
        const float length = glm::length(along);
        // A repeated point has no direction to build a band from; u stays put, so the pattern
        // carries on unbroken.
        if (length < 1e-5f) continue;
        const Vec3 side = SideOf(VEC3_UP, along / length) * half;
        // u runs on across segments: with a tile of 2, segments of length 3 and 1 take u from 0 to
        // 1.5 and then to 2.
        const float u1 = u + length / tile;
        Quad({points[i] - side, {u, 0.0f}, color}, {points[i] + side, {u, 1.0f}, color},
             {points[i + 1] + side, {u1, 1.0f}, color}, {points[i + 1] - side, {u1, 0.0f}, color});
        u = u1;
    }
}

void EffectDrawer::AddTrail(const TrailRenderer& trail, const ViewCamera& camera) {
    std::vector<TrailRenderer::Point> points(trail.Points().begin(), trail.Points().end());
    const double now = Time::GetTime();
    // Added to the local copy only, so the ribbon reaches the object's present position without
    // changing the trail's own points.
    if (trail.IsEmitting()) points.push_back({trail.GetTransform().GetPosition(), now});
    // The edge code below needs a neighbour for every point and divides by the trail's time.
    if (points.size() < 2 || trail.GetTime() <= 0.0f) return;
    BeginRun(m_textures.White().id, Vec2(0.0f), false);
    const Vec4 color = trail.GetColor();
    auto edge = [&](size_t i, Vec3& left, Vec3& right, Vec4& c) {
        // The direction runs to the next point, and for the last point from the one before it.
        const size_t j = i + 1 < points.size() ? i + 1 : i;
        const size_t k = i + 1 < points.size() ? i : i - 1;
        const Vec3 along = points[j].position - points[k].position;
        // Age narrows the ribbon and thins its alpha alike: with a time of 2 s, a point born 0.5 s
        // ago keeps 0.75 of both. Points older than the time clamp to zero.
        const float life = 1.0f - static_cast<float>(now - points[i].born) / trail.GetTime();
        const float fade = life < 0.0f ? 0.0f : life;
        const Vec3 side =
            SideOf(along, camera.position - points[i].position) * (trail.GetWidth() * 0.5f * fade);
        left = points[i].position - side;
        right = points[i].position + side;
        c = Vec4(Vec3(color), color.w * fade);
    };
    Vec3 l0, r0, l1, r1;
    Vec4 c0, c1;
    edge(0, l0, r0, c0);
    for (size_t i = 1; i < points.size(); ++i) {
        edge(i, l1, r1, c1);
        Quad({l0, {0.5f, 0.5f}, c0}, {r0, {0.5f, 0.5f}, c0}, {r1, {0.5f, 0.5f}, c1}, {l1, {0.5f, 0.5f}, c1});
        // The next quad starts on the very edge this one ended with, so no gap opens at a bend.
        l0 = l1;
        r0 = r1;
        c0 = c1;
    }
}

void EffectDrawer::AddParticles(const ParticleSystem& particles, const ViewCamera& camera) {
    if (particles.Particles().empty()) return;
    BeginRun(m_textures.White().id, Vec2(0.0f), true);
    // The camera's right and up in the world, read from the view matrix's rows.
    const Vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    const Vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    for (const ParticleSystem::Particle& p : particles.Particles()) {
        const float half = particles.SizeOf(p) * 0.5f;
        const Vec4 c = particles.ColorOf(p);
        const Vec3 r = right * half, u = up * half;
        // The uv must span 0 to 1 over the quad, since the shader measures the round fade from its
        // middle.
        Quad({p.position - r - u, {0.0f, 0.0f}, c}, {p.position + r - u, {1.0f, 0.0f}, c},
             {p.position + r + u, {1.0f, 1.0f}, c}, {p.position - r + u, {0.0f, 1.0f}, c});
    }
}

// Rebuilds the vertices and runs from nothing on every call. The casts rely on GetKind matching
// the renderer's real class; other kinds are skipped.
int EffectDrawer::Draw(const ViewCamera& camera) {
    m_vertices.clear();
    m_runs.clear();
    for (Renderer* renderer : m_renderers) {
        switch (renderer->GetKind()) {
            case Renderer::KIND_LINE:
                AddLine(static_cast<const LineRenderer&>(*renderer));
                break;
            case Renderer::KIND_TRAIL:
                AddTrail(static_cast<const TrailRenderer&>(*renderer), camera);
                break;
            case Renderer::KIND_PARTICLES:
                AddParticles(static_cast<const ParticleSystem&>(*renderer), camera);
                break;
            default:
                break;
        }
    }
    return DrawRuns(camera);
}

// Goes through the same DrawRuns as real effects, so the same program and blend state are used. It
// overwrites the vertex and run lists, which Draw clears before it fills them.
void EffectDrawer::Warm(const ViewCamera& camera, const Vec3& at) {
    m_vertices.clear();
    m_runs.clear();
    BeginRun(m_textures.White().id, Vec2(0.0f), true);
    const Vec3 r(0.01f, 0.0f, 0.0f), u(0.0f, 0.01f, 0.0f);
    const Vec4 c(1.0f);
    Quad({at - r - u, {0.0f, 0.0f}, c}, {at + r - u, {1.0f, 0.0f}, c}, {at + r + u, {1.0f, 1.0f}, c},
         {at - r + u, {0.0f, 1.0f}, c});
    DrawRuns(camera);
}

int EffectDrawer::DrawRuns(const ViewCamera& camera) {
    if (m_vertices.empty()) return 0;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Effects leave the depth buffer alone, so a see-through quad does not hide what is drawn
    // behind it later.
    glDepthMask(GL_FALSE);
    m_program.Use();
    const Mat4 viewProjection = camera.ViewProjection();
    glUniformMatrix4fv(m_program.Uniform(TEXTURED_TO_CLIP), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(m_program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // Capacity counts vertices, not bytes, and grows to double the need: 600 vertices reserve
    // 1200, and a later frame of 1000 reuses that storage.
    if (m_vertices.size() > m_capacity) {
        m_capacity = m_vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)),
                    m_vertices.data());
    int calls = 0;
    for (const Run& run : m_runs) {
        // A line whose points all coincide opens a run but adds no quad.
        if (run.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glUniform2f(m_program.Uniform("uOffset"), run.offset.x, run.offset.y);
        glUniform1f(m_program.Uniform("uRound"), run.round ? 1.0f : 0.0f);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++calls;
    }
    glBindVertexArray(0);
    // Depth writes go back on for later drawing; glClear obeys this mask too.
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace engine::render
