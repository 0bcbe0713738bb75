#pragma once
// The meshes of the simple shapes a ShapeRenderer draws, at the sizes its header documents,
// wound clockwise seen from outside like every mesh of the engine.

#include "engine/graphics/Mesh.h"
#include "engine/graphics/ShapeRenderer.h"

namespace engine::render {

Mesh BuildShapeMesh(ShapeRenderer::Shape shape);
// The bounds of a shape before the object's transform.
Bounds ShapeBounds(ShapeRenderer::Shape shape);

}  // namespace engine::render
