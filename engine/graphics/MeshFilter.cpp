/*
 * Hands out a mesh for writing, creating an empty one when none is held.
 */
#include "engine/graphics/MeshFilter.h"

namespace engine {

Mesh& MeshFilter::GetMesh() {
    if (!m_mesh) {
        m_mesh = std::make_shared<Mesh>();
    } else if (!m_ownsMesh) {
        m_mesh = std::make_shared<Mesh>(*m_mesh);
    }
    m_ownsMesh = true;
    return *m_mesh;
}

}  // namespace engine
