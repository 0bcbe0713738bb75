/*
 * Play spawns squares as child objects of the emitter and records each in m_live, and Update then
 * computes every position from the square's age. Squares are destroyed when their lifetime ends or
 * when the emitter is disabled, whichever comes first. Nothing is integrated from frame to frame,
 * so the flight path doesn't depend on the frame rate.
 */
#include "engine/ui/UiParticles.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/platform/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// False without a running engine, without a UiSystem, and until the drawer has marked its first
// frame, so a burst played before that is counted but makes no squares.
bool IsDrawn() {
    if (!Engine::HasCurrent()) return false;
    const UiSystem* ui = Engine::Current().GetSystem<UiSystem>();
    return ui && ui->IsDrawn();
}
}  // namespace

void UiParticles::SetAttractor(UiRect* target) {
    m_attractor = HandleOf(target);
}

UiRect* UiParticles::GetAttractor() const {
    return m_attractor.Get();
}

void UiParticles::Play() {
    // Counted before the early return, so PlayCount also grows while the emitter is disabled or
    // nothing is drawn.
    ++m_plays;
    if (!IsDrawn() || !IsActiveAndEnabled()) return;
    Scene& scene = GetGameObject().GetScene();
    for (int i = 0; i < m_count; ++i) {
        GameObject* square = scene.CreateObject("Particle", &GetTransform());
        auto* rect = square->AddComponent<UiRect>();
        rect->SetSizeDelta(m_size);
        auto* image = square->AddComponent<Image>();
        image->SetSprite(m_sprite);
        // Squares fly over other elements, so they must not take the ray meant for what lies
        // beneath.
        image->SetRayTarget(false);
        const float angle = Random::Range(0.0f, 6.2831853f);
        const float speed = m_speed * Random::Range(0.5f, 1.0f);
        m_live.push_back(
            {HandleOf(*square), Vec2(0.0f), Vec2(std::cos(angle), std::sin(angle)) * speed, 0.0f});
    }
}

void UiParticles::Update() {
    if (m_live.empty()) return;
    const float dt = Time::DeltaTime();
    Scene& scene = GetGameObject().GetScene();
    // The attractor's centre in this emitter's local units (screen canvases: pixels, unscaled).
    std::optional<Vec2> target;
    // Looked up again each frame, so squares follow a moving attractor. ScreenBox also lays out
    // its parents first.
    if (UiRect* attractor = m_attractor.Get()) {
        const Vec3 world(attractor->ScreenBox().Center(), 0.0f);
        target = Vec2(GetTransform().InverseTransformPoint(world));
    }
    for (Particle& p : m_live) {
        GameObject* square = p.object.Get();
        if (!square) continue;
        p.age += dt;
        const float t = std::clamp(p.age / m_lifetime, 0.0f, 1.0f);
        // The factor slows the square to a stop at the end of its life: at speed 500 and lifetime
        // 0.8 it travels 500 * 0.8 * 0.5 = 200 pixels instead of 400.
        Vec2 at = p.start + p.velocity * p.age * (1.0f - 0.5f * t);
        // The pull grows with t squared: a quarter of the remaining way at t = 0.5, and exactly on
        // the target at t = 1.
        if (target) at = at + (*target - at) * (t * t);
        if (UiRect* rect = square->GetComponent<UiRect>()) rect->SetAnchoredPosition(at);
        if (Image* image = square->GetComponent<Image>()) image->SetAlpha(1.0f - t * t);
        if (t >= 1.0f) {
            scene.Destroy(square);
            p.object.Reset();
        }
    }
    // Finished squares had their handles reset above. They are erased only here because erasing
    // inside the loop would invalidate its iterators.
    std::erase_if(m_live, [](const Particle& p) { return p.object.IsNone(); });
}

void UiParticles::OnDisable() {
    Clear();
}

void UiParticles::Clear() {
    if (m_live.empty()) return;
    Scene& scene = GetGameObject().GetScene();
    for (Particle& p : m_live)
        if (GameObject* square = p.object.Get()) scene.Destroy(square);
    m_live.clear();
}

void UiParticles::VisitFields(FieldVisitor& v) {
    v.Field("count", m_count);
    v.Field("lifetime", m_lifetime);
    v.Field("speed", m_speed);
    v.Field("size", m_size);
    v.Asset("sprite", {&m_sprite, "sprite"});
    v.Field("attractor", m_attractor);
    // The lower bound on lifetime keeps the division in Update away from zero, and a count of 500
    // in content becomes 200.
    if (v.IsReading()) {
        m_count = std::clamp(m_count, 0, 200);
        m_lifetime = std::max(m_lifetime, 0.05f);
    }
}

}  // namespace engine
