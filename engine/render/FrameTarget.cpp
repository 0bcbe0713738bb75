/*
 * Keeps a framebuffer with a colour and a depth renderbuffer and moves its picture on to the
 * window or into memory. Begin makes or reuses it and leaves it bound for drawing, Present copies
 * the colour to framebuffer 0, and ReadPixels can fetch the same pixels later. The stored size
 * doubles as the sign of a usable target, with 0 x 0 meaning there is none.
 */
#include "engine/render/FrameTarget.h"

#include <cstring>
#include <stdexcept>

namespace engine::render {

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_color) glDeleteRenderbuffers(1, &m_color);
    if (m_depth) glDeleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_color = m_depth = 0;
    m_width = m_height = 0;
}

void FrameTarget::Begin(int width, int height) {
    // A zero size would match the initial 0 x 0 and skip the creation below.
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (width != m_width || height != m_height) {
        Release();
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glGenRenderbuffers(1, &m_color);
        glBindRenderbuffer(GL_RENDERBUFFER, m_color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        // The size is recorded after this check, so a failed attempt stays at 0 x 0 and the next
        // Begin starts over.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the graphics driver cannot make an off-screen frame");
        m_width = width;
        m_height = height;
    }
    // Needed when the size is unchanged too, because Present leaves framebuffer 0 bound.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

void FrameTarget::Present() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<unsigned char> FrameTarget::ReadPixels() const {
    if (!m_framebuffer) return {};
    const size_t row = static_cast<size_t>(m_width) * 4;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(m_height));
    GLint previous = 0;
    // The caller's read binding is put back afterwards, so a capture does not redirect reads that
    // follow it.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL counts rows from the bottom; pictures go top row first.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row],
                    &pixels[static_cast<size_t>(m_height - 1 - y) * row], row);
    return flipped;
}

}  // namespace engine::render
