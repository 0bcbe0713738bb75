/*
 * Describes TexturedVertex to GL as three float attributes in one interleaved buffer; the buffer
 * gets a name here but no storage, so callers allocate that before drawing.
 */
#include "engine/render/VertexLayout.h"

namespace engine::render {

void CreateTexturedVertexArray(GLuint& vertexArray, GLuint& buffer) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    // Each glVertexAttribPointer call records the buffer bound at that moment, so this comes
    // first.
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
