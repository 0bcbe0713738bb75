/*
 * Defines the vertex stage for textured, coloured triangles and the vertex array that feeds it;
 * the attribute locations in the shader text and in the setup function must change together.
 */
#include "engine/render/VertexLayout.h"

namespace engine::render {

const char* const TEXTURED_VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

void CreateTexturedVertexArray(GLuint& vertexArray, GLuint& buffer) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    // Each glVertexAttribPointer call stores the buffer bound at that moment in the vertex array,
    // so this bind must come first. No storage is allocated here; the caller does that before
    // drawing.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr GLsizei STRIDE = sizeof(TexturedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, STRIDE, BufferOffset(offsetof(TexturedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, STRIDE, BufferOffset(offsetof(TexturedVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, STRIDE, BufferOffset(offsetof(TexturedVertex, color)));
    glBindVertexArray(0);
}

}  // namespace engine::render
