#pragma once
// An axis-aligned box in 2D: the rect math of the interface (canvas pixels or a rect's local units).

#include "engine/scene/MathTypes.h"

namespace engine {

struct Box2 {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so adjacent boxes both claim their shared edge.
    bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace engine
