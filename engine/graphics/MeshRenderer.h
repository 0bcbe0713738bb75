#pragma once
// Draws the mesh of the object's MeshFilter, lit, with its vertex colours (white when it has
// none) times the renderer's colour. Nothing is drawn while the object has no filter or the
// filter no mesh. Content: "color", "castShadow".

#include "engine/graphics/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer final : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() : Renderer(KIND_MESH, true) {}

    // The filter on the same object, found once and kept while it lives, or nullptr.
    MeshFilter* GetFilter();

    void VisitFields(FieldVisitor& v) override { VisitRendererFields(v); }

private:
    Handle<MeshFilter> m_filter;
    size_t m_componentsSearched = 0;
};

}  // namespace engine
