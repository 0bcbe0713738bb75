/*
 * Uploads RGBA pixels as GL textures and keeps one entry per sprite path, so a file is decoded on
 * the first request and later requests end at the map lookup. Failed loads are stored too, as
 * copies of the white entry that share its GL name, which is why the destructor has to tell them
 * apart. All of this needs a current GL context.
 */
#include "engine/render/TextureCache.h"

#include "engine/content/ContentPaths.h"
#include "engine/platform/Log.h"

#include <stb/stb_image.h>

#include <filesystem>

namespace engine::render {

// The new texture is still bound to GL_TEXTURE_2D on return, and Get relies on that when it
// generates the mipmaps.
GLuint MakeTexture(int width, int height, const unsigned char* rgba, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

TextureCache::TextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    m_white.id = MakeTexture(1, 1, white, true);
}

TextureCache::~TextureCache() {
    for (auto& [path, texture] : m_textures)
        if (texture.id != m_white.id) glDeleteTextures(1, &texture.id);
    glDeleteTextures(1, &m_white.id);
}

const TextureCache::Texture& TextureCache::Get(const std::string& path) {
    if (path.empty()) return m_white;
    if (auto it = m_textures.find(path); it != m_textures.end()) return it->second;

    std::filesystem::path file = ContentFile(path);
    // "sprites/coin" is read from "sprites/coin.png", while the map key stays the path as it was
    // asked for.
    if (!file.has_extension()) file += ".png";
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    Texture texture = m_white;
    if (pixels) {
        // Lines scroll their texture, so sprites repeat rather than clamp.
        texture = {MakeTexture(width, height, pixels, true), width, height};
        // The interface draws sprites well below their size on small windows.
        glGenerateMipmap(GL_TEXTURE_2D);
        stbi_image_free(pixels);
    } else {
        Log::Error("sprite " + file.string() + " cannot be read: " + stbi_failure_reason());
    }
    // Map nodes do not move on a rehash, so references handed out earlier stay valid as sprites
    // are added.
    return m_textures.emplace(path, texture).first->second;
}

}  // namespace engine::render
