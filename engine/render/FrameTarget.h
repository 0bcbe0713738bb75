#pragma once
// The off-screen picture each frame is drawn into before it is copied to the window. Keeping
// the finished frame here is what lets a screenshot be taken at any time, not only mid-frame.

#include <epoxy/gl.h>

#include <vector>

namespace engine::render {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the target `width` x `height` pixels (re-made only when the size changes) and binds it.
    void Begin(int width, int height);
    // Copies the picture to the window's framebuffer.
    void Present() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The last finished picture as RGBA rows, top row first; empty before the first frame.
    std::vector<unsigned char> ReadPixels() const;

private:
    void Release();

    GLuint m_framebuffer = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace engine::render
