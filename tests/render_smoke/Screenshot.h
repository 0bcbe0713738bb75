#pragma once
// A PNG screenshot read back for checking: size and colours at pixels (top row first); and the
// window drawing the frames one is taken of.

#include "engine/render/Window.h"

#include <stb/stb_image.h>

#include <cstdlib>
#include <optional>
#include <string>

struct Pixel {
    int r, g, b;

    // Every channel within `tolerance` of the other's.
    bool Near(const Pixel& other, int tolerance) const {
        return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
               std::abs(b - other.b) <= tolerance;
    }
};

class Screenshot {
public:
    explicit Screenshot(const std::string& path) {
        m_pixels = stbi_load(path.c_str(), &m_width, &m_height, &m_channels, 3);
    }
    ~Screenshot() { stbi_image_free(m_pixels); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool Loaded() const { return m_pixels != nullptr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel At(int x, int y) const {
        const unsigned char* p = m_pixels + (static_cast<size_t>(y) * m_width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // Pixels in the rectangle [x0, x1) x [y0, y1) within `tolerance` of `colour`.
    int Count(int x0, int y0, int x1, int y1, const Pixel& colour, int tolerance) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += At(x, y).Near(colour, tolerance) ? 1 : 0;
        return count;
    }

private:
    unsigned char* m_pixels = nullptr;
    int m_width = 0, m_height = 0, m_channels = 0;
};

// Draws three frames of `engine` in the window as fast as they come and writes the last to
// `path`; RunWindow's result. Without a size the window opens at its own.
inline int DrawThreeFrames(engine::Engine& engine, const std::string& path, std::optional<int> width = {},
                           std::optional<int> height = {}) {
    engine::render::WindowOptions options;
    if (width) options.width = *width;
    if (height) options.height = *height;
    options.maxFrames = 3;
    options.vsync = false;
    options.screenshotPath = path;
    return engine::render::RunWindow(engine, options);
}
