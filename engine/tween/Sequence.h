#pragma once
// A timeline of tweens played as one tween. Append places a tween after everything so far, Join
// starts it with the item added last, Insert at a given time. A tween's own start delay counts as
// part of its span, so appended tweens with delays queue up one after another. The sequence has
// its own delay, id, target and callbacks, and plays linearly unless an ease is set.
//
//     engine::Sequence seq;
//     seq.Append(engine::ScaleTween(a, 1.0f, 0.15f).SetDelay(0.05f));
//     seq.Join(engine::MoveTween(b, to, 0.2f));
//     seq.SetId("OpenCampFirePanel").OnComplete([] { ... });
//     seq.Play();
//
// A child whose target is destroyed stops the whole sequence, silently.

#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {

class Sequence {
public:
    Sequence();

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);

    Sequence& SetEase(Ease ease);
    Sequence& SetDelay(float seconds);
    Sequence& SetId(TweenId id);
    Sequence& SetTarget(const Object& target);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);

    // Seconds from the sequence's start (after its own delay) to the end of its last item.
    float Duration() const { return m_end; }
    // The sequence as one tween, to play, to nest in another sequence, or to drive by hand. Leaves
    // this sequence empty.
    Tween Build();
    TweenHandle Play();

private:
    struct Item {
        float start;
        Tween tween;
    };
    void Place(float start, Tween tween);

    std::vector<Item> m_items;
    float m_lastStart = 0.0f;
    float m_end = 0.0f;
    Tween m_settings;
};

}  // namespace engine
