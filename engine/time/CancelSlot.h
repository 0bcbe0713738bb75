#pragma once
// An owner's field holding "a cancellation source or none". The field doubles as the running mark of
// one routine: starting again while it is set does nothing, the routine clears it when it ends, and
// the owner's destruction cancels it. Declare it with its owner so that the owner's destruction
// cancels at once, before the owner's memory goes:
//
//     engine::CancelSlot m_refill{*this};
//
//     engine::Task<> Fountain::Refill() {
//         engine::SlotRun run = m_refill.TryBegin();
//         if (!run) co_return;                          // a refill is already under way
//         co_await engine::WaitSeconds(1.0f, run.Token());
//         Fill();
//     }                                                 // however it ends, the slot is clear again
//
// The other shapes a routine may take:
// - clear only on a normal end (a cancelled or failed run leaves the mark set):
//       if (m_busy) co_return;  CancelToken token = m_busy.Begin();  ...  m_busy.Clear();
// - start over: `CancelToken token = m_countdown.Restart();` cancels the run under way, which ends
//   at its pending wait, and marks the new one.
// A SlotRun never reaches into a slot that has been destroyed, so a task that outlives its owner
// leaves nothing dangling.

#include "engine/time/CancellationSource.h"

#include <memory>
#include <optional>

namespace engine {

class Object;
class SlotRun;

class CancelSlot {
public:
    CancelSlot();
    // Sources made by this slot also read as cancelled once `owner` is destroyed.
    explicit CancelSlot(const Object& owner);
    // Cancels the source it holds: the owner's routine ends at its pending wait.
    ~CancelSlot();
    CancelSlot(const CancelSlot&) = delete;
    CancelSlot& operator=(const CancelSlot&) = delete;

    bool IsSet() const { return m_core->source.has_value(); }
    explicit operator bool() const { return IsSet(); }

    // Stores a fresh source (a previous one is dropped, not cancelled) and returns its token.
    CancelToken Begin();
    // Cancels the source held, if any, then Begin(): the running routine ends at its pending wait.
    CancelToken Restart();
    // When the slot is clear, Begin() and return a run that clears the slot when it is destroyed;
    // when it is set, an empty run (the routine is already going).
    SlotRun TryBegin();

    // Cancels the source held, if any; the slot stays set until cleared.
    void Cancel();
    // Forgets the source without cancelling it (the field set back to none).
    void Clear() { m_core->source.reset(); }
    // The held source's token, or a token that is never cancelled when the slot is clear.
    CancelToken Token() const;

    struct Core {
        std::optional<CancellationSource> source;
        const Object* owner = nullptr;
    };

private:
    CancellationSource MakeSource() const;
    std::shared_ptr<Core> m_core;
};

// One run of the routine a CancelSlot marks; move-only.
class SlotRun {
public:
    SlotRun() = default;
    SlotRun(SlotRun&& other) noexcept { *this = std::move(other); }
    SlotRun& operator=(SlotRun&& other) noexcept;
    SlotRun(const SlotRun&) = delete;
    SlotRun& operator=(const SlotRun&) = delete;
    // Clears the slot, if the slot still exists and still holds this run's source.
    ~SlotRun() { Finish(); }

    // False when the slot was already set and nothing was started.
    explicit operator bool() const { return m_source.has_value(); }
    CancelToken Token() const { return m_source ? m_source->Token() : CancelToken(); }
    // Clears the slot now (as the destructor would) and empties this run.
    void Finish();

private:
    friend class CancelSlot;
    SlotRun(std::weak_ptr<CancelSlot::Core> core, CancellationSource source)
        : m_core(std::move(core)), m_source(std::move(source)) {}
    std::weak_ptr<CancelSlot::Core> m_core;
    std::optional<CancellationSource> m_source;
};

}  // namespace engine
