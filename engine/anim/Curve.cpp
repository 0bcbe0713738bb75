/*
 * Sorts keys by time once, then evaluates by binary search and a cubic Hermite blend of the two
 * surrounding keys.
 */
#include "engine/anim/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // The negated test also catches NaN, which gets the first value instead of reaching the
    // search.
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    if (!(time < m_keys.back().time)) return m_keys.back().value;
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    // Time is strictly between the first and last keys here, so both neighbours exist.
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time, so the span scales them to the 0 to 1 range of s.
    return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

}  // namespace engine
