#pragma once
// A snow clump on a tree. It remembers where it sat, and how big it was, when it woke, so the
// tree's regrowth can put it back after a hit knocked it to the ground.

#include "engine/scene/Behaviour.h"
#include "engine/scene/MathTypes.h"

namespace TRUV {

class SnowPieceComponent final : public engine::Behaviour {
    ENGINE_COMPONENT(SnowPieceComponent)
public:
    // Cached at wake-up rather than at the first frame, so a tree hit in the frame it was made
    // still knows where its clumps belong.
    void Awake() override;
    const engine::Vec3& GetCachedPosition() const { return cachedPosition; }
    const engine::Vec3& GetCachedScale() const { return cachedScale; }

private:
    engine::Vec3 cachedPosition{0.0f};
    engine::Vec3 cachedScale{1.0f};
};

}  // namespace TRUV
