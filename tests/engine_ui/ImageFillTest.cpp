/*
 * Checks the shape an image keeps when it is partly filled, and which sprite names count as
 * colours. Each fill case asks Image for its polygon in a fixed box, then tests the polygon's
 * area, one point that must lie inside and one that must not.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Shoelace formula: the sum is twice the signed area, positive when the points run
// counter-clockwise, so a wrong winding fails the comparison too. The modulo joins the last point
// to the first.
float Area(const std::vector<Vec2>& p) {
    float twice = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice * 0.5f;
}

// Inside one of the fan's triangles around the first point.
bool Inside(const std::vector<Vec2>& p, Vec2 q) {
    // Positive when c lies left of the line from a to b. Points inside a counter-clockwise
    // triangle pass all three tests below, and 0 counts, so a point on an edge is inside.
    auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 1; i + 1 < p.size(); ++i)
        if (side(p[0], p[i], q) >= 0 && side(p[i], p[i + 1], q) >= 0 && side(p[i + 1], p[0], q) >= 0)
            return true;
    return false;
}

const Box2 BOX{{-50, -50}, {50, 50}};

TEST(ImageFill, TheVisiblePartMatchesTheFillAmount) {
    struct Case {
        const char* what;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float fill;
        Vec2 shown, hidden;
    };
    using M = FillMethod;
    using O = FillOrigin;
    // In the 100 by 100 box a quarter from the left covers x from -50 to -25, so (-40, 0) shows
    // and (0, 0) does not. An eighth of a turn clockwise from the bottom stops at the diagonal to
    // the lower left corner, which parts (-10, -40) from (-40, -10).
    const Case cases[] = {
        {"horizontal from the left", M::HORIZONTAL, O::LEFT, true, 0.25f, {-40, 0}, {0, 0}},
        {"horizontal from the right", M::HORIZONTAL, O::RIGHT, true, 0.25f, {40, 0}, {-40, 0}},
        {"vertical from the bottom", M::VERTICAL, O::BOTTOM, true, 0.6f, {0, 0}, {0, 40}},
        {"radial, bottom, clockwise", M::RADIAL, O::BOTTOM, true, 0.25f, {-30, -30}, {30, -30}},
        {"radial, bottom, counter-clockwise", M::RADIAL, O::BOTTOM, false, 0.25f, {30, -30}, {-30, -30}},
        // From the top, clockwise: right, then bottom, then bottom left; the top left stays empty.
        {"radial, top, three quarters", M::RADIAL, O::TOP, true, 0.75f, {-30, -30}, {-30, 30}},
        {"radial, an eighth", M::RADIAL, O::BOTTOM, true, 0.125f, {-10, -40}, {-40, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.fill);
        const std::vector<Vec2> polygon = image.FillPolygon(BOX);
        EXPECT_NEAR(Area(polygon), c.fill * 10000.0f, 1.0f) << "wound counter-clockwise, of the filled area";
        EXPECT_TRUE(Inside(polygon, c.shown));
        EXPECT_FALSE(Inside(polygon, c.hidden));
    }
}

TEST(ImageFill, EmptyAndFullAndClamped) {
    Image image;
    image.SetFillMethod(FillMethod::RADIAL);
    image.SetFillAmount(0.0f);
    EXPECT_TRUE(image.FillPolygon(BOX).empty());
    image.SetFillAmount(3.0f);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 1.0f);
    EXPECT_NEAR(Area(image.FillPolygon(BOX)), 10000.0f, 1e-2f);
    image.SetFillMethod(FillMethod::NONE);
    image.SetFillAmount(0.5f);
    EXPECT_NEAR(Area(image.FillPolygon(BOX)), 10000.0f, 1e-2f) << "no fill method shows the whole image";
}

TEST(ImageFill, SpriteColours) {
    Image image;
    // The last two of the eight hex digits are the alpha, 80 being 128. Neither a path nor a
    // five-digit value gives a colour.
    image.SetSprite("#3380FF80");
    ASSERT_TRUE(image.SpriteColour().has_value());
    EXPECT_NEAR(image.SpriteColour()->w, 128.0f / 255.0f, 1e-6f);
    image.SetSprite("sprites/wood.png");
    EXPECT_FALSE(image.SpriteColour().has_value());
    image.SetSprite("#12345");
    EXPECT_FALSE(image.SpriteColour().has_value());
}

}  // namespace
