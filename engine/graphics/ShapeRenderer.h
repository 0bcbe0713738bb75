#pragma once
// Draws the object as one simple lit shape in a flat colour. Sizes before the object's scale:
// box 1x1x1, sphere diameter 1, cylinder and capsule diameter 1 and height 2, cone diameter 1 and
// height 1 (apex up), plane 10x10 facing up; all centred on the object. Content: "shape" (one of
// the names below), "color", "castShadow" (true except for planes), "matte" (false: lit like snow,
// the light wrapping round it softly, so a white dome keeps its shaded side bright).

#include "engine/graphics/Renderer.h"

#include <optional>
#include <string_view>

namespace engine {

class ShapeRenderer final : public Renderer {
    ENGINE_COMPONENT(ShapeRenderer)
public:
    enum Shape { SHAPE_BOX, SHAPE_CYLINDER, SHAPE_CONE, SHAPE_SPHERE, SHAPE_CAPSULE, SHAPE_PLANE };
    static constexpr int SHAPE_COUNT = 6;

    ShapeRenderer() : Renderer(KIND_SHAPE, true) {}

    Shape GetShape() const { return m_shape; }
    void SetShape(Shape shape);
    bool IsMatte() const { return m_matte; }
    void SetMatte(bool matte) { m_matte = matte; }

    void VisitFields(FieldVisitor& v) override;

    // "box", "cylinder", "cone", "sphere", "capsule", "plane".
    static std::string_view ShapeName(Shape shape);
    static std::optional<Shape> ParseShape(std::string_view name);

private:
    Shape m_shape = SHAPE_BOX;
    bool m_matte = false;
};

}  // namespace engine
