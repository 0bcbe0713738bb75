#pragma once
// Plays tweens and sequences, each frame at stage 5 with the frame's scaled time, and finds them by
// id. Ids are global: two tweens may share one, and the id calls act on every tween that has it.
// Tweens started during an update begin moving at the next.
//
//     if (engine::IsTweening(id)) return;   // one punch at a time
//     engine::PunchScaleTween(t, punch, 0.15f, 10, 1.0f).SetId(id).Play();

#include "engine/EngineSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Names one played tween; reads as not active once it has completed or been killed.
class TweenHandle {
public:
    TweenHandle() = default;
    bool IsActive() const;
    // Kills the tween; with `complete`, it first jumps to its end and runs its callbacks.
    void Kill(bool complete = false) const;

private:
    friend class TweenManager;
    explicit TweenHandle(uint64_t serial) : m_serial(serial) {}
    uint64_t m_serial = 0;
};

class TweenManager final : public EngineSystem {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The tween manager of the current engine; throws std::logic_error when none is installed.
    static TweenManager& Current();

    TweenHandle Play(Tween tween);
    // Whether a tween with this id is alive: playing, or waiting out its start delay.
    bool IsTweening(const TweenId& id) const;
    // Kills every tween with this id (with `complete`: jumped to the end, callbacks run); returns how many.
    int Kill(const TweenId& id, bool complete = false);
    void Kill(TweenHandle handle, bool complete = false);
    bool IsActive(TweenHandle handle) const;
    void KillAll(bool complete = false);
    size_t ActiveCount() const;

    void Update(float dt) override;

private:
    struct Entry {
        uint64_t serial;
        std::unique_ptr<Tween> tween;
    };
    Tween* Find(uint64_t serial) const;
    static void End(Tween& tween, bool complete);

    std::vector<Entry> m_entries;  // in play order, hence by serial
    static inline uint64_t s_lastSerial = 0;
};

// The current engine's tween manager's IsTweening and Kill, for short game code.
bool IsTweening(const TweenId& id);
int KillTweens(const TweenId& id, bool complete = false);

}  // namespace engine
