#pragma once
// Audio sources and the listener's global volume. No sound files ship with the game, so a
// source only keeps its state (playing, volume); the listener volume is what the game's sound
// switch sets (0 mutes, 1 is full).

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Component.h"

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

namespace AudioListener {
float GetVolume();
void SetVolume(float volume);
}  // namespace AudioListener

}  // namespace engine
