/*
 * Passes a request on while the switch is true, matching medium to medium and light to light.
 */
#include "game/core/VibrationManager.h"

#include "engine/platform/Haptics.h"

namespace TRUV {

void VibrationManager::PlayHaptic(EHapticType type) const {
    if (!IsNoHaptic) return;
    if (type == EHapticType::MEDIUM_IMPACT)
        engine::Haptics::Play(engine::HapticImpact::MEDIUM);
    else if (type == EHapticType::LIGHT_IMPACT)
        engine::Haptics::Play(engine::HapticImpact::LIGHT);
}

}  // namespace TRUV
