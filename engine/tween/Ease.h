#pragma once
// Easing curves: progress in [0, 1] to eased progress, 0 at 0 and exactly 1 at 1.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
};

// The ease of a tween that sets none: out-quad, fast at first and settling gently, the usual default
// of tweening tools. Sequences are linear unless told otherwise.
inline constexpr Ease DEFAULT_EASE = Ease::OUT_QUAD;

// Eased progress of `t`, clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
