#pragma once
// A picture on the interface: a sprite (the content path of a PNG, or "#RRGGBB[AA]" for a plain
// colour), tinted by its colour, optionally cut by a fill amount. Fill methods: none, horizontal
// (from the left or right), vertical (from the bottom or top) and radial (a full turn starting at
// the bottom, right, top or left, clockwise or not). A round image is the ellipse inside its box
// (a joystick's base and knob) and takes no fill.
//
// Content fields: sprite, color, rayTarget, fill (0..1), fillMethod ("none", "horizontal",
// "vertical", "radial"), fillOrigin ("left", "right", "bottom", "top"), fillClockwise, round.

#include "engine/ui/Box2.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL };
enum class FillOrigin { LEFT, RIGHT, BOTTOM, TOP };

class Image final : public Graphic {
    ENGINE_COMPONENT(Image)
public:
    const std::string& GetSprite() const { return m_sprite; }
    void SetSprite(std::string sprite) { m_sprite = std::move(sprite); }
    // The colour of a "#RRGGBB" sprite; nothing for a PNG (or no sprite).
    std::optional<Vec4> SpriteColour() const;

    float GetFillAmount() const { return m_fill; }
    // Clamped to 0..1.
    void SetFillAmount(float fill);
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
    bool IsFillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    bool IsRound() const { return m_round; }
    void SetRound(bool round) { m_round = round; }

    // The visible part of `box` as a counter-clockwise triangle fan around its first point (the
    // centre, for radial fills); empty when nothing shows. Texture coordinates follow from each
    // point's place in the box.
    std::vector<Vec2> FillPolygon(const Box2& box) const;

    void VisitFields(FieldVisitor& v) override;
    void Validate(const ContentReport& report) const override;

private:
    std::string m_sprite;
    float m_fill = 1.0f;
    FillMethod m_fillMethod = FillMethod::NONE;
    FillOrigin m_fillOrigin = FillOrigin::BOTTOM;
    bool m_round = false;
    bool m_fillClockwise = true;
    // A bad name read from content, reported by Validate.
    std::string m_contentProblem;
};

}  // namespace engine
