/*
 * Passes the component's local box, with its object's world matrix, to the geometry of a
 * navigation build.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavMesh.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavObstacle::AddTo(NavGeometry& geometry) const {
    geometry.AddBox(GetTransform().LocalToWorldMatrix(), m_center, m_size);
}

}  // namespace engine
