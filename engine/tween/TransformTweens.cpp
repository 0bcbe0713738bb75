/*
 * Builds tweens whose tracks read a transform's value on the begin call, keep it inside the lambda
 * and write a new value on each call. Moves and scales share one template and differ only by
 * getter and setter. Punches and jumps add an offset computed from eased progress; it is zero at
 * both ends, so they finish on the start scale or on the target position.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The tween reaches the transform only while its object is alive: SetTarget stops it first.
template <class Get, class Set>
Tween TransformTween(Transform& transform, const Vec3& to, float duration, Get get, Set set) {
    Transform* t = &transform;
    Tween tween(duration, [t, to, get, set, from = Vec3(0.0f)](float eased, bool begin) mutable {
        // Reading here and not at creation lets a tween queued in a sequence start from wherever
        // the earlier ones left the transform.
        if (begin) from = get(*t);
        set(*t, glm::mix(from, to, eased));
        return true;
    });
    tween.SetTarget(transform.GetGameObject());
    return tween;
}

}  // namespace

Tween MoveTween(Transform& transform, const Vec3& to, float duration) {
    return TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetPosition(); },
        [](Transform& t, const Vec3& v) { t.SetPosition(v); });
}

Tween LocalMoveTween(Transform& transform, const Vec3& to, float duration) {
    return TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); });
}

Tween ScaleTween(Transform& transform, const Vec3& to, float duration) {
    return TransformTween(
        transform, to, duration, [](Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, const Vec3& v) { t.SetLocalScale(v); });
}

Tween ScaleTween(Transform& transform, float to, float duration) {
    return ScaleTween(transform, Vec3(to), duration);
}

// Runs straight lines between peaks. With duration 0.5 and vibrato 10 there are 5 swings, and at
// elasticity 1 their peaks are 1, -0.8, 0.6, -0.4 and 0. At t = 0.3, scaled is 1.5, so the result
// lies halfway from 1 to -0.8, which is 0.1.
float PunchOffset(float t, float duration, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // Swings alternate out (+1) and back (-elasticity), shrinking linearly; the last one returns to 0.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float scaled = t * static_cast<float>(swings);
    // Rounding can lift the product to swings for a t just below 1; the cap keeps the index on the
    // last swing.
    const int index = std::min(static_cast<int>(scaled), swings - 1);
    auto peak = [&](int i) {
        if (i < 0 || i >= swings - 1) return 0.0f;
        const float fade = static_cast<float>(swings - i) / static_cast<float>(swings);
        return (i % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f)) * fade;
    };
    const float from = peak(index - 1);
    const float to = peak(index);
    return from + (to - from) * (scaled - static_cast<float>(index));
}

// Each hop is a parabola reaching 1 halfway. With 2 jumps, t = 0.25 gives s = 0.5 and height 1,
// while t = 0.5 gives s = 0, a touch on the path between the hops.
float JumpHeight(float t, int jumps) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float hops = static_cast<float>(std::max(1, jumps));
    const float s = t * hops - std::floor(t * hops);
    return 4.0f * s * (1.0f - s);
}

Tween PunchScaleTween(Transform& transform, const Vec3& punch, float duration, int vibrato,
                      float elasticity) {
    Transform* t = &transform;
    Tween tween(duration, [=, from = Vec3(0.0f)](float eased, bool begin) mutable {
        if (begin) from = t->GetLocalScale();
        t->SetLocalScale(from + punch * PunchOffset(eased, duration, vibrato, elasticity));
        return true;
    });
    tween.SetTarget(transform.GetGameObject());
    return tween;
}

Tween JumpTween(Transform& transform, const Vec3& to, float power, int jumps, float duration) {
    Transform* t = &transform;
    Tween tween(duration, [=, from = Vec3(0.0f)](float eased, bool begin) mutable {
        if (begin) from = t->GetPosition();
        t->SetPosition(glm::mix(from, to, eased) + VEC3_UP * (power * JumpHeight(eased, jumps)));
        return true;
    });
    tween.SetTarget(transform.GetGameObject());
    return tween;
}

}  // namespace engine
