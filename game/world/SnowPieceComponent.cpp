/*
 * Captures the clump's local position and scale on waking; WorkSlot's regrowth reads both back.
 */
#include "game/world/SnowPieceComponent.h"

#include "engine/scene/GameObject.h"

namespace TRUV {

void SnowPieceComponent::Awake() {
    cachedPosition = GetTransform().GetLocalPosition();
    cachedScale = GetTransform().GetLocalScale();
}

}  // namespace TRUV
