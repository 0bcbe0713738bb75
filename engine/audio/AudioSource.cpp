/*
 * Names a sound source's authored settings for the field visitor, leaving out the playing state
 * and play count.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", m_clip);
    v.Field("volume", volume);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
}

}  // namespace engine
