#pragma once
// Vertex layouts shared by the drawers, and the byte-offset form GL takes for attribute offsets.

#include "engine/scene/MathTypes.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

namespace engine::render {

// Position, texture coordinate and colour: lines, trails, particles and the interface.
struct TexturedVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

// An offset into the bound buffer, as glVertexAttribPointer wants it.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}

// Makes a vertex array over a new buffer laid out as TexturedVertex: location 0 position,
// 1 texture coordinate, 2 colour. Leaves no vertex array bound.
void CreateTexturedVertexArray(GLuint& vertexArray, GLuint& buffer);

// The vertex shader of TexturedVertex for the effects and the interface: passes texture
// coordinate and colour on, and takes the position to clip space by the uniform named
// TEXTURED_TO_CLIP.
extern const char* const TEXTURED_VERTEX_SHADER;
inline constexpr const char* TEXTURED_TO_CLIP = "uToClip";

}  // namespace engine::render
