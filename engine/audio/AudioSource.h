#pragma once
// A sound an object can play. No sound files ship with the game, so a source only keeps its
// state (playing, volume); how loud everything is comes from the AudioListener.

#include "engine/scene/Component.h"
#include "engine/scene/FieldVisitor.h"

#include <string>

namespace engine {

class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    void Play() {
        m_playing = true;
        ++m_playCount;
    }
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    int PlayCount() const { return m_playCount; }
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    void VisitFields(FieldVisitor& v) override;

private:
    std::string m_clip;
    bool m_playing = false;
    int m_playCount = 0;
};

}  // namespace engine
