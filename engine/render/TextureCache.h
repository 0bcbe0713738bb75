#pragma once
// Sprite textures by content path, loaded from PNG once and kept for the window's life. A path
// that cannot be read is reported once in the log and drawn as plain white, so a missing sprite
// shows its colour instead of stopping the game. Sprites carry mipmaps for the interface.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine::render {

class TextureCache {
public:
    struct Texture {
        GLuint id = 0;
        int width = 1;
        int height = 1;
    };

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a sprite path ("sprites/coin.png", relative to the content root, or absolute);
    // the white texture for an empty path or one that cannot be loaded.
    const Texture& Get(const std::string& path);
    const Texture& White() const { return m_white; }
    // Whether the path was asked for before (loaded, or found unreadable and drawn white).
    bool Holds(const std::string& path) const { return path.empty() || m_textures.contains(path); }

private:
    Texture m_white;
    std::unordered_map<std::string, Texture> m_textures;
};

// An RGBA texture of the given pixels with linear filtering and clamped edges.
GLuint MakeTexture(int width, int height, const unsigned char* rgba, bool repeat);

}  // namespace engine::render
