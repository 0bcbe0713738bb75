/*
 * Lays tweens out on a timeline and folds them into a single tween. The placing methods record a
 * start for each child and push the end outwards, while the setters only fill a settings tween.
 * Build moves both into one tween whose track repositions the children.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <memory>

namespace engine {

Sequence::Sequence() {
    m_settings.SetEase(Ease::LINEAR);
}

// Also sets the start that Join uses, so a Join after an Insert runs alongside the inserted tween.
// After appending spans of 0.2 and 0.3, m_lastStart is 0.2 and m_end is 0.5.
void Sequence::Place(float start, Tween tween) {
    m_lastStart = start;
    m_end = std::max(m_end, start + tween.TotalDuration());
    m_items.push_back({start, std::move(tween)});
}

Sequence& Sequence::Append(Tween tween) {
    Place(m_end, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    Place(m_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    Place(std::max(at, 0.0f), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after an interval starts together with the pause, not with the tween before it.
    m_lastStart = m_end;
    m_end += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
    m_settings.SetEase(ease);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    m_settings.SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetId(TweenId id) {
    m_settings.SetId(std::move(id));
    return *this;
}

Sequence& Sequence::SetTarget(const Object& target) {
    m_settings.SetTarget(target);
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    m_settings.OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    m_settings.OnComplete(std::move(callback));
    return *this;
}

Tween Sequence::Build() {
    auto items = std::make_shared<std::vector<Item>>(std::move(m_items));
    const float total = m_end;
    Tween timeline = std::move(m_settings);
    timeline.m_duration = total;
    timeline.m_track = [items, total](float eased, bool) {
        const float time = eased * total;
        bool alive = true;
        // A child whose start lies ahead gets a negative position, which Goto treats as waiting.
        // The loop goes on past a stopped child, so the others still move in this step.
        for (Item& item : *items)
            if (item.tween.Goto(time - item.start) == Tween::Status::STOPPED) alive = false;
        return alive;
    };
    m_items.clear();
    m_lastStart = m_end = 0.0f;
    m_settings = Tween();
    m_settings.SetEase(Ease::LINEAR);
    return timeline;
}

TweenHandle Sequence::Play() {
    return Build().Play();
}

}  // namespace engine
