/*
 * Lists an audio source's content fields and holds the one listener volume shared by the process.
 */
#include "engine/platform/Audio.h"

#include <algorithm>

namespace engine {

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", m_clip);
    v.Field("volume", volume);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
}

namespace AudioListener {
namespace {
float g_volume = 1.0f;
}
float GetVolume() {
    return g_volume;
}
void SetVolume(float volume) {
    // 1.5 is stored as 1, -0.2 as 0.
    g_volume = std::clamp(volume, 0.0f, 1.0f);
}
}  // namespace AudioListener

}  // namespace engine
