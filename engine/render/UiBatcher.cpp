/*
 * Shapes are flattened into one CPU-side list of triangles, and runs record which stretch of it
 * uses which texture. Both Add methods open or continue a run through Use, append vertices, then
 * set the run's count from the list's new end. Flush uploads the whole list at once, draws run by
 * run and empties both lists for the next pass.
 */
#include "engine/render/UiBatcher.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstdint>

namespace engine::render {

namespace {

const char* UI_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= 0.002) discard;
    outColor = c;
}
)";

}  // namespace

UiBatcher::UiBatcher() : m_program(TEXTURED_VERTEX_SHADER, UI_FRAGMENT) {
    // Attribute offsets come from TexturedVertex but the uploads are Vertex, so both structs must
    // keep the same fields in the same order.
    CreateTexturedVertexArray(m_vao, m_buffer);
    // Sprites repeat for the scrolling lines; on the interface their edges must not wrap round.
    glGenSamplers(1, &m_sampler);
    glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(m_sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

UiBatcher::~UiBatcher() {
    glDeleteSamplers(1, &m_sampler);
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_vao);
}

void UiBatcher::Use(GLuint texture) {
    // Only the latest run can grow: textures A, A, B, A give three runs, because joining the last
    // A to the first would paint it under B.
    if (m_runs.empty() || m_runs.back().texture != texture)
        m_runs.push_back({texture, static_cast<GLint>(m_vertices.size()), 0});
}

void UiBatcher::AddFan(GLuint texture, const std::vector<Vertex>& fan) {
    // Leaving before Use keeps an empty run from being recorded.
    if (fan.size() < 3) return;
    Use(texture);
    // Five points give three triangles, (0,1,2), (0,2,3) and (0,3,4).
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        m_vertices.push_back(fan[0]);
        m_vertices.push_back(fan[i]);
        m_vertices.push_back(fan[i + 1]);
    }
    m_runs.back().count = static_cast<GLsizei>(m_vertices.size()) - m_runs.back().first;
}

void UiBatcher::AddQuad(GLuint texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    Use(texture);
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
    m_runs.back().count = static_cast<GLsizei>(m_vertices.size()) - m_runs.back().first;
}

int UiBatcher::Flush(const Mat4& toClip) {
    if (m_vertices.empty()) {
        m_runs.clear();
        return 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    const size_t bytes = m_vertices.size() * sizeof(Vertex);
    // Capacity is in bytes and doubles the need: 1000 bytes reserve 2000, so storage is remade
    // only beyond that.
    if (bytes > m_capacity) {
        m_capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), m_vertices.data());

    m_program.Use();
    glUniformMatrix4fv(m_program.Uniform(TEXTURED_TO_CLIP), 1, GL_FALSE, glm::value_ptr(toClip));
    glUniform1i(m_program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // The frame's own alpha stays opaque, so screenshots show what the window shows.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(m_vao);
    // A bound sampler overrides the texture's own wrap and filter settings; it is unbound after
    // the loop so later draws on unit 0 get theirs back.
    glBindSampler(0, m_sampler);
    int calls = 0;
    for (const Run& run : m_runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++calls;
    }
    glBindSampler(0, 0);
    glBindVertexArray(0);
    // Clearing the depth buffer obeys this mask, so leaving it off would keep stale depth.
    glDepthMask(GL_TRUE);
    m_vertices.clear();
    m_runs.clear();
    return calls;
}

}  // namespace engine::render
