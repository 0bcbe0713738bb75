#pragma once
// Device haptics. The desktop has no motor, so impacts are recorded (tests read them).

#include <vector>

namespace engine {

enum class HapticImpact { LIGHT, MEDIUM };

namespace Haptics {
void Play(HapticImpact impact);
const std::vector<HapticImpact>& Played();
void Clear();
}  // namespace Haptics

}  // namespace engine
