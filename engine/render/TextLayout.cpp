/*
 * Turns styled runs into positioned quads in three passes: the text is split into pieces that
 * carry their width, the pieces are grouped into lines that fit the box, and the lines are walked
 * from the top down with a pen that moves right along each baseline. Pieces point back into the
 * caller's runs and lines hold index ranges into the pieces, so neither list may change between
 * the passes. Font metrics are taken at the baked size and scaled to the style's size.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/FontAtlas.h"

#include <algorithm>

namespace engine::render {

namespace {

constexpr float ITALIC_SHEAR = 0.2f;
// Faux bold draws each glyph twice, this fraction of the size apart.
constexpr float FAUX_BOLD_OFFSET = 0.035f;

// A word, a run of spaces, a line break or an inline sprite, in one style.
struct Piece {
    enum class Kind { WORD, SPACE, BREAK, SPRITE };
    Kind kind = Kind::WORD;
    std::u32string chars;
    const TextRun* run = nullptr;
    float width = 0.0f;
};

// Covers the pieces from first up to but not including end. A line break belongs to no line's
// range.
struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0.0f;
    float size = 0.0f;
};

float Scale(const TextStyle& style, const FontAtlas& font) {
    return style.size / font.BakedSize();
}

float WidthOf(const std::u32string& chars, const TextStyle& style, const FontAtlas& font) {
    float width = 0.0f;
    for (char32_t c : chars) width += font.Find(c, style.bold).advance;
    return width * Scale(style, font);
}

std::string SpritePath(const TextRun& run) {
    // Inline sprites are named after their picture in sprites/; numbered ones have no picture.
    return run.spriteName.empty() ? std::string() : "sprites/" + run.spriteName + ".png";
}

std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs, const FontAtlas& font) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        if (run.IsSprite()) {
            pieces.push_back({Piece::Kind::SPRITE, {}, &run, run.style.size});
            continue;
        }
        size_t i = 0;
        while (i < run.text.size()) {
            const char32_t c = NextCodePoint(run.text, i);
            if (c == U'\r') continue;
            const Piece::Kind kind = c == U'\n'  ? Piece::Kind::BREAK
                                     : c == U' ' ? Piece::Kind::SPACE
                                                 : Piece::Kind::WORD;
            // Each break is a piece of its own, so two newlines in a row give an empty line. A
            // change of run also starts a new piece, so a word styled in two parts can be wrapped
            // between them.
            if (kind == Piece::Kind::BREAK || pieces.empty() || pieces.back().kind != kind ||
                pieces.back().run != &run)
                pieces.push_back({kind, {}, &run, 0.0f});
            if (kind != Piece::Kind::BREAK) pieces.back().chars.push_back(c);
        }
    }
    for (Piece& p : pieces)
        if (p.kind == Piece::Kind::WORD || p.kind == Piece::Kind::SPACE)
            p.width = WidthOf(p.chars, p.run->style, font);
    return pieces;
}

std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float maxWidth) {
    std::vector<Line> lines(1);
    // The width up to the last word, so trailing spaces never push a line over.
    float inked = 0.0f;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        Line* line = &lines.back();
        if (p.kind == Piece::Kind::BREAK) {
            line->end = i;
            // Gives a line holding nothing but the break a height.
            line->size = std::max(line->size, p.run->style.size);
            lines.push_back({i + 1, i + 1, 0.0f, 0.0f});
            inked = 0.0f;
            continue;
        }
        const bool ink = p.kind != Piece::Kind::SPACE;
        // The first piece of a line is never wrapped, so a word wider than the box overflows it.
        // With a box of 100, a word of 60, a space of 5 and a word of 50 make 115, over 100.5: the
        // line closes with width 60 and the second word starts the next.
        if (ink && line->end > line->first && line->width + p.width > maxWidth + 0.5f) {
            // Wrap before this word; the spaces before it stay at the end of the last line.
            line->width = inked;
            lines.push_back({i, i, 0.0f, 0.0f});
            line = &lines.back();
            inked = 0.0f;
        }
        line->width += p.width;
        line->end = i + 1;
        line->size = std::max(line->size, p.run->style.size);
        if (ink) inked = line->width;
    }
    lines.back().width = inked;
    return lines;
}

void PlaceGlyphs(const Piece& p, const FontAtlas& font, float& pen, float baseline,
                 std::vector<PlacedGlyph>& out) {
    const TextStyle& style = p.run->style;
    const float scale = Scale(style, font);
    const bool fauxBold = style.bold && !font.HasBoldFace();
    for (char32_t c : p.chars) {
        const FontAtlas::Glyph& g = font.Find(c, style.bold);
        if (c != U' ' && g.max.x > g.min.x) {
            PlacedGlyph placed;
            placed.min = Vec2(pen, baseline) + g.min * scale;
            placed.max = Vec2(pen, baseline) + g.max * scale;
            placed.uvMin = g.uvMin;
            placed.uvMax = g.uvMax;
            placed.color = style.color;
            placed.shear = style.italic ? ITALIC_SHEAR : 0.0f;
            placed.baseline = baseline;
            out.push_back(placed);
            if (fauxBold) {
                // The copy does not move the pen: at size 40 it sits 1.4 to the right, and the
                // text stays as wide as measured.
                const float offset = style.size * FAUX_BOLD_OFFSET;
                placed.min.x += offset;
                placed.max.x += offset;
                out.push_back(placed);
            }
        }
        pen += g.advance * scale;
    }
}

}  // namespace

void LayOutText(const std::vector<TextRun>& runs, TextAlign align, TextVAlign valign, const Box2& box,
                const FontAtlas& font, std::vector<PlacedGlyph>& out) {
    if (runs.empty() || !font.Loaded()) return;
    const std::vector<Piece> pieces = SplitPieces(runs, font);
    const std::vector<Line> lines = BreakLines(pieces, box.Size().x);
    // The descent counts as negative here, below the baseline. Ascent 48, descent -12, no gap and
    // a baked size of 60 give 1.0 and an ascent factor of 0.8: a line of size 30 is 30 tall with
    // its baseline 24 below the top.
    const float lineFactor = (font.Ascent() - font.Descent() + font.LineGap()) / font.BakedSize();
    const float ascentFactor = font.Ascent() / font.BakedSize();

    float total = 0.0f;
    for (const Line& line : lines) total += line.size * lineFactor;
    float top = box.max.y;
    // Since y points up, the block is placed by its upper edge. Text taller than the box spills
    // out evenly here, and past the top for BOTTOM.
    if (valign == TextVAlign::MIDDLE) top = box.Center().y + total * 0.5f;
    if (valign == TextVAlign::BOTTOM) top = box.min.y + total;

    for (const Line& line : lines) {
        const float baseline = top - line.size * ascentFactor;
        float pen = box.min.x;
        if (align == TextAlign::CENTER) pen = box.Center().x - line.width * 0.5f;
        if (align == TextAlign::RIGHT) pen = box.max.x - line.width;
        for (size_t i = line.first; i < line.end; ++i) {
            const Piece& p = pieces[i];
            if (p.kind == Piece::Kind::SPRITE) {
                const float size = p.run->style.size;
                PlacedGlyph sprite;
                sprite.min = Vec2(pen, baseline + font.Descent() / font.BakedSize() * size);
                sprite.max = sprite.min + Vec2(size);
                sprite.uvMin = Vec2(0.0f, 1.0f);
                sprite.uvMax = Vec2(1.0f, 0.0f);
                // A sprite keeps its own colours and takes only the opacity of the text.
                sprite.color = Vec4(1.0f, 1.0f, 1.0f, p.run->style.color.w);
                sprite.sprite = SpritePath(*p.run);
                if (!sprite.sprite.empty()) out.push_back(sprite);
                // The pen moves even when no quad was added, since the line's width already counts
                // the sprite.
                pen += size;
            } else if (p.kind != Piece::Kind::BREAK) {
                PlaceGlyphs(p, font, pen, baseline, out);
            }
        }
        top -= line.size * lineFactor;
    }
}

}  // namespace engine::render
