/*
 * Holds one process-wide volume, starting at full, which SetVolume limits to range before storing.
 */
#include "engine/platform/AudioListener.h"

#include <algorithm>

namespace engine::AudioListener {

namespace {
float g_volume = 1.0f;
}

float GetVolume() {
    return g_volume;
}

void SetVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine::AudioListener
