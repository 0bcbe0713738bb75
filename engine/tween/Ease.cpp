/*
 * Turns linear progress into eased progress, one closed formula per curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
    // The ends are returned directly, because float sine and cosine can miss 0 or 1 slightly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float PI = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::LINEAR:
            return t;
        case Ease::IN_SINE:
            return 1.0f - std::cos(t * PI * 0.5f);
        case Ease::OUT_SINE:
            return std::sin(t * PI * 0.5f);
        case Ease::IN_OUT_SINE:
            return -0.5f * (std::cos(PI * t) - 1.0f);
        case Ease::IN_QUAD:
            return t * t;
        case Ease::OUT_QUAD:
            return t * (2.0f - t);
        case Ease::IN_OUT_QUAD:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    }
    return t;
}

}  // namespace engine
