/*
 * Appends each played impact to one process-wide list, in call order, which grows until Clear
 * empties it.
 */
#include "engine/platform/Haptics.h"

namespace engine::Haptics {

namespace {
std::vector<HapticImpact>& Store() {
    static std::vector<HapticImpact> played;
    return played;
}
}  // namespace

void Play(HapticImpact impact) {
    Store().push_back(impact);
}

const std::vector<HapticImpact>& Played() {
    return Store();
}

void Clear() {
    Store().clear();
}

}  // namespace engine::Haptics
