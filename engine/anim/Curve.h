#pragma once
// An editable curve of keys joined by cubic Hermite segments: each key has a time, a value and
// the slopes arriving at it and leaving it. Before the first key and after the last the curve
// holds their values; an empty curve is 0 everywhere.
//
//   Curve squared({{0, 0, 0, 0}, {1, 1, 2, 2}});   // x * x on [0, 1]
//   float y = squared.Evaluate(0.5f);             // 0.25

#include <vector>

namespace engine {

class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> m_keys;
};

}  // namespace engine
