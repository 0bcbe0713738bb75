/*
 * Works out which part of an image's box is drawn, as a convex or centre-fanned polygon, and reads
 * the settings that decide it. FillPolygon picks the shape and leaves the points to the local
 * helpers, which list them counter-clockwise with y up. The box is passed in and nothing is
 * cached, so a changed setting shows at the next call. Reading content keeps the text of a bad
 * name, and Validate hands it to the report later.
 */
#include "engine/ui/Image.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentPaths.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/EnumField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// EnumField uses these tables in both directions, so each enumerator needs an entry here to be
// written out by name as well as read.
constexpr EnumName<FillMethod> FILL_METHODS[] = {{"none", FillMethod::NONE},
                                                 {"horizontal", FillMethod::HORIZONTAL},
                                                 {"vertical", FillMethod::VERTICAL},
                                                 {"radial", FillMethod::RADIAL}};
constexpr EnumName<FillOrigin> FILL_ORIGINS[] = {{"left", FillOrigin::LEFT},
                                                 {"right", FillOrigin::RIGHT},
                                                 {"bottom", FillOrigin::BOTTOM},
                                                 {"top", FillOrigin::TOP}};

std::vector<Vec2> Corners(const Box2& b) {
    return {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}};
}

// The point where the ray from the centre at `angle` leaves the box.
Vec2 EdgePoint(const Box2& box, float angle) {
    const Vec2 half = box.Size() * 0.5f;
    const Vec2 dir(std::cos(angle), std::sin(angle));
    // A ray parallel to a pair of sides never meets them, so infinity leaves the choice to the
    // other pair. For a 200x100 box at angle 0, tx is 100 and ty infinite, which gives the middle
    // of the right edge.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
    return box.Center() + dir * std::min(tx, ty);
}

// Enough sides that the edge looks round at a joystick's size.
constexpr int ROUND_SIDES = 64;

// The first point lies on the rim, not at the centre; a fan around it still covers the ellipse
// because the shape is convex.
std::vector<Vec2> Ellipse(const Box2& box) {
    std::vector<Vec2> polygon;
    const Vec2 half = box.Size() * 0.5f;
    for (int i = 0; i < ROUND_SIDES; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / ROUND_SIDES;
        polygon.push_back(box.Center() + Vec2(std::cos(t), std::sin(t)) * half);
    }
    return polygon;
}

// Fans out from the centre to the points where the swept angles meet the box's edge. A quarter
// fill from the bottom, clockwise, on a square runs from -180 to -90 degrees: centre, middle of
// the left edge, bottom-left corner, middle of the bottom edge.
std::vector<Vec2> RadialPolygon(const Box2& box, float fill, FillOrigin origin, bool clockwise) {
    constexpr float PI = std::numbers::pi_v<float>;
    float start = -PI / 2.0f;
    if (origin == FillOrigin::RIGHT) start = 0.0f;
    if (origin == FillOrigin::TOP) start = PI / 2.0f;
    if (origin == FillOrigin::LEFT) start = PI;
    const float sweep = fill * 2.0f * PI;
    // Walk counter-clockwise from a to b so the polygon winds the same way either direction.
    const float a = clockwise ? start - sweep : start;
    const float b = clockwise ? start : start + sweep;

    const Vec2 half = box.Size() * 0.5f;
    // Taken from the box's real proportions, since the corners lie on the diagonals only in a
    // square. Without the corners inside the sweep, the outline would cut straight across them.
    const float cornerAngles[4] = {std::atan2(-half.y, half.x), std::atan2(half.y, half.x),
                                   std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x)};
    std::vector<float> angles{a};
    std::vector<float> inner;
    for (float c : cornerAngles) {
        // Every turn of the corner that falls strictly inside (a, b).
        for (float k = std::floor((a - c) / (2.0f * PI)); c + k * 2.0f * PI < b; k += 1.0f) {
            const float t = c + k * 2.0f * PI;
            if (t > a) inner.push_back(t);
        }
    }
    // The corners were collected in a fixed order with whole turns added, so they need sorting for
    // the outline not to cross itself.
    std::sort(inner.begin(), inner.end());
    angles.insert(angles.end(), inner.begin(), inner.end());
    angles.push_back(b);

    std::vector<Vec2> polygon{box.Center()};
    for (float t : angles) polygon.push_back(EdgePoint(box, t));
    return polygon;
}

}  // namespace

std::optional<Vec4> Image::SpriteColour() const {
    return ParseHexColour(m_sprite);
}

void Image::SetFillAmount(float fill) {
    m_fill = std::clamp(fill, 0.0f, 1.0f);
}

std::vector<Vec2> Image::FillPolygon(const Box2& box) const {
    if (m_round) return Ellipse(box);
    // Tested before the empty case, so an image without a fill method is drawn whole even at a
    // fill of 0.
    if (m_fillMethod == FillMethod::NONE || m_fill >= 1.0f) return Corners(box);
    if (m_fill <= 0.0f) return {};
    Box2 cut = box;
    const Vec2 size = box.Size();
    switch (m_fillMethod) {
        case FillMethod::HORIZONTAL:
            // Every origin but RIGHT fills from the left, the default BOTTOM included. With x from
            // 0 to 200 and a fill of 0.25, RIGHT keeps 150 to 200 and the others 0 to 50.
            if (m_fillOrigin == FillOrigin::RIGHT)
                cut.min.x = box.max.x - size.x * m_fill;
            else
                cut.max.x = box.min.x + size.x * m_fill;
            return Corners(cut);
        case FillMethod::VERTICAL:
            if (m_fillOrigin == FillOrigin::TOP)
                cut.min.y = box.max.y - size.y * m_fill;
            else
                cut.max.y = box.min.y + size.y * m_fill;
            return Corners(cut);
        case FillMethod::RADIAL:
            return RadialPolygon(box, m_fill, m_fillOrigin, m_fillClockwise);
        case FillMethod::NONE:
            break;
    }
    return Corners(box);
}

void Image::Validate(const ContentReport& report) const {
    report.Require(m_contentProblem.empty(), m_contentProblem);
}

void Image::VisitFields(FieldVisitor& v) {
    v.Asset("sprite", {&m_sprite, "sprite"});
    VisitGraphicFields(v);
    v.Field("fill", m_fill);
    std::string problem = EnumField(v, TYPE_NAME, "fillMethod", m_fillMethod, FILL_METHODS);
    // Only the first problem is kept: after a bad method name the origin is not visited. On
    // writing, EnumField returns empty, so both names are written.
    if (problem.empty()) problem = EnumField(v, TYPE_NAME, "fillOrigin", m_fillOrigin, FILL_ORIGINS);
    // A clean read clears an earlier problem, while writing leaves it in place.
    if (v.IsReading()) m_contentProblem = problem;
    v.Field("fillClockwise", m_fillClockwise);
    v.Field("round", m_round);
    // The visitor fills m_fill directly, past the clamp in SetFillAmount.
    if (v.IsReading()) m_fill = std::clamp(m_fill, 0.0f, 1.0f);
}

}  // namespace engine
