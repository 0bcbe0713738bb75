#pragma once
// Turns the game's feedback requests into the device's light and medium impacts; other kinds do
// nothing. IsNoHaptic, despite its name, means haptics are on (true at start, not stored).

#include "game/core/Enums.h"
#include "game/core/Singleton.h"

namespace TRUV {

class VibrationManager final : public Singleton<VibrationManager> {
    ENGINE_COMPONENT(VibrationManager)
public:
    bool IsNoHaptic = true;

    void PlayHaptic(EHapticType type) const;
    void ChangeHapticState(bool value) { IsNoHaptic = value; }
};

}  // namespace TRUV
