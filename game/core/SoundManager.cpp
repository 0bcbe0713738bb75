/*
 * Sets up the configured sounds at wake-up and plays them by tag through the source handle kept in
 * each sound. The on/off switch works on the listener volume, so sources keep playing silently
 * while it is off. The background source is separate: it is started and stopped directly.
 */
#include "game/core/SoundManager.h"

#include "engine/platform/AudioListener.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "game/core/CommonTypes.h"

#include <stdexcept>

namespace TRUV {

void Sound::VisitFields(engine::FieldVisitor& v) {
    v.Field("Clips", Clips);
    v.Field("Tag", Tag);
    v.Field("Volume", Volume);
    v.Field("Pitch", Pitch);
    v.Field("IsLoop", IsLoop);
}

void SoundManager::VisitFields(engine::FieldVisitor& v) {
    Singleton::VisitFields(v);
    v.Field("m_sounds", m_sounds);
    v.Field("m_background", m_background);
}

void SoundManager::Awake() {
    for (Sound& sound : m_sounds) {
        engine::AudioSource* source = GetGameObject().AddComponent<engine::AudioSource>();
        if (sound.Clips.empty()) continue;
        (void)engine::Random::Range(0, static_cast<int>(sound.Clips.size()));
        source->volume = sound.Volume;
        source->loop = sound.IsLoop;
        sound.Source = engine::HandleOf(*source);
    }
    state = engine::Preferences::GetInt(CommonTypes::SOUND_STATE_KEY, 0) == 0;
    // Also writes the switch back, so a missing preference is stored as 0 from the first wake-up
    // on.
    ChangeState(state);
    Singleton::Awake();
}

void SoundManager::ChangeState(bool on) {
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
    engine::Preferences::SetInt(CommonTypes::SOUND_STATE_KEY, on ? 0 : 1);
}

// The loop goes on after a match so that a tag used twice throws instead of one sound winning
// silently. Such a duplicate shows up only when its tag is played.
void SoundManager::Play(const std::string& tag) {
    const Sound* match = nullptr;
    for (const Sound& sound : m_sounds) {
        if (sound.Tag != tag) continue;
        if (match) throw std::runtime_error("two sounds are tagged \"" + tag + "\"");
        match = &sound;
    }
    if (!match || match->Clips.empty()) return;
    (void)engine::Random::Range(0, static_cast<int>(match->Clips.size()));
    // The handle is empty before Awake has run or once the source is destroyed; the call then
    // plays nothing.
    if (engine::AudioSource* source = match->Source.Get()) source->Play();
}

// Asking for the state the source is already in does nothing, so a repeated "on" does not restart
// the music.
void SoundManager::ChangeBackgroundState(bool on) {
    engine::AudioSource* background = m_background.Get();
    if (!background) return;
    if (on && !background->IsPlaying())
        background->Play();
    else if (!on && background->IsPlaying())
        background->Stop();
}

}  // namespace TRUV
