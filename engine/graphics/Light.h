#pragma once
// The sun: a directional light shining along the object's forward, plus the ambient term that
// lights what the sun does not reach. The first light shown is the one used; without any, the
// window uses a default sun from above and behind the camera. Blob shadows fall on the ground
// plane at `groundHeight`. Content: "color", "intensity", "ambient", "shadowStrength",
// "groundHeight".

#include "engine/scene/Behaviour.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Light final : public Behaviour {
    ENGINE_COMPONENT(Light)
public:
    ~Light() override;

    Vec3 Direction() const;
    const Vec4& GetColor() const { return m_color; }
    void SetColor(const Vec4& color) { m_color = color; }
    float GetIntensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    const Vec4& GetAmbient() const { return m_ambient; }
    void SetAmbient(const Vec4& ambient) { m_ambient = ambient; }
    float GetShadowStrength() const { return m_shadowStrength; }
    float GetGroundHeight() const { return m_groundHeight; }

    // The light in use, or nullptr.
    static Light* Main();

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    Vec4 m_color{1.0f, 0.97f, 0.9f, 1.0f};
    float m_intensity = 1.0f;
    Vec4 m_ambient{0.45f, 0.5f, 0.6f, 1.0f};
    float m_shadowStrength = 0.45f;
    float m_groundHeight = 0.0f;
};

}  // namespace engine
