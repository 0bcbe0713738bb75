#include "engine/nav/NavWalkable.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool NavWalkable::AddTo(NavGeometry& geometry) const {
    const Mat4 m = GetTransform().LocalToWorldMatrix();
    if (m_size.x > 0.0f && m_size.y > 0.0f) {
        geometry.AddRectangle(m, m_size);
        return true;
    }
    const MeshFilter* filter = GetGameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->GetSharedMesh() || filter->GetSharedMesh()->triangles.empty()) return false;
    geometry.AddMesh(*filter->GetSharedMesh(), m);
    return true;
}

}  // namespace engine
