#pragma once
// Everything a failed rock bake must put back: the scales of the generator's mesh colliders
// (which the bake shrinks while they settle) and the positions of the generator and the target
// (which the bake moves to the origin). Held by handles, so whatever is destroyed meanwhile is
// skipped.

#include "engine/scene/Handle.h"
#include "engine/scene/MathTypes.h"

#include <utility>
#include <vector>

namespace engine {
class GameObject;
class MeshCollider;
class MeshFilter;
}  // namespace engine

namespace TRUV {

class RockGenerator;

struct BakeSnapshot {
    std::vector<std::pair<engine::Handle<engine::MeshCollider>, engine::Vec3>> colliderScales;
    engine::Handle<engine::GameObject> generatorObject;
    engine::Vec3 generatorPosition{0.0f};
    engine::Handle<engine::GameObject> targetObject;
    engine::Vec3 targetPosition{0.0f};

    static BakeSnapshot Take(const RockGenerator& generator, const engine::MeshFilter& target);
    void RestoreScales() const;
    void RestorePositions() const;
};

}  // namespace TRUV
