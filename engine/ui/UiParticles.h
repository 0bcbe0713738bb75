#pragma once
// A burst of small images on the interface: Play throws `count` squares out from the emitter's
// centre, and each flies for `lifetime` seconds, fading, drawn toward the attractor's centre when
// one is set (a prize flying to a button). The squares are child objects of the emitter, so they
// draw like any image. Headless nothing is drawn, so Play only counts the bursts.
//
// Content fields: count, lifetime, speed (canvas pixels a second), size, sprite, attractor (a
// UiRect or null).

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MathTypes.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class UiRect;

class UiParticles final : public Behaviour {
    ENGINE_COMPONENT(UiParticles)
public:
    void Play();
    // Bursts played since the start, drawn or not.
    int PlayCount() const { return m_plays; }
    // Squares in flight.
    size_t LiveCount() const { return m_live.size(); }
    void SetAttractor(UiRect* target);
    UiRect* GetAttractor() const;

    void Update() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    struct Particle {
        Handle<GameObject> object;
        Vec2 start{0.0f};
        Vec2 velocity{0.0f};
        float age = 0.0f;
    };
    void Clear();

    int m_count = 16;
    float m_lifetime = 0.8f;
    float m_speed = 500.0f;
    Vec2 m_size{28.0f};
    std::string m_sprite = "#FFD54F";
    Handle<UiRect> m_attractor;
    int m_plays = 0;
    std::vector<Particle> m_live;
};

}  // namespace engine
