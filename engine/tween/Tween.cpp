/*
 * Moves a play head and derives the rest from its position: Goto works out the progress, calls the
 * track, then the callbacks, and settles the status. Update and Complete both go through it. Once
 * the status has left RUNNING, later calls return it without touching the track.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Frame times summed in float fall a hair short of a duration.
constexpr float END_EPSILON = 1e-5f;
}  // namespace

TweenId TweenId::Of(const Object& object) {
    return TweenId(object.GetInstanceID());
}

Tween::Tween(float duration, Track track)
    : m_duration(duration > 0.0f ? duration : 0.0f), m_track(std::move(track)) {}

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    m_id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // The shared life flag can outlive the object, so Goto can check it without touching the
    // object.
    m_target = target.LifeOf();
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    m_onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
}

Tween& Tween::ApplyStartDuringDelay() {
    m_applyDuringDelay = true;
    return *this;
}

TweenHandle Tween::Play() {
    return TweenManager::Current().Play(std::move(*this));
}

Tween::Status Tween::Goto(float position) {
    if (m_status != Status::RUNNING) return m_status;
    m_position = position;
    if (m_target && !m_target->alive) return m_status = Status::STOPPED;
    if (position + END_EPSILON < m_delay) {
        if (m_applyDuringDelay && m_track && !m_track(Evaluate(m_ease, 0.0f), false))
            m_status = Status::STOPPED;
        return m_status;
    }
    const float local = position - m_delay;
    // A zero duration is done as soon as the delay is over, which also keeps the division below
    // from dividing by zero.
    const bool done = local + END_EPSILON >= m_duration;
    const float progress = done ? 1.0f : local / m_duration;
    const bool begin = !m_begun;
    m_begun = true;
    if (m_track && !m_track(Evaluate(m_ease, progress), begin)) return m_status = Status::STOPPED;
    if (m_onUpdate) m_onUpdate();
    // Its own update callback may have stopped or completed it.
    if (m_status != Status::RUNNING) return m_status;
    if (done) {
        // Set before the callback, so code run by it already sees the tween as finished.
        m_status = Status::COMPLETE;
        if (m_onComplete) m_onComplete();
    }
    return m_status;
}

Tween::Status Tween::Complete() {
    // The flag stops recursion when the update callback, run by the Goto below, asks for
    // completion again.
    if (m_status != Status::RUNNING || m_completing) return m_status;
    m_completing = true;
    Goto(TotalDuration());
    m_completing = false;
    return m_status;
}

void Tween::Stop() {
    if (m_status == Status::RUNNING) m_status = Status::STOPPED;
}

}  // namespace engine
