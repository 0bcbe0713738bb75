#pragma once
// One tween: a play head that moves through an optional start delay and then a duration, driving a
// track at eased progress. Factories (TransformTweens.h, ValueTweens.h) make the tracks; a Sequence
// composes tweens into one. Setters chain and Play() hands the tween to the tween manager:
//
//     engine::PunchScaleTween(transform, punch, 0.15f, 10, 1.0f)
//         .SetEase(engine::Ease::IN_OUT_SINE).SetId(id).OnComplete([] { ... }).Play();
//
// Per update: the track is applied, then the update callback, then, once at the end, the completion
// callback. A tween whose target is destroyed stops silently: no track, no callbacks.

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Object;
class Sequence;
class TweenHandle;

class Tween {
public:
    // Applies the tween at eased progress; `begin` is set on the first call after the start delay,
    // when a relative tween reads its start value. Returns false once what it drives is gone.
    using Track = std::function<bool(float eased, bool begin)>;
    enum class Status : uint8_t { RUNNING, COMPLETE, STOPPED };

    Tween() = default;
    Tween(float duration, Track track);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetId(TweenId id);
    // The tween stops silently once `target` is destroyed (objects and components alike).
    Tween& SetTarget(const Object& target);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // Applies progress 0 from the first update on, through the start delay (tweens with a given start).
    Tween& ApplyStartDuringDelay();
    // Hands the tween to the current engine's tween manager; it moves from the manager's next update.
    TweenHandle Play();

    // Moves the play head by `dt` seconds.
    Status Update(float dt) { return Goto(m_position + dt); }
    // Moves the play head to `position` seconds from the start, start delay included.
    Status Goto(float position);
    // Jumps to the end, with the update and completion callbacks, as if it had run out.
    Status Complete();
    // Ends the tween where it is, without callbacks.
    void Stop();

    float Duration() const { return m_duration; }
    float Delay() const { return m_delay; }
    float TotalDuration() const { return m_delay + m_duration; }
    float Position() const { return m_position; }
    const TweenId& Id() const { return m_id; }
    Ease GetEase() const { return m_ease; }
    Status GetStatus() const { return m_status; }
    bool IsRunning() const { return m_status == Status::RUNNING; }

private:
    friend class Sequence;

    float m_duration = 0.0f;
    float m_delay = 0.0f;
    float m_position = 0.0f;
    Ease m_ease = DEFAULT_EASE;
    Status m_status = Status::RUNNING;
    bool m_begun = false;
    bool m_applyDuringDelay = false;
    bool m_completing = false;
    TweenId m_id;
    std::shared_ptr<const LifeFlag> m_target;
    Track m_track;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;
};

}  // namespace engine
