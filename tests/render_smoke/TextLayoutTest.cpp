// Label layout with the baked DejaVu font, measured without a window: wrapping, breaks,
// alignment in both directions, and what each run's style and inline sprites become.

#include "engine/render/FontAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using engine::Box2;
using engine::TextAlign;
using engine::TextVAlign;
using engine::Vec2;
using engine::render::FontAtlas;
using engine::render::LayOutText;
using engine::render::PlacedGlyph;

// The font is loaded on first use and then shared by the tests, which only read it.
const FontAtlas& Font() {
    static const FontAtlas font;
    return font;
}

// Parses and lays out a text in one step, as a label would be. The defaults, left, top and size
// 40, are what the checks below count on when they name no others.
std::vector<PlacedGlyph> Lay(const std::string& text, const Box2& box, TextAlign align = TextAlign::LEFT,
                             TextVAlign valign = TextVAlign::TOP, float size = 40.0f) {
    engine::TextStyle style;
    style.size = size;
    std::vector<PlacedGlyph> out;
    LayOutText(engine::ParseRichText(text, style), align, valign, box, Font(), out);
    return out;
}

Box2 Ink(const std::vector<PlacedGlyph>& glyphs) {
    // Starts inside out, so the first glyph sets both corners. For an empty list it stays that
    // way, so the result means something only when there are glyphs.
    Box2 ink{Vec2(1e9f), Vec2(-1e9f)};
    for (const PlacedGlyph& g : glyphs) {
        ink.min = glm::min(ink.min, g.min);
        ink.max = glm::max(ink.max, g.max);
    }
    return ink;
}

size_t Lines(const std::vector<PlacedGlyph>& glyphs) {
    // Glyphs of one line share the very same baseline value, so counting distinct values counts
    // lines. A line that draws nothing is not counted.
    std::set<float> baselines;
    for (const PlacedGlyph& g : glyphs) baselines.insert(g.baseline);
    return baselines.size();
}

TEST(TextLayout, WordsWrapAtTheBoxWidthAndBreaksStartLines) {
    // Stops here if the font is missing, because the later checks would then fail for a reason
    // unrelated to layout.
    ASSERT_TRUE(Font().Loaded());
    const Box2 wide{{0, 0}, {2000, 400}};
    // At size 40 the box has room for one three-letter word but not for two with a space, so three
    // words give three lines.
    const Box2 narrow{{0, 0}, {130, 400}};
    EXPECT_EQ(Lines(Lay("aaa bbb ccc", wide)), 1u);
    const auto wrapped = Lay("aaa bbb ccc", narrow);
    EXPECT_EQ(Lines(wrapped), 3u);
    // Three words of three letters are 9 glyphs; spaces kept as glyphs would make it more.
    EXPECT_EQ(wrapped.size(), 9u) << "spaces draw nothing";
    // One unit of slack for glyph edges that reach slightly past their advance.
    EXPECT_LE(Ink(wrapped).max.x, narrow.max.x + 1.0f);
    EXPECT_EQ(Lines(Lay("one\ntwo", wide)), 2u);
    EXPECT_EQ(Lines(Lay("one<br>two", wide)), 2u);
    EXPECT_EQ(Lines(Lay("averyveryverylongword", narrow)), 1u) << "a word wider than the box stays whole";
    // Empty text must give no glyphs at all, not an empty placeholder.
    EXPECT_TRUE(Lay("", wide).empty());
}

