#include "engine/nav/NavWalkable.h"

#include "engine/graphics/MeshFilter.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

bool NavWalkable::AddTo(NavGeometry& geometry) const {
    const Transform& transform = GetTransform();
    if (m_size.x > 0.0f && m_size.y > 0.0f) {
        // The size is already in metres: the object's scale (which sizes its drawn plane) would
        // count twice.
        const Mat4 placed =
            glm::translate(Mat4(1.0f), transform.GetPosition()) * glm::mat4_cast(transform.GetRotation());
        geometry.AddRectangle(placed, m_size);
        return true;
    }
    const Mat4 m = transform.LocalToWorldMatrix();
    const MeshFilter* filter = GetGameObject().GetComponent<MeshFilter>();
    if (!filter || !filter->GetSharedMesh() || filter->GetSharedMesh()->triangles.empty()) return false;
    geometry.AddMesh(*filter->GetSharedMesh(), m);
    return true;
}

}  // namespace engine
