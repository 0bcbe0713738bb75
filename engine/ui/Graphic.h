#pragma once
// Something an interface element draws (an image or a label): a colour, and whether it catches
// pointer rays. Alpha 0 still catches them; only rayTarget false or a group that stops blocking
// lets a ray through.

#include "engine/scene/Behaviour.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Graphic : public Behaviour {
public:
    const Vec4& GetColor() const { return m_color; }
    void SetColor(const Vec4& color) { m_color = color; }
    float GetAlpha() const { return m_color.w; }
    void SetAlpha(float alpha) { m_color.w = alpha; }
    bool IsRayTarget() const { return m_rayTarget; }
    void SetRayTarget(bool target) { m_rayTarget = target; }

protected:
    // The fields every graphic shares: color (RGBA 0..1), rayTarget.
    void VisitGraphicFields(FieldVisitor& v);

private:
    Vec4 m_color{1.0f};
    bool m_rayTarget = true;
};

}  // namespace engine
