/*
 * Moves the live particles each frame, drops the expired ones, then spawns new ones from a
 * fractional emission debt. Advance adds particles by rate only while m_emitting is set, and
 * m_playing stays set after that until the list is empty. Burst, rate and outside calls all spawn
 * through Emit, which enforces the particle cap.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float PI = 3.14159265f;
}

void ParticleSystem::Awake() {
    // The odd multiplier gives different 32-bit ids different seeds. This must run before the
    // first Emit: a xorshift of 0 stays 0.
    m_seed = static_cast<uint32_t>(GetInstanceID()) * 2654435761u + 1u;
}

void ParticleSystem::OnShown() {
    if (m_playOnAwake) Play();
}

// Particles still in flight from an earlier run are kept and count against the cap, so a restart
// may emit less than the full burst.
void ParticleSystem::Play() {
    m_playing = true;
    m_emitting = true;
    m_playTime = 0.0f;
    m_emitDebt = 0.0f;
    Emit(m_burst);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    m_emitting = false;
    if (clear) m_particles.clear();
}

float ParticleSystem::NextRandom() {
    // xorshift32: cheap, and private to this system.
    m_seed ^= m_seed << 13;
    m_seed ^= m_seed >> 17;
    m_seed ^= m_seed << 5;
    // 24 bits fit a float exactly, so the result stays in [0, 1) and never rounds up to 1.
    return static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || m_maxParticles <= 0) return;
    const Transform& t = GetGameObject().GetTransform();
    const Vec3 origin = t.GetPosition();
    const Quat rotation = t.GetRotation();
    // A spread of 0 gives 1 (straight up), 90 gives about 0 (a half sphere) and 180 gives -1 (the
    // full sphere).
    const float cosSpread = std::cos(std::clamp(m_spread, 0.0f, 180.0f) * PI / 180.0f);
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(m_particles.size()) >= m_maxParticles) break;
        // Uniform over the spherical cap around up.
        const float y = 1.0f - NextRandom() * (1.0f - cosSpread);
        const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float angle = NextRandom() * 2.0f * PI;
        const Vec3 direction = rotation * Vec3(ring * std::cos(angle), y, ring * std::sin(angle));
        const float speed = m_speed * (0.5f + NextRandom());
        m_particles.push_back({origin, direction * speed, 0.0f, m_lifetime * (0.75f + 0.5f * NextRandom())});
    }
}

void ParticleSystem::Update() {
    Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float dt) {
    for (Particle& p : m_particles) {
        p.age += dt;
        p.velocity.y -= m_gravity * dt;
        p.position += p.velocity * dt;
    }
    // Erasing before emitting frees room under the cap, and new particles keep age 0 until the
    // next frame.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (m_emitting) {
        m_playTime += dt;
        // With duration 1, a 0.03 s frame taking m_playTime from 0.99 to 1.02 emits for 0.01 s.
        const bool over = !m_looping && m_playTime >= m_duration;
        // The last partial frame of a run still emits its share.
        const float emitTime = over ? std::max(0.0f, dt - (m_playTime - m_duration)) : dt;
        // At rate 20 and 60 frames a second the debt grows by a third per frame, so about every
        // third frame emits one. Particles the cap refuses are not owed later.
        m_emitDebt += m_rate * emitTime;
        const int whole = static_cast<int>(m_emitDebt);
        m_emitDebt -= static_cast<float>(whole);
        Emit(whole);
        if (over) m_emitting = false;
    }
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    // Ends at half of m_size, not at zero.
    return m_size * (1.0f - 0.5f * t);
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    return GetColor() + (m_endColor - GetColor()) * t;
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
    v.Field("duration", m_duration);
    v.Field("looping", m_looping);
    v.Field("playOnAwake", m_playOnAwake);
    v.Field("rate", m_rate);
    v.Field("burst", m_burst);
    v.Field("lifetime", m_lifetime);
    v.Field("speed", m_speed);
    v.Field("spread", m_spread);
    v.Field("size", m_size);
    v.Field("gravity", m_gravity);
    v.Field("maxParticles", m_maxParticles);
    v.Field("endColor", m_endColor);
    VisitRendererFields(v);
}

}  // namespace engine