TEST(TextLayout, AlignmentPlacesTheInkInTheBox) {
    const Box2 box{{100, 100}, {900, 500}};
    struct Case {
        const char* what;
        TextAlign align;
        TextVAlign valign;
        // Each case measures the one edge or centre line that its alignment fixes, as ink minus
        // box. The other direction is left unchecked, since the ink need not fill the box.
        float (*offset)(const Box2& ink, const Box2& box);  // should be near zero
    };
    const Case cases[] = {
        {"left", TextAlign::LEFT, TextVAlign::TOP,
         [](const Box2& i, const Box2& b) { return i.min.x - b.min.x; }},
        {"right", TextAlign::RIGHT, TextVAlign::TOP,
         [](const Box2& i, const Box2& b) { return i.max.x - b.max.x; }},
        {"centre", TextAlign::CENTER, TextVAlign::TOP,
         [](const Box2& i, const Box2& b) { return i.Center().x - b.Center().x; }},
        {"top", TextAlign::LEFT, TextVAlign::TOP,
         [](const Box2& i, const Box2& b) { return i.max.y - b.max.y; }},
        {"middle", TextAlign::LEFT, TextVAlign::MIDDLE,
         [](const Box2& i, const Box2& b) { return i.Center().y - b.Center().y; }},
        {"bottom", TextAlign::LEFT, TextVAlign::BOTTOM,
         [](const Box2& i, const Box2& b) { return i.min.y - b.min.y; }},
    };
    for (const Case& c : cases) {
        // The box is far larger than the word, so a wrong alignment misses by much more than the
        // tolerance of 12.
        const Box2 ink = Ink(Lay("Hello", box, c.align, c.valign));
        // Side bearings and the line's space above capitals and below the baseline.
        EXPECT_NEAR(c.offset(ink, box), 0.0f, 12.0f) << c.what;
    }
    const Box2 right = Ink(Lay("Hi\nHello there", box, TextAlign::RIGHT));
    const auto glyphs = Lay("Hi\nHello there", box, TextAlign::RIGHT);
    // Glyph 1 is the i that ends the short first line. If the lines were aligned as one block, it
    // would end far left of the longer second line's edge.
    EXPECT_NEAR(glyphs[1].max.x, right.max.x, 6.0f) << "each line is aligned on its own";
}

TEST(TextLayout, RunsKeepTheirStyleAndSpritesTakeTheirPlace) {
    const Box2 box{{0, 0}, {2000, 400}};
    // Tags draw nothing, so the glyphs are a, b, c and d at indexes 0 to 3, with one style change
    // on each of the last three. The first keeps the defaults and serves as the measure for the
    // others.
    const auto glyphs = Lay("a<color=#FF0000>b</color><i>c</i><size=80>d</size>", box);
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].color, engine::Vec4(1.0f));
    EXPECT_EQ(glyphs[1].color, engine::Vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(glyphs[0].shear, 0.0f);
    EXPECT_GT(glyphs[2].shear, 0.0f) << "italic leans";
    // The run is 80 against the default 40; asking for 1.5 times the height leaves room for the
    // two letters having different shapes.
    EXPECT_GT(glyphs[3].max.y - glyphs[3].min.y, 1.5f * (glyphs[0].max.y - glyphs[0].min.y)) << "size run";

    // Four wide letters add up the extra width of bold, which could be too small to measure on
    // one.
    const float plain = Ink(Lay("mmmm", box)).Size().x;
    const float bold = Ink(Lay("<b>mmmm</b>", box)).Size().x;
    EXPECT_GT(bold, plain) << "bold is heavier";

    const auto withSprite = Lay("+5 <sprite name=\"wood\"> x", box);
    // A sprite is a placed glyph with a picture path, and the layout builds that path from the
    // name in the tag: wood becomes sprites/wood.png.
    const auto sprite = std::find_if(withSprite.begin(), withSprite.end(),
                                     [](const PlacedGlyph& g) { return !g.sprite.empty(); });
    ASSERT_NE(sprite, withSprite.end());
    EXPECT_EQ(sprite->sprite, "sprites/wood.png");
    EXPECT_NEAR(sprite->max.x - sprite->min.x, 40.0f, 0.01f) << "as wide as the text is tall";
    // The last glyph is the x, which has to start beyond the sprite's right edge and not be drawn
    // over it.
    EXPECT_GT(withSprite.back().min.x, sprite->max.x) << "the text goes on after it";
    const auto numbered = Lay("<sprite=2>x", box);
    ASSERT_EQ(numbered.size(), 1u) << "a numbered sprite has no picture, only its place";
    // The x is the only glyph, yet it starts more than 35 units in: the unseen sprite still takes
    // up a width of about 40.
    EXPECT_GT(numbered[0].min.x, 35.0f);
}

}  // namespace
