#pragma once
// The listener's global volume: what the game's sound switch sets (0 mutes, 1 is full).

namespace engine::AudioListener {

float GetVolume();
// Clamped to [0, 1].
void SetVolume(float volume);

}  // namespace engine::AudioListener
