/*
 * Adds to a resource counter and clamps the result to float's finite range.
 */
#include "game/core/Counter.h"

#include "engine/platform/Log.h"

#include <cmath>
#include <limits>
#include <string>

namespace TRUV {

float AddToCounter(float counter, float count) {
    if (!std::isfinite(count)) {
        engine::Log::Error("a resource change of " + std::to_string(count) + " was ignored");
        return counter;
    }
    const float sum = counter + count;
    if (std::isfinite(sum)) return sum;
    // With a finite counter only overflow gets here: 3e38 + 3e38 becomes infinity and is stored as
    // the largest float.
    return sum > 0.0f ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

}  // namespace TRUV
