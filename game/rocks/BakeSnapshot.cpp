/*
 * Records scales and positions before a bake and writes them back on request. Take must run before
 * the bake changes anything, since it stores the values it finds. Restoring does not use up the
 * snapshot, so it can be repeated.
 */
#include "game/rocks/BakeSnapshot.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "game/rocks/RockGenerator.h"

namespace TRUV {

BakeSnapshot BakeSnapshot::Take(const RockGenerator& generator, const engine::MeshFilter& target) {
    BakeSnapshot snapshot;
    snapshot.generatorObject = generator.GetGameObject().GetHandle();
    snapshot.generatorPosition = generator.GetTransform().GetPosition();
    snapshot.targetObject = target.GetGameObject().GetHandle();
    snapshot.targetPosition = target.GetTransform().GetPosition();
    // Only the colliders the generator lists at this moment are recorded; restoring leaves later
    // ones alone.
    for (engine::MeshCollider* c : generator.GetColliders())
        snapshot.colliderScales.emplace_back(engine::HandleOf(c), c->GetTransform().GetLocalScale());
    return snapshot;
}

void BakeSnapshot::RestoreScales() const {
    for (const auto& [collider, scale] : colliderScales)
        if (collider) collider->GetTransform().SetLocalScale(scale);
}

// The generator and the target are tested separately, so losing one does not keep the other from
// going back.
void BakeSnapshot::RestorePositions() const {
    if (generatorObject) generatorObject->GetTransform().SetPosition(generatorPosition);
    if (targetObject) targetObject->GetTransform().SetPosition(targetPosition);
}

}  // namespace TRUV
