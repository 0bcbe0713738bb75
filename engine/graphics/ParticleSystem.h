#pragma once
// A simple emitter of coloured specks in world space: a burst when played, then `rate` particles
// a second for `duration` seconds (forever when looping). Each particle flies from the object at
// `speed` in a random direction within `spread` degrees of the object's up, falls by `gravity`,
// shrinks and fades out over its `lifetime`. Simulated on the scaled clock, with or without a
// window; its random numbers are its own, so it never disturbs the game's random sequence.
// With playOnAwake it plays each time its object is shown.
// Content: "duration", "looping", "playOnAwake", "rate", "burst", "lifetime", "speed", "spread",
// "size", "gravity", "maxParticles", "color", "endColor", "castShadow".

#include "engine/graphics/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem final : public Renderer {
    ENGINE_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
    };

    ParticleSystem() : Renderer(KIND_PARTICLES, false) {}

    // Starts (or restarts) emitting: the burst now, then the rate over the duration.
    void Play();
    // Stops emitting; live particles finish their flight unless `clear` is set.
    void Stop(bool clear = false);
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    // From Play until Stop, or until a non-looping system has emitted its duration and its last
    // particle has died.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // The size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Vec4 ColorOf(const Particle& p) const;

    void Awake() override;
    void Update() override;
    void OnShown() override;
    void VisitFields(FieldVisitor& v) override;

private:
    float NextRandom();
    void Advance(float dt);

    std::vector<Particle> m_particles;
    float m_duration = 1.0f;
    bool m_looping = false;
    bool m_playOnAwake = false;
    float m_rate = 20.0f;
    int32_t m_burst = 0;
    float m_lifetime = 1.0f;
    float m_speed = 2.0f;
    float m_spread = 30.0f;
    float m_size = 0.2f;
    float m_gravity = 2.0f;
    int32_t m_maxParticles = 200;
    Vec4 m_endColor{1.0f, 1.0f, 1.0f, 0.0f};

    bool m_playing = false;
    bool m_emitting = false;
    float m_playTime = 0.0f;
    float m_emitDebt = 0.0f;
    uint32_t m_seed = 0;
};

}  // namespace engine
