#pragma once
// Tweens of plain values: float, int (rounded to nearest), Vec2, Vec3 and Vec4. They make the other
// kinds of tween out of the owner's own getters and setters; bind the owner with SetTarget so the
// tween stops once it is destroyed, before touching it. A volume ramp is one line:
//
//     engine::Tween VolumeTween(engine::AudioSource& source, float to, float duration) {
//         return engine::PropertyTween<float>([&source] { return source.volume; },
//                                             [&source](float v) { source.volume = v; }, to, duration)
//             .SetTarget(source);
//     }

#include "engine/scene/MathTypes.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
template <class V>
V Lerp(const V& from, const V& to, float t) {
    if constexpr (std::is_same_v<V, int>)
        return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * t));
    else
        return from + (to - from) * t;
}
}  // namespace detail

// From `from` to `to`, handing each value to `onValue` (which may be empty: a pure timer). The start
// value is applied from the first update on, through any start delay.
template <class V>
Tween ValueTween(V from, V to, float duration, std::function<void(V)> onValue) {
    Tween tween(duration, [from, to, onValue = std::move(onValue)](float eased, bool) {
        if (onValue) onValue(detail::Lerp(from, to, eased));
        return true;
    });
    tween.ApplyStartDuringDelay();
    return tween;
}

// From the getter's value when the tween begins to `to`, through the setter.
template <class V>
Tween PropertyTween(std::function<V()> getter, std::function<void(V)> setter, V to, float duration) {
    return Tween(duration, [getter = std::move(getter), setter = std::move(setter), to, from = V{}](
                               float eased, bool begin) mutable {
        if (begin) from = getter();
        setter(detail::Lerp(from, to, eased));
        return true;
    });
}

}  // namespace engine
