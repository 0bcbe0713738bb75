#pragma once
// Base of everything the window draws in the 3D world: shapes, meshes, lines, trails, particles.
// A renderer is drawn while it is enabled on an object active in its hierarchy; the live ones are
// kept in one list so drawing never searches the scene. Headless runs keep the same state, they
// just never draw it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/MathTypes.h"

#include <vector>

namespace engine {

class FieldVisitor;

class Renderer : public Behaviour {
public:
    enum Kind { KIND_SHAPE, KIND_MESH, KIND_LINE, KIND_TRAIL, KIND_PARTICLES };

    ~Renderer() override;

    Kind GetKind() const { return m_kind; }
    const Vec4& GetColor() const { return m_color; }
    void SetColor(const Vec4& color) { m_color = color; }
    bool CastsShadow() const { return m_castShadow; }
    void SetCastShadow(bool cast) { m_castShadow = cast; }

    void OnEnable() final;
    void OnDisable() final;

    // Every renderer that is active and enabled now, in no particular order.
    static const std::vector<Renderer*>& Visible();

protected:
    Renderer(Kind kind, bool castShadow) : m_kind(kind), m_castShadow(castShadow) {}
    // Called each time the renderer becomes active and enabled.
    virtual void OnShown() {}
    // The fields every renderer shares: "color" and "castShadow".
    void VisitRendererFields(FieldVisitor& v);

private:
    void Unlist();

    Kind m_kind;
    Vec4 m_color{1.0f};
    bool m_castShadow;
    int m_listIndex = -1;
};

}  // namespace engine
