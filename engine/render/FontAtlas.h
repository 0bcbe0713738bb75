#pragma once
// The interface's TrueType font baked once into one texture: DejaVu Sans in its regular and bold
// faces (faux bold when the bold file is missing), Latin-1 and a few punctuation marks beyond it.
// A white block in a corner of the same texture lets plain-colour images share the text's
// batches. A missing font file is logged once; labels then draw nothing, the rest still shows.
// Baking needs no graphics context (layout can be measured headless); the texture is made on
// first use.

#include "engine/scene/MathTypes.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace engine::render {

class FontAtlas {
public:
    // One character's quad, in pixels of the baked size: `min`/`max` relative to the pen on
    // the baseline, y up.
    struct Glyph {
        Vec2 min{0.0f};
        Vec2 max{0.0f};
        Vec2 uvMin{0.0f};
        Vec2 uvMax{0.0f};
        float advance = 0.0f;
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // The glyph of a code point; '?' for one the atlas lacks.
    const Glyph& Find(char32_t codePoint, bool bold) const;
    // The size the glyphs were baked at; a label of size S scales them by S / BakedSize().
    float BakedSize() const { return BAKED_SIZE; }
    // Above and below the baseline, and the gap to the next line, in baked pixels (descent < 0).
    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }
    float LineGap() const { return m_lineGap; }
    // Whether bold comes from its own face (else the drawer thickens regular strokes).
    bool HasBoldFace() const { return m_hasBold; }
    bool Loaded() const { return !m_regular.empty(); }

    // The texture, made now if it was not yet (a GL context must be current).
    GLuint Texture() const;
    // A point of the texture that is opaque white.
    const Vec2& WhiteUv() const { return m_whiteUv; }

    static constexpr float BAKED_SIZE = 48.0f;

private:
    bool Bake(int width, int height, const std::vector<unsigned char>& regular,
              const std::vector<unsigned char>& bold, std::vector<unsigned char>& coverage);

    std::vector<char32_t> m_codePoints;
    std::vector<Glyph> m_regular;
    std::vector<Glyph> m_bold;
    float m_ascent = 0.0f;
    float m_descent = 0.0f;
    float m_lineGap = 0.0f;
    bool m_hasBold = false;
    // The baked picture until it goes to the graphics card.
    mutable std::vector<unsigned char> m_rgba;
    int m_width = 0;
    int m_height = 0;
    mutable GLuint m_texture = 0;
    Vec2 m_whiteUv{0.0f};
};

// The next code point of UTF-8 text at `index`, which moves past it; a bad byte reads as '?'.
char32_t NextCodePoint(const std::string& text, size_t& index);

}  // namespace engine::render
