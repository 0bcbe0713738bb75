/*
 * Returns the whole clock to its starting values, time scale and target frame rate included.
 */
#include "engine/Time.h"

namespace engine {

void Time::Reset() {
    s_deltaTime = 0.0f;
    s_unscaledDeltaTime = 0.0f;
    s_time = 0.0;
    s_unscaledTime = 0.0;
    s_timeScale = 1.0f;
    s_frameCount = 0;
    s_targetFrameRate = 60;
}

}  // namespace engine
