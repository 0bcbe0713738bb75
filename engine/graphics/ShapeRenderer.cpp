/*
 * Converts shapes to and from their content names and visits the renderer's fields. The shape
 * passes through the visitor as text; on reading, it is parsed and applied with SetShape.
 */
#include "engine/graphics/ShapeRenderer.h"

#include "engine/scene/FieldVisitor.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Must keep the order of the Shape enum: ShapeName indexes by it, and ParseShape casts the
// position back.
constexpr std::array<std::string_view, ShapeRenderer::SHAPE_COUNT> SHAPE_NAMES = {
    "box", "cylinder", "cone", "sphere", "capsule", "plane"};
}

std::string_view ShapeRenderer::ShapeName(Shape shape) {
    return SHAPE_NAMES[static_cast<size_t>(shape)];
}

std::optional<ShapeRenderer::Shape> ShapeRenderer::ParseShape(std::string_view name) {
    for (size_t i = 0; i < SHAPE_NAMES.size(); ++i)
        if (SHAPE_NAMES[i] == name) return static_cast<Shape>(i);
    return std::nullopt;
}

void ShapeRenderer::SetShape(Shape shape) {
    // A plane is the ground itself: it would only darken itself.
    if (shape == SHAPE_PLANE && m_shape != SHAPE_PLANE) SetCastShadow(false);
    m_shape = shape;
}

void ShapeRenderer::VisitFields(FieldVisitor& v) {
    std::string name(ShapeName(m_shape));
    v.Field("shape", name);
    if (v.IsReading()) {
        const std::optional<Shape> shape = ParseShape(name);
        if (!shape) throw std::runtime_error("unknown shape \"" + name + "\"");
        SetShape(*shape);
    }
    v.Field("matte", m_matte);
    // Visited after the shape, so a castShadow value read here replaces the false that SetShape
    // gives a plane.
    VisitRendererFields(v);
}

}  // namespace engine
