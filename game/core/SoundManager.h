#pragma once
// Prepares one audio source per configured sound when it wakes and applies the stored sound
// switch ("sound_state_data": 0 on, 1 off, absent counts as on) to the listener volume.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "game/core/Singleton.h"

#include <string>
#include <vector>

namespace TRUV {

// One sound as set in the editor: its clip variants and how its source plays them.
struct Sound {
    std::vector<std::string> Clips;
    std::string Tag;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool IsLoop = false;
    engine::Handle<engine::AudioSource> Source;

    void VisitFields(engine::FieldVisitor& v);
};

class SoundManager final : public Singleton<SoundManager> {
    ENGINE_COMPONENT(SoundManager)
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Prepares the sources and applies the stored switch, then registers.
    void Awake() override;

    // Listener volume 1 or 0, and the switch stored; `state` itself is left as read at wake-up.
    void ChangeState(bool on);
    // Plays one clip of the sound tagged `tag`; nothing when no sound has it.
    void Play(const std::string& tag);
    void ChangeBackgroundState(bool on);
    bool GetState() const { return state; }
    const std::vector<Sound>& Sounds() const { return m_sounds; }

private:
    std::vector<Sound> m_sounds;
    engine::Handle<engine::AudioSource> m_background;
    bool state = true;
};

}  // namespace TRUV
