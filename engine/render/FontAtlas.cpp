/*
 * Bakes two faces of a font into one coverage bitmap at construction and answers glyph lookups
 * from it afterwards. The constructor builds a sorted list of code points, and Bake fills one
 * glyph vector per face in that same order, so Find can search the list and use the position as an
 * index into either face. The bitmap waits in memory as RGBA until the first Texture call uploads
 * it. NextCodePoint stands apart from the class and turns UTF-8 text into the code points Find
 * takes.
 */
#include "engine/render/FontAtlas.h"

#include "engine/platform/Log.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine::render {

namespace {

const char* REGULAR_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* BOLD_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Empty pixels the packer leaves between glyphs, so linear filtering at a quad's edge does not
// pick up a neighbour's strokes.
constexpr int PADDING = 2;
// Rows under the glyphs kept for the white block.
constexpr int WHITE_ROWS = 8;
// Typographic marks the game's texts may use beyond Latin-1.
constexpr char32_t EXTRA_CODE_POINTS[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026,
                                          0x20AC, 0x2190, 0x2191, 0x2192, 0x2193, 0x2713, 0x2715, 0x221E};

// An unreadable file gives an empty vector, which the constructor and Bake take as the face being
// absent.
std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Each call on an index inside the text moves it on by at least one byte, even for broken input,
// so a loop up to text.size() ends. For the bytes C3 A9 the lead gives 3, and 3 * 64 + 0x29 = 233,
// which is U+00E9.
char32_t NextCodePoint(const std::string& text, size_t& index) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(index);
    int length = 1;
    char32_t code = lead;
    if (lead >= 0xF0) {
        length = 4;
        code = lead & 0x07u;
    } else if (lead >= 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0x80) {
        // A continuation byte with no lead before it: one byte is skipped.
        ++index;
        return U'?';
    }
    // The end of the text cuts the sequence off; the leftover bytes become a single '?'.
    if (index + static_cast<size_t>(length) > text.size()) {
        index = text.size();
        return U'?';
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(index + static_cast<size_t>(i));
        // Stops at the byte that broke the sequence without consuming it, since it may start a
        // character itself: C3 41 reads as '?' and then 'A'.
        if ((next & 0xC0u) != 0x80u) {
            index += static_cast<size_t>(i);
            return U'?';
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    index += static_cast<size_t>(length);
    return code;
}

FontAtlas::FontAtlas() {
    // The control codes 127 to 159 between the two ranges are left out.
    for (char32_t c = 32; c < 127; ++c) m_codePoints.push_back(c);
    for (char32_t c = 160; c < 256; ++c) m_codePoints.push_back(c);
    m_codePoints.insert(m_codePoints.end(), std::begin(EXTRA_CODE_POINTS), std::end(EXTRA_CODE_POINTS));
    // Find uses binary search, and the extra marks are not listed in ascending order (0x221E comes
    // last).
    std::sort(m_codePoints.begin(), m_codePoints.end());

    const std::vector<unsigned char> regular = ReadFile(REGULAR_FILE);
    const std::vector<unsigned char> bold = ReadFile(BOLD_FILE);
    if (regular.empty())
        Log::Error(std::string("font ") + REGULAR_FILE + " cannot be read: labels stay blank");

    int width = 1024, height = 1024;
    std::vector<unsigned char> coverage;
    if (!regular.empty())
        for (const auto& [w, h] : {std::pair{1024, 1024}, std::pair{2048, 1024}, std::pair{2048, 2048}}) {
            width = w;
            height = h;
            // The first size that holds the glyphs wins, so the texture grows no larger than it
            // must.
            if (Bake(w, h, regular, bold, coverage)) break;
            m_regular.clear();
            m_bold.clear();
        }
    // No font, or one that fits no size: a 16 x 24 picture, transparent apart from the white
    // block, keeps Texture and WhiteUv usable.
    if (m_regular.empty()) {
        width = height = 16;
        coverage.assign(static_cast<size_t>(width) * (height + WHITE_ROWS), 0);
    }
    const int fullHeight = height + WHITE_ROWS;
    for (int y = height; y < fullHeight; ++y)
        for (int x = 0; x < WHITE_ROWS; ++x) coverage[static_cast<size_t>(y) * width + x] = 255;
    // The middle of the block, so that filtering around it reads white texels: for a 1024 x 1024
    // glyph area, u = 4 / 1024 and v = 1028 / 1032.
    m_whiteUv = Vec2(WHITE_ROWS * 0.5f / static_cast<float>(width),
                     (static_cast<float>(height) + WHITE_ROWS * 0.5f) / static_cast<float>(fullHeight));
    // Glyph rows were measured against the glyph area; the texture is a little taller.
    const float rowScale = static_cast<float>(height) / static_cast<float>(fullHeight);
    for (std::vector<Glyph>* face : {&m_regular, &m_bold})
        for (Glyph& g : *face) {
            g.uvMin.y *= rowScale;
            g.uvMax.y *= rowScale;
        }

    // White text with the coverage as alpha: the same shader then draws sprites and text.
    m_rgba.assign(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) m_rgba[i * 4 + 3] = coverage[i];
    m_width = width;
    m_height = fullHeight;
}

// Const because the upload is a caching step on mutable members. The pixels are freed after it, so
// the atlas cannot be uploaded a second time; later calls return the same handle.
GLuint FontAtlas::Texture() const {
    if (m_texture) return m_texture;
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
    // Labels are drawn well below the baked size on small windows: mipmaps keep them smooth.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_rgba.clear();
    m_rgba.shrink_to_fit();
    return m_texture;
}

// An atlas whose texture was not asked for makes no GL call here; otherwise the context has to be
// current.
FontAtlas::~FontAtlas() {
    if (m_texture) glDeleteTextures(1, &m_texture);
}

bool FontAtlas::Bake(int width, int height, const std::vector<unsigned char>& regular,
                     const std::vector<unsigned char>& bold, std::vector<unsigned char>& coverage) {
    // Resets what a smaller attempt left. The packer is told `height` without the extra rows, so
    // glyphs cannot land where the white block goes.
    coverage.assign(static_cast<size_t>(width) * (height + WHITE_ROWS), 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), width, height, width, PADDING, nullptr)) return false;
    std::vector<int> codes(m_codePoints.begin(), m_codePoints.end());
    const int count = static_cast<int>(codes.size());
    std::vector<stbtt_packedchar> packedRegular(codes.size());
    std::vector<stbtt_packedchar> packedBold(codes.size());
    stbtt_pack_range ranges[2] = {};
    // Both faces use the same code list, and stb writes its results in list order, which keeps
    // glyph i matched to m_codePoints[i].
    for (int i = 0; i < 2; ++i) {
        ranges[i].font_size = BAKED_SIZE;
        ranges[i].array_of_unicode_codepoints = codes.data();
        ranges[i].num_chars = count;
    }
    ranges[0].chardata_for_range = packedRegular.data();
    ranges[1].chardata_for_range = packedBold.data();
    bool ok = stbtt_PackFontRanges(&pack, regular.data(), 0, &ranges[0], 1) != 0;
    m_hasBold = ok && !bold.empty() && stbtt_PackFontRanges(&pack, bold.data(), 0, &ranges[1], 1) != 0;
    // A missing bold file is accepted, but a bold face that does not fit fails the attempt, so
    // that a larger picture is tried.
    ok = ok && (bold.empty() || m_hasBold);
    stbtt_PackEnd(&pack);
    if (!ok) return false;

    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, regular.data(), 0)) return false;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // The packer scales a positive font_size the same way, so these line metrics agree with the
    // glyph quads.
    const float scale = stbtt_ScaleForPixelHeight(&info, BAKED_SIZE);
    m_ascent = static_cast<float>(ascent) * scale;
    m_descent = static_cast<float>(descent) * scale;
    m_lineGap = static_cast<float>(lineGap) * scale;

    const auto toGlyphs = [&](const std::vector<stbtt_packedchar>& packed, std::vector<Glyph>& out) {
        out.clear();
        for (const stbtt_packedchar& p : packed) {
            Glyph g;
            // stb measures y downwards from the baseline, so the signs flip and top and bottom
            // swap: yoff -35 and yoff2 0 become max.y 35 and min.y 0.
            g.min = Vec2(p.xoff, -p.yoff2);
            g.max = Vec2(p.xoff2, -p.yoff);
            // The quad's bottom samples the glyph's lower rows (larger row numbers).
            g.uvMin = Vec2(static_cast<float>(p.x0) / static_cast<float>(width),
                           static_cast<float>(p.y1) / static_cast<float>(height));
            g.uvMax = Vec2(static_cast<float>(p.x1) / static_cast<float>(width),
                           static_cast<float>(p.y0) / static_cast<float>(height));
            g.advance = p.xadvance;
            out.push_back(g);
        }
    };
    toGlyphs(packedRegular, m_regular);
    if (m_hasBold) toGlyphs(packedBold, m_bold);
    return true;
}

const FontAtlas::Glyph& FontAtlas::Find(char32_t codePoint, bool bold) const {
    // Returned when no face was baked: an empty quad with no advance.
    static const Glyph NONE;
    const std::vector<Glyph>& face = bold && m_hasBold ? m_bold : m_regular;
    if (face.empty()) return NONE;
    auto it = std::lower_bound(m_codePoints.begin(), m_codePoints.end(), codePoint);
    // '?' is in the ASCII range the constructor added, so the second search succeeds.
    if (it == m_codePoints.end() || *it != codePoint)
        it = std::lower_bound(m_codePoints.begin(), m_codePoints.end(), U'?');
    return face[static_cast<size_t>(it - m_codePoints.begin())];
}

}  // namespace engine::render
