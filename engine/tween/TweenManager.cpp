/*
 * Owns the played tweens in a list sorted by serial and moves the running ones on each Update.
 * Handles hold only a serial and look the tween up through the current engine, so they stay usable
 * after the tween is gone. Killing changes a tween's status but leaves its entry in the list until
 * Update sweeps it out, which is why the queries check IsRunning.
 */
#include "engine/tween/TweenManager.h"

#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
TweenManager* CurrentOrNone() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<TweenManager>() : nullptr;
}
}  // namespace

bool TweenHandle::IsActive() const {
    const TweenManager* manager = CurrentOrNone();
    return manager && manager->IsActive(*this);
}

void TweenHandle::Kill(bool complete) const {
    if (TweenManager* manager = CurrentOrNone()) manager->Kill(*this, complete);
}

TweenManager& TweenManager::Current() {
    TweenManager* manager = Engine::Current().GetSystem<TweenManager>();
    if (!manager) throw std::logic_error("the engine has no tween manager installed");
    return *manager;
}

TweenHandle TweenManager::Play(Tween tween) {
    // Serials start at 1, so a default handle, holding 0, matches nothing. The counter is shared
    // by all managers, so a handle cannot match another manager's tween.
    const uint64_t serial = ++s_lastSerial;
    // The tween lives on the heap, so references to it hold when a callback plays another and the
    // list grows.
    m_entries.push_back({serial, std::make_unique<Tween>(std::move(tween))});
    return TweenHandle(serial);
}

Tween* TweenManager::Find(uint64_t serial) const {
    // The search relies on ascending serials: Play appends increasing ones and erase_if keeps the
    // order.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), serial,
                               [](const Entry& e, uint64_t value) { return e.serial < value; });
    if (it == m_entries.end() || it->serial != serial) return nullptr;
    return it->tween.get();
}

bool TweenManager::IsTweening(const TweenId& id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.tween->IsRunning() && e.tween->Id() == id; });
}

void TweenManager::End(Tween& tween, bool complete) {
    if (complete) tween.Complete();
    // Does nothing after a finished Complete, but ends a tween that was already completing, for
    // which Complete returns early.
    tween.Stop();
}

// An empty id matches the running tweens that were given none.
int TweenManager::Kill(const TweenId& id, bool complete) {
    int killed = 0;
    // By index and size at the start: completion callbacks may play new tweens.
    for (size_t i = 0, n = m_entries.size(); i < n; ++i) {
        Tween& tween = *m_entries[i].tween;
        if (!tween.IsRunning() || !(tween.Id() == id)) continue;
        End(tween, complete);
        ++killed;
    }
    return killed;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    if (Tween* tween = Find(handle.m_serial); tween && tween->IsRunning()) End(*tween, complete);
}

bool TweenManager::IsActive(TweenHandle handle) const {
    const Tween* tween = Find(handle.m_serial);
    return tween && tween->IsRunning();
}

void TweenManager::KillAll(bool complete) {
    for (size_t i = 0, n = m_entries.size(); i < n; ++i)
        if (m_entries[i].tween->IsRunning()) End(*m_entries[i].tween, complete);
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                             [](const Entry& e) { return e.tween->IsRunning(); }));
}

void TweenManager::Update(float dt) {
    for (size_t i = 0, n = m_entries.size(); i < n; ++i) {
        Tween& tween = *m_entries[i].tween;
        if (tween.IsRunning()) tween.Update(dt);
    }
    // Erasing waits until after the loop, so indexes and tween references stay valid while
    // callbacks play or kill other tweens.
    std::erase_if(m_entries, [](const Entry& e) { return !e.tween->IsRunning(); });
}

bool IsTweening(const TweenId& id) {
    return TweenManager::Current().IsTweening(id);
}

int KillTweens(const TweenId& id, bool complete) {
    return TweenManager::Current().Kill(id, complete);
}

}  // namespace engine
